#pragma once
// The village's sixteen house slots: each slot's house, tomb and three-layer figure with the figure's
// animator (its walks out, home, to the stand and back, and its last-word and execution poses), handed
// to the spawner with the curtain and the village's own animators.

#include "engine/Handle.h"
#include "game/C_GamePlayerInfo.h"

#include <vector>

namespace morvik::engine {
class GameObject;
}

namespace morvik::game {
class CSpawn;
}

namespace morvik::scenes {

// `tags` are the name tags by slot; `curtain` the black screen of the transitions (may be null).
void BuildVillageSlots(engine::GameObject& world, game::CSpawn& spawn,
                       const std::vector<engine::Handle<game::C_GamePlayerInfo>>& tags,
                       engine::GameObject* curtain);

} // namespace morvik::scenes
