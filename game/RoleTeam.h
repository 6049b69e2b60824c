#pragma once
// RoleTeam: the team number a role carries, and the team words that name the three real teams in role
// titles and game modes. Team numbers come from the catalogue as plain ints; numbers other than these
// may appear and belong to no team list.

#include <array>
#include <optional>
#include <string_view>

namespace morvik::game {

enum class RoleTeam : int {
    None = -1,   // a failed lookup; as a filter, any team
    Village = 0, // "مورویک"
    Mafia = 1,
    Neutral = 2,
    Rules = 4, // not a role: the entry carries the rules text of the role guide
};

constexpr int TeamNumber(RoleTeam team) {
    return static_cast<int>(team);
}

// The teams that have a word, a team list and a default picture, in team-number order.
inline constexpr int kPlayingTeams = 3;

constexpr bool IsPlayingTeam(int team) {
    return team >= 0 && team < kPlayingTeams;
}

struct TeamWord {
    RoleTeam team;
    std::string_view word;
};

inline constexpr std::array<TeamWord, kPlayingTeams> kTeamWords = {{
    {RoleTeam::Village, "مورویک"},
    {RoleTeam::Mafia, "مافیا"},
    {RoleTeam::Neutral, "مستقل"},
}};

} // namespace morvik::game
