#pragma once
// One night's outcome from everyone's choices: the prisoner's own action is lost and the interrogator
// may execute them; protections and heals are applied before the attacks; the mafia kill with their
// leader's choice; checks answer with a notice to the checker. Pure: the same plan gives the same outcome.

#include "devserver/match/RoleRules.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morvik::devserver {

struct NightSeat {
    const RoleRule* role = nullptr;
    bool alive = false;
    std::optional<size_t> target;
    int32_t guessedRole = -1;
    std::string deathNote;
};

struct NightPlan {
    std::vector<NightSeat> seats;
    std::optional<size_t> prisoner;    // jailed by the interrogator for this night
    std::optional<size_t> mafiaLeader; // the mafia seat whose target is the mafia's kill
};

struct NightDeath {
    size_t seat;
    std::vector<int32_t> killers; // role ids, or the negative causes (-3 killed while protecting)
    std::string deathNote;        // the killers' notes, joined
};

struct NightNotice {
    size_t seat;
    std::string text;
};

struct NightOutcome {
    std::vector<NightDeath> deaths; // in seat order
    std::vector<NightNotice> notices;
    std::vector<size_t> healed; // attacked and saved
};

class NightResolver {
public:
    static constexpr int32_t kKilledProtecting = -3;

    // names: the seats' names, for the notices.
    static NightOutcome Resolve(const NightPlan& plan, const std::vector<std::string>& names);
    // The code of a death's killers as the death report carries it: "11", or "11_20".
    static std::string KillerCode(const std::vector<int32_t>& killers);
};

} // namespace morvik::devserver
