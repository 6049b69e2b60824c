#include "game/CChatManager.h"

#include "game/MatchSingleton.h"

namespace morvik::game {

void CChatManager::Awake() {
    ClaimMatchSingleton(this, ChatManager, "CChatManager");
}

void CChatManager::OnDestroy() {
    ReleaseMatchSingleton(this, ChatManager);
}

} // namespace morvik::game
