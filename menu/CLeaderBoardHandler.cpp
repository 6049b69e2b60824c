/*
 * Ties the shared instance pointer to the component's life: claimed on waking, released on
 * destruction.
 */
#include "menu/CLeaderBoardHandler.h"

#include "menu/MenuSingleton.h"

namespace morvik::menu {

void CLeaderBoardHandler::Awake() {
    ClaimSingleton(this, instance, "CLeaderBoardHandler");
}

void CLeaderBoardHandler::OnDestroy() {
    ReleaseSingleton(this, instance);
}

} // namespace morvik::menu
