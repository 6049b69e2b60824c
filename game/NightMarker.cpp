/*
 * Places the mark above a seated player's house, found through CSpawn's player list and that
 * player's slot, and hides it when a step of that path yields nothing.
 */
#include "game/NightMarker.h"

#include "engine/GameObject.h"
#include "engine/world/Transform.h"
#include "game/CSpawn.h"

namespace morvik::game {

void NightMarker::Mark(int32_t client) {
    auto* spawn = CSpawn::CSPAWN;
    const PlayerSlot* slot = nullptr;
    if (spawn && client >= 0 && static_cast<size_t>(client) < spawn->players.size())
        slot = spawn->players[static_cast<size_t>(client)].slot.Get();
    const auto* house = slot ? slot->gameObject().GetComponent<engine::world::Transform>() : nullptr;
    auto* own = gameObject().GetComponent<engine::world::Transform>();
    // A non-negative value also tells that both transforms exist, which the move below relies on.
    m_marked = house && own ? client : -1;
    if (m_marked >= 0)
        own->SetPosition(house->position() + engine::Vector3{0, kHeight, -0.01f});
    gameObject().SetActive(m_marked >= 0);
}

} // namespace morvik::game
