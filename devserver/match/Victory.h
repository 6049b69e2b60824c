#pragma once
// Whether a match has been won, and by whom: checked after every night and every execution, the first
// row of the table that holds decides. Winners are by team, or for a neutral win by the winning role.

#include "devserver/match/RoleRules.h"

#include <optional>
#include <string_view>
#include <vector>

namespace morvik::devserver {

struct VictorySeat {
    const RoleRule* role;
    bool alive;
};

struct VictoryResult {
    enum class Kind { Village, Mafia, Neutral, Draw };
    Kind kind;
    int32_t neutralRole = 0; // the winning role of a neutral win
    std::string_view winner; // "GameFinished"'s first field
    std::string_view colour;

    bool Wins(const RoleRule& role) const;
};

class Victory {
public:
    // lynchedJester: the jester was executed today. pastLastDay: the match has run its days.
    static std::optional<VictoryResult> Check(const std::vector<VictorySeat>& seats, bool lynchedJester,
                                              bool pastLastDay);
};

} // namespace morvik::devserver
