#pragma once
// What the role catalogue takes from resources/: the default picture of each team (a role without a
// picture file, or whose picture did not arrive), by team number. Role and medal pictures built into
// the application would live under "Roles/" by stem; none ship yet.

#include "game/RoleTeam.h"

#include <array>
#include <string_view>

namespace morvik::game {

inline constexpr std::array<std::string_view, kPlayingTeams> kDefaultRoleLogos = {
    "Sprites/DefaultRoleVillage",
    "Sprites/DefaultRoleMafia",
    "Sprites/DefaultRoleNeutral",
};

} // namespace morvik::game
