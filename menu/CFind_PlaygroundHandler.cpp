#include "menu/CFind_PlaygroundHandler.h"

#include "menu/MenuSingleton.h"

namespace morvik::menu {

void CFind_PlaygroundHandler::Awake() {
    ClaimSingleton(this, instance, "CFind_PlaygroundHandler");
}

void CFind_PlaygroundHandler::OnDestroy() {
    ReleaseSingleton(this, instance);
}

} // namespace morvik::menu
