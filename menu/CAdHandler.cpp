#include "menu/CAdHandler.h"

#include "menu/MenuSingleton.h"

namespace morvik::menu {

void CAdHandler::Awake() {
    ClaimSingleton(this, AdHandler, "CAdHandler");
}

void CAdHandler::OnDestroy() {
    ReleaseSingleton(this, AdHandler);
}

} // namespace morvik::menu
