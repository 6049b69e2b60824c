#pragma once
// CGameManager: the match's own state: the seats, this player's id, role and life, the phase timers and
// the camera effects. It keeps what the game link gives it; the phases are played elsewhere.

#include "engine/Component.h"
#include "game/MatchSeats.h"

#include <array>
#include <cstdint>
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

    // ---- What was started, oldest first ----
    std::vector<std::pair<int32_t, bool>> handledPhases; // HandlePhase(phase, mode)
    std::vector<int32_t> startedPhases;                  // startSomeShit(phase)
    std::vector<std::string> playedFx;
    std::vector<int32_t> bloods;

    // The client index of a player id; -1 when no seat holds it.
    int32_t GetClientID(int32_t playerId) const;
    void startSomeShit(int32_t phase) { startedPhases.push_back(phase); }
    void HandlePhase(int32_t phase, bool mode) { handledPhases.emplace_back(phase, mode); }
    void PlayFx(std::string name) { playedFx.push_back(std::move(name)); }
    void ShowBlood(int32_t i) { bloods.push_back(i); }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::game
