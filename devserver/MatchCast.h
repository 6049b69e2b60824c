#pragma once
// Who plays a local match besides the client: the bots' names, the roles dealt, and the winners' text.

#include <array>
#include <cstdint>
#include <string_view>

namespace morvik::devserver {

struct CastRole {
    int32_t id;
    int32_t team; // 0 village, 1 mafia, 2 neutral
};

struct MatchCast {
    static constexpr size_t kSeats = 12;

    static constexpr std::array<std::string_view, kSeats> kBotNames = {
        "آرش", "بهار", "کاوه", "نگار", "سهراب", "مهتاب", "بابک", "شیرین", "رستم", "پریسا", "داریوش", "ترانه",
    };
    // Dealt shuffled, one per seat: seven of the village, three of the mafia, two neutral.
    static constexpr std::array<CastRole, kSeats> kRoles = {{
        {1, 0},
        {2, 0},
        {3, 0},
        {4, 0},
        {5, 0},
        {6, 0},
        {7, 0},
        {8, 1},
        {9, 1},
        {10, 1},
        {11, 2},
        {12, 2},
    }};
    static constexpr int32_t kWinningTeam = 0;
    static constexpr std::string_view kWinner = "مورویک"; // the village team's word
    static constexpr std::string_view kWinnerColour = "3FA34D";
    static constexpr int32_t kMaps = 11;      // map ids 0 to 10 (11 needs overlay pictures)
    static constexpr int32_t kLooks = 4;      // characters, houses, tombs numbered 0 to 3
    static constexpr int32_t kAnimations = 4; // idle animations numbered 0 to 3
    static constexpr int32_t kBonusTrophies = 12;
    static constexpr int32_t kBonusCoins = 40;
    static constexpr int32_t kBonusEnergy = 1;
};

} // namespace morvik::devserver
