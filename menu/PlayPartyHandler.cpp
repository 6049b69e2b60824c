#include "menu/PlayPartyHandler.h"

#include "menu/MenuSingleton.h"

namespace morvik::menu {

void PlayPartyHandler::Awake() {
    ClaimSingleton(this, instance, "PlayPartyHandler");
}

void PlayPartyHandler::OnDestroy() {
    ReleaseSingleton(this, instance);
}

} // namespace morvik::menu
