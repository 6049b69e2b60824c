#include "game/CTheEndHandler.h"

#include "game/MatchSingleton.h"

namespace morvik::game {

void CTheEndHandler::Awake() {
    ClaimMatchSingleton(this, instance, "CTheEndHandler");
}

void CTheEndHandler::OnDestroy() {
    ReleaseMatchSingleton(this, instance);
}

} // namespace morvik::game
