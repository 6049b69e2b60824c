#pragma once
// CGameManager: the match's own state: the seats, this player's id, role and life, the phase timers and
// the camera effects. It keeps what the game link gives it; the phases are played elsewhere.

#include "engine/Component.h"
#include "game/MatchSeats.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace morvik::game {

class CGameManager final : public engine::Component {
public:
    static inline CGameManager* GameManager = nullptr;

    // ---- Seats, by client index ----
    std::array<int32_t, kMaxPlayers> id{};
    std::array<std::string, kMaxPlayers> names;
    std::array<bool, kMaxPlayers> isAlive{};
    std::array<bool, kMaxPlayers> isDeathReporting{};
    std::array<int32_t, kMaxPlayers> roles{};
    int32_t seated = 0;

    int32_t myID = 0;
    int32_t myRole = 0;
    bool amIAlive = true;
    bool isJailed = false;
    int32_t susID = -1;
    int32_t newPhase = 0;
    int32_t currentPhaseDuration = 0;
    int32_t changingTime = 0;

    // ---- Camera effects ----
    bool Drunk2Fx = false;
    bool Glitch = false;
    bool Glitch2Fx = false;

    // ---- What was started: the last of each kind ----
    std::optional<std::pair<int32_t, bool>> lastHandledPhase; // HandlePhase(phase, mode)
    int32_t handledPhaseCount = 0;
    std::optional<int32_t> lastStartedPhase; // startSomeShit(phase)
    std::string lastFx;
    std::optional<int32_t> lastBlood;
    int32_t adServiceInits = 0;

    // The client index of a player id; -1 when no seat holds it.
    int32_t GetClientID(int32_t playerId) const;
    void startSomeShit(int32_t phase) { lastStartedPhase = phase; }
    void HandlePhase(int32_t phase, bool mode) {
        lastHandledPhase.emplace(phase, mode);
        ++handledPhaseCount;
    }
    void PlayFx(std::string name) { lastFx = std::move(name); }
    void ShowBlood(int32_t i) { lastBlood = i; }
    void InitialzieAdService() { ++adServiceInits; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::game
