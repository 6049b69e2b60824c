/*
 * Resolves a night in three passes over a plan that is never modified. The first gathers heals,
 * protectors, attacks and notices from the seats that may act, the second adds the interrogator's
 * execution, and the third turns attacks into deaths or saves. Because attacks wait until all the
 * seats are read, seat order cannot make a heal or protection come too late. Deaths collect in a
 * map keyed by seat, so several causes merge into one entry.
 */
#include "devserver/match/NightResolver.h"

#include <algorithm>
#include <map>

namespace morvik::devserver {

namespace {

struct Attack {
    size_t attacker;
    size_t target;
};

// A missing or out-of-range target means no action, which lets the later code index seats by
// target unchecked. With no prisoner, the last comparison is true for every seat.
bool Acts(const NightPlan& plan, size_t seat) {
    const NightSeat& s = plan.seats[seat];
    return s.alive && s.role && s.target && *s.target < plan.seats.size() && plan.prisoner != seat;
}

} // namespace

// An empty list gives an empty string; the separator goes only between ids.
std::string NightResolver::KillerCode(const std::vector<int32_t>& killers) {
    std::string code;
    for (const int32_t killer : killers)
        code += (code.empty() ? "" : "_") + std::to_string(killer);
    return code;
}

// names needs an entry for each seat that can be targeted, as it is indexed without a check.
NightOutcome NightResolver::Resolve(const NightPlan& plan, const std::vector<std::string>& names) {
    NightOutcome outcome;
    std::vector<bool> healed(plan.seats.size(), false);
    std::map<size_t, size_t> protectors; // target -> protector
    std::vector<Attack> attacks;

    for (size_t seat = 0; seat < plan.seats.size(); ++seat) {
        if (!Acts(plan, seat))
            continue;
        const NightSeat& s = plan.seats[seat];
        const size_t target = *s.target;
        switch (s.role->action) {
        case NightAction::Heal:
            healed[target] = true;
            break;
        case NightAction::Protect:
            // Guarding oneself has no effect. emplace keeps the first entry, so of two protectors
            // on one target the lower seat takes the blow.
            if (target != seat)
                protectors.emplace(target, seat);
            break;
        case NightAction::Kill:
            // Other mafia killers' choices are dropped here; a killer outside the mafia needs no
            // leader.
            if (s.role->team != Team::Mafia || plan.mafiaLeader == seat)
                attacks.push_back({seat, target});
            break;
        case NightAction::Spy:
            // A spy who has become the mafia's leader attacks instead of learning a role.
            if (plan.mafiaLeader == seat)
                attacks.push_back({seat, target});
            else if (const NightSeat& t = plan.seats[target]; t.role)
                outcome.notices.push_back({seat, "نقش " + names[target] + ": " + std::string(t.role->name)});
            break;
        case NightAction::Check:
            if (const NightSeat& t = plan.seats[target]; t.role) {
                const bool mafia = t.role->team == Team::Mafia && !t.role->passesCheck;
                outcome.notices.push_back(
                    {seat, names[target] + (mafia ? " از اعضای مافیا است." : " از اعضای مافیا نیست.")});
            }
            break;
        case NightAction::Guess:
            if (const NightSeat& t = plan.seats[target];
                t.role && t.role->team != Team::Village && t.role->id == s.guessedRole)
                attacks.push_back({seat, target});
            break;
        case NightAction::Jail:
            break;
        case NightAction::None:
            break;
        }
    }
    // The interrogator acts on the prisoner alone, and nothing saves them.
    std::map<size_t, NightDeath> deaths;
    // Execution requires the target to be the jailed seat itself. Running before the attacks puts
    // the interrogator's id first among the killers.
    for (size_t seat = 0; seat < plan.seats.size(); ++seat) {
        const NightSeat& s = plan.seats[seat];
        if (s.alive && s.role && s.role->action == NightAction::Jail && s.target &&
            plan.prisoner == *s.target) {
            NightDeath& death = deaths.try_emplace(*s.target, NightDeath{*s.target, {}, {}}).first->second;
            death.killers.push_back(s.role->id);
            death.deathNote = s.deathNote;
        }
    }
    for (const Attack& attack : attacks) {
        const NightSeat& attacker = plan.seats[attack.attacker];
        // alive is the state at nightfall, so two killers who attack each other both die.
        if (!plan.seats[attack.target].alive)
            continue;
        size_t victim = attack.target;
        int32_t killer = attacker.role->id;
        // Protection is looked up before healing. If seat 2 attacks seat 5, guarded by seat 7,
        // then seat 7 dies with cause -3 and seat 5 is not listed as healed.
        if (const auto protector = protectors.find(attack.target); protector != protectors.end()) {
            victim = protector->second;
            killer = kKilledProtecting;
        } else if (healed[attack.target]) {
            if (std::find(outcome.healed.begin(), outcome.healed.end(), victim) == outcome.healed.end())
                outcome.healed.push_back(victim);
            continue;
        }
        NightDeath& death = deaths.try_emplace(victim, NightDeath{victim, {}, {}}).first->second;
        if (std::find(death.killers.begin(), death.killers.end(), killer) == death.killers.end())
            death.killers.push_back(killer);
        // A protector's death carries no note from the attacker, who had chosen someone else.
        if (killer != kKilledProtecting && attacker.role->deathNote && !attacker.deathNote.empty())
            death.deathNote += (death.deathNote.empty() ? "" : "\n") + attacker.deathNote;
    }
    for (auto& [seat, death] : deaths)
        outcome.deaths.push_back(std::move(death));
    return outcome;
}

} // namespace morvik::devserver
