#pragma once
// CSpawn: the seated players' looks, by client index, and what the spawner was asked to do.

#include "engine/Component.h"
#include "game/MatchSeats.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morvik::game {

class CSpawn final : public engine::Component {
public:
    static inline CSpawn* CSPAWN = nullptr;

    std::array<int32_t, kMaxPlayers> house_id{};
    std::array<int32_t, kMaxPlayers> char_id{};
    std::array<int32_t, kMaxPlayers> animID{};
    std::array<int32_t, kMaxPlayers> tomb_id{};

    int32_t animationCorrections = 0;
    std::optional<int32_t> lastSpawned; // Spawn3(count)
    std::string lastBlackOut;           // BlackOut(mode)

    void CorrectAnimationIDs() { ++animationCorrections; }
    void Spawn3(int32_t count) { lastSpawned = count; }
    void BlackOut(std::string mode) { lastBlackOut = std::move(mode); }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::game
