/*
 * Reduces the seats to a few counts and tests them against an ordered table of conditions, where
 * the first match is the result. No match means the match goes on.
 */
#include "devserver/match/Victory.h"

#include <array>

namespace morvik::devserver {

namespace {

struct Census {
    int32_t alive = 0;
    int32_t mafia = 0;
    int32_t serialKillers = 0;
    bool lynchedJester = false;
    bool pastLastDay = false;
};

struct Row {
    bool (*holds)(const Census&);
    VictoryResult result;
};

using Kind = VictoryResult::Kind;

// Order carries meaning. An executed jester wins whatever else holds, and the empty-table draw
// must precede the village row, which would also hold with nobody alive. A serial killer wins
// against at most one other survivor once the mafia are gone. Mafia need half the living: 2 of 4
// wins, 2 of 5 does not. While mafia and a serial killer both live, only the jester or the day
// limit can end the match.
constexpr std::array<Row, 6> kRows = {{
    {[](const Census& c) { return c.lynchedJester; }, {Kind::Neutral, RoleRules::kJester, "دلقک", "B0B0B0"}},
    {[](const Census& c) { return c.alive == 0; }, {Kind::Draw, 0, "مساوی", "FFFFFF"}},
    {[](const Census& c) { return c.serialKillers > 0 && c.mafia == 0 && c.alive - c.serialKillers <= 1; },
     {Kind::Neutral, RoleRules::kSerialKiller, "قاتل زنجیره ای", "B0B0B0"}},
    {[](const Census& c) { return c.mafia == 0 && c.serialKillers == 0; },
     {Kind::Village, 0, "مورویک", "3FA34D"}},
    {[](const Census& c) { return c.mafia > 0 && c.serialKillers == 0 && c.mafia * 2 >= c.alive; },
     {Kind::Mafia, 0, "مافیا", "C0392B"}},
    {[](const Census& c) { return c.pastLastDay; }, {Kind::Draw, 0, "مساوی", "FFFFFF"}},
}};

} // namespace

// Takes a role and not a seat, so dead players win with their team.
bool VictoryResult::Wins(const RoleRule& role) const {
    switch (kind) {
    case Kind::Village:
        return role.team == Team::Village;
    case Kind::Mafia:
        return role.team == Team::Mafia;
    case Kind::Neutral:
        return role.id == neutralRole;
    case Kind::Draw:
        return false;
    }
    return false;
}

std::optional<VictoryResult> Victory::Check(const std::vector<VictorySeat>& seats, bool lynchedJester,
                                            bool pastLastDay) {
    Census census;
    census.lynchedJester = lynchedJester;
    census.pastLastDay = pastLastDay;
    for (const VictorySeat& seat : seats) {
        // Seats without a role are left out entirely, so they do not raise the number the mafia
        // must match.
        if (!seat.alive || !seat.role)
            continue;
        ++census.alive;
        census.mafia += seat.role->team == Team::Mafia ? 1 : 0;
        census.serialKillers += seat.role->id == RoleRules::kSerialKiller ? 1 : 0;
    }
    for (const Row& row : kRows)
        if (row.holds(census))
            return row.result;
    return std::nullopt;
}

} // namespace morvik::devserver
