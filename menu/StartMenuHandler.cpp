#include "menu/StartMenuHandler.h"

#include "menu/MenuSingleton.h"

namespace morvik::menu {

void StartMenuHandler::Awake() {
    ClaimSingleton(this, instance, "StartMenuHandler");
}

void StartMenuHandler::OnDestroy() {
    ReleaseSingleton(this, instance);
}

} // namespace morvik::menu
