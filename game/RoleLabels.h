#pragma once
// The coloured role labels of the match screen, as stored: the shaper reverses a whole text before it is
// drawn, so each label is written mirrored (the closing tag first, the opening tag backwards) and comes
// out as "<color=#...>text</color>". A label is chosen by id: -2 is a cleaned role, -1 an unknown one,
// any other id by its role's team; a team outside the three gives the empty text.

#include "game/RoleTeam.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace morvik::game {

enum class RoleLabelKind {
    DR,        // the morning death report
    Will2,     // dead players' rows and their report
    Role5,     // the will and death-note panel
    RoleGuide, // role changes, the end-of-match list, the own role text
    Count
};

// One team's label: before + the role's name + after, or before alone when withName is false.
struct TeamLabel {
    std::string_view before;
    std::string_view after;
    bool withName = true;
};

struct RoleLabelRow {
    std::string_view cleaned; // id -2
    std::string_view unknown; // id -1
    std::array<TeamLabel, kPlayingTeams> teams;
};

inline constexpr std::array<RoleLabelRow, static_cast<size_t>(RoleLabelKind::Count)> kRoleLabels = {{
    {">/color<پاک شده >color=#000000<",
     ">/color<نامعلوم >color=#000000<",
     {{{">/color<", " >color=#2CFF25FF<"},
       {">/color<اعضای مافیا >color=#FF0E0EFF<", "", false},
       {">/color<", " >color=#C4C4C4FF<"}}}},
    {">/color<پاک شده >color=#FFFFFF<",
     ">/color<نامعلوم >color=#FFFFFF<",
     {{{">/color<", " >color=#2CFF25FF<"},
       {">/color<از اعضای مافیا >color=#FF0E0EFF<", "", false},
       {">/color<", " >color=#C4C4C4FF<"}}}},
    {">/color<پاک شده >color=#131125<",
     ">/color<نامعلوم >color=#FFFFFF<",
     {{{">/color<", " >color=#037200FF<"},
       {">/color<عضو مافیا >color=#990000FF<", "", false},
       {">/color<", " >color=#505050FF<"}}}},
    {"",
     "",
     {{{">/color< ", " >color=#00DB0AFF<"},
       {">/color< ", " >color=#BF0000FF<"},
       {">/color< ", " >color=#B0B0B0FF<"}}}},
}};

} // namespace morvik::game
