/*
 * Claims the shared instance pointer on waking and releases it on destruction, with no other
 * logic.
 */
#include "game/CInGameRoleGuideUIHandler.h"

#include "game/MatchSingleton.h"

namespace morvik::game {

void CInGameRoleGuideUIHandler::Awake() {
    ClaimMatchSingleton(this, instance, "CInGameRoleGuideUIHandler");
}

void CInGameRoleGuideUIHandler::OnDestroy() {
    ReleaseMatchSingleton(this, instance);
}

} // namespace morvik::game
