#pragma once
// How a local match is timed and filled: each phase's length in announced seconds, the changing time
// announced before every phase, how long one announced second really lasts (a test speed shortens every
// wait), how many players a match waits for before bots fill the other seats, after how many days it
// ends in a draw, and whether a bot surely speaks a voice message as the match starts.

#include <array>
#include <chrono>
#include <cstdint>

namespace morvik::devserver {

namespace Phase {
inline constexpr int32_t kName = 1;
inline constexpr int32_t kRole = 2;
inline constexpr int32_t kTalk = 3;
inline constexpr int32_t kNight = 4;
inline constexpr int32_t kVoting = 5;
inline constexpr int32_t kDefence = 6;
inline constexpr int32_t kJudgement = 7;
inline constexpr int32_t kLastWord = 8;
inline constexpr int32_t kEnd = 9;
inline constexpr int32_t kDeparted = 12;
inline constexpr int32_t kExecution = 13;
} // namespace Phase

struct PhaseLength {
    int32_t phase;
    int32_t seconds;
};

struct MatchSettings {
    static constexpr size_t kSeats = 12;

    std::array<PhaseLength, 11> lengths = {{
        {Phase::kName, 10},
        {Phase::kRole, 6},
        {Phase::kTalk, 30},
        {Phase::kNight, 25},
        {Phase::kVoting, 20},
        {Phase::kDefence, 10},
        {Phase::kJudgement, 12},
        {Phase::kLastWord, 8},
        {Phase::kExecution, 4},
        {Phase::kDeparted, 8},
        {Phase::kEnd, 15},
    }};
    int32_t changingSeconds = 2;
    std::chrono::milliseconds secondLength{1000};
    int32_t seats = 1; // players a match waits for; bots fill the rest
    int32_t maxDays = 10;
    // A bot sends its voice clip as the name phase begins, so a voice bubble is sure to show early
    // (the gallery); otherwise bots speak by chance only.
    bool botVoiceAtStart = false;

    int32_t SecondsOf(int32_t phase) const {
        for (const PhaseLength& length : lengths)
            if (length.phase == phase)
                return length.seconds;
        return 0;
    }
    void SetSeconds(int32_t phase, int32_t seconds) {
        for (PhaseLength& length : lengths)
            if (length.phase == phase)
                length.seconds = seconds;
    }
};

} // namespace morvik::devserver
