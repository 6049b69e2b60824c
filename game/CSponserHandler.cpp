/*
 * Claims the shared Sponser pointer when the component wakes and releases it on destruction.
 */
#include "game/CSponserHandler.h"

#include "game/MatchSingleton.h"

namespace morvik::game {

void CSponserHandler::Awake() {
    ClaimMatchSingleton(this, Sponser, "CSponserHandler");
}

void CSponserHandler::OnDestroy() {
    ReleaseMatchSingleton(this, Sponser);
}

} // namespace morvik::game
