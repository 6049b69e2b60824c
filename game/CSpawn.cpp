#include "game/CSpawn.h"

#include "game/MatchSingleton.h"

namespace morvik::game {

void CSpawn::Awake() {
    ClaimMatchSingleton(this, CSPAWN, "CSpawn");
}

void CSpawn::OnDestroy() {
    ReleaseMatchSingleton(this, CSPAWN);
}

} // namespace morvik::game
