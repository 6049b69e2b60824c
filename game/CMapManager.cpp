#include "game/CMapManager.h"

#include "game/MatchSingleton.h"

namespace morvik::game {

void CMapManager::Awake() {
    ClaimMatchSingleton(this, MapManager, "CMapManager");
}

void CMapManager::OnDestroy() {
    ReleaseMatchSingleton(this, MapManager);
}

} // namespace morvik::game
