#pragma once
// The phases a local match runs through, as the game server announces them: for each step
// "PhaseChanging" with the changing time, then "PhaseChanged" with the phase's length, both in seconds.
// The end messages go out when the end phase begins, or after the last step if there is none; after the
// last step "ExitGame" sends the players back to the menu.

#include <chrono>
#include <cstdint>
#include <vector>

namespace morvik::devserver {

struct PhaseStep {
    int32_t phase;           // 1 name, 2 role reveal, 3 talk, 4 night, 5 voting, ... 9 end, 12 departed
    int32_t changingSeconds; // announced with "PhaseChanging"
    int32_t seconds;         // announced with "PhaseChanged"
};

struct MatchScript {
    static constexpr int32_t kEndPhase = 9;

    // A short match: name, role reveal, talk, voting, night, the morning report, the end.
    static std::vector<PhaseStep> DefaultSteps() {
        return {{1, 1, 8}, {2, 1, 5}, {3, 1, 15}, {5, 1, 10}, {4, 1, 15}, {12, 1, 5}, {kEndPhase, 1, 10}};
    }

    std::vector<PhaseStep> steps = DefaultSteps();
    // How long one announced second really lasts; tests shorten it.
    std::chrono::milliseconds secondLength{1000};
};

} // namespace morvik::devserver
