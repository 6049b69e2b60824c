#include "game/CGameManager.h"

#include "game/MatchSingleton.h"

namespace morvik::game {

void CGameManager::Awake() {
    ClaimMatchSingleton(this, GameManager, "CGameManager");
}

void CGameManager::OnDestroy() {
    ReleaseMatchSingleton(this, GameManager);
}

int32_t CGameManager::GetClientID(int32_t playerId) const {
    for (int32_t i = 0; i < seated && i < static_cast<int32_t>(kMaxPlayers); ++i)
        if (id[static_cast<size_t>(i)] == playerId)
            return i;
    return -1;
}

} // namespace morvik::game
