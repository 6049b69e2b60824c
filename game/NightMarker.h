#pragma once
// NightMarker: the night's first or second mark in the village, standing over the house of the player the
// match screen marked and hidden while no one is. Main thread only.

#include "engine/Component.h"

#include <cstdint>

namespace morvik::game {

class NightMarker final : public engine::Component {
public:
    // Height over the house's foot, in world units.
    static constexpr float kHeight = 0.9f;

    // The marked player's client index; -1 (or a player not seated) hides the mark.
    void Mark(int32_t client);
    int32_t marked() const { return m_marked; }

private:
    int32_t m_marked = -1;
};

} // namespace morvik::game
