#pragma once
// Where things stand in the village, in world units (the camera shows 10 units from bottom to top): the
// sixteen house slots around the plaza, slots 0 to 7 up the left side from the front, 8 to 15 down the
// right side to the front, each a little smaller the farther back it stands; the stand and the gallows
// in the middle. Depth follows height: what stands lower is nearer and drawn over what stands higher.

#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace morvik::game {

struct VillageLayout {
    static constexpr int kSlots = 16;
    static constexpr float kCameraSize = 5;
    static constexpr float kCameraZ = -10;
    static constexpr engine::Vector2 kStand{0, -1.6f};
    static constexpr engine::Vector2 kGallows{0, 0.1f};
    static constexpr float kTagHeight = 0.85f;
    static constexpr engine::Vector2 kTriggerHalfSize{0.9f, 0.4f};
    static constexpr engine::Vector2 kHouseSize{1.05f, 1.05f};

    // Steps from the front of its side: 0 for slots 0 and 15, 7 for slots 7 and 8.
    static constexpr int Rank(int slot) { return slot < 8 ? slot : 15 - slot; }
    static constexpr bool IsLeft(int slot) { return slot < 8; }
    static constexpr float Depth(float y) { return y * 0.1f; }

    static constexpr float HouseScale(int slot) { return 1.0f - 0.04f * static_cast<float>(Rank(slot)); }
    static constexpr engine::Vector3 HousePosition(int slot) {
        const float rank = static_cast<float>(Rank(slot));
        const float x = 2.05f - 0.1f * rank;
        const float y = -4.0f + 0.7f * rank;
        return {IsLeft(slot) ? -x : x, y, Depth(y) + 0.02f};
    }
    // The figure stands in front of its house, on the plaza's side.
    static constexpr engine::Vector3 FigurePosition(int slot) {
        const engine::Vector3 house = HousePosition(slot);
        const float towardPlaza = IsLeft(slot) ? 0.55f : -0.55f;
        const float y = house.y - 0.12f;
        return {house.x + towardPlaza * HouseScale(slot), y, Depth(y)};
    }
};

} // namespace morvik::game
