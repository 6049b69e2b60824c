#include "game/CUIHandler.h"

#include "game/MatchSingleton.h"

namespace morvik::game {

void CUIHandler::Awake() {
    ClaimMatchSingleton(this, UIHandler, "CUIHandler");
}

void CUIHandler::OnDestroy() {
    ReleaseMatchSingleton(this, UIHandler);
}

} // namespace morvik::game
