#include "menu/CClanHandler.h"

#include "menu/MenuSingleton.h"

namespace morvik::menu {

void CClanHandler::Awake() {
    ClaimSingleton(this, ClanHandler, "CClanHandler");
}

void CClanHandler::OnDestroy() {
    ReleaseSingleton(this, ClanHandler);
}

} // namespace morvik::menu
