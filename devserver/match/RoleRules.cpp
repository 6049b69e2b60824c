/*
 * Holds the role table and two id lists in static constant storage, so the pointers and spans
 * handed out stay valid for the whole program and may be kept by seats and plans.
 */
#include "devserver/match/RoleRules.h"

#include <algorithm>

namespace morvik::devserver {

namespace {

using enum NightAction;

// The two flags in each row are deathNote, then passesCheck; the godfather alone sets the second.
// Each id in kDeal has a row here, so Find never returns null for a dealt role. Keep that true
// when changing either table.
constexpr std::array<RoleRule, 12> kRoles = {{
    {1, Team::Village, None, false, false, "شهروند ساده"},
    {2, Team::Village, Heal, false, false, "دکتر"},
    {3, Team::Village, Check, false, false, "کارآگاه"},
    {4, Team::Village, Protect, false, false, "محافظ"},
    {RoleRules::kInterrogator, Team::Village, Jail, true, false, "بازجو"},
    {RoleRules::kGuesser, Team::Village, Guess, false, false, "حدس زن"},
    {RoleRules::kMayor, Team::Village, None, false, false, "شهردار"},
    {RoleRules::kGodfather, Team::Mafia, Kill, true, true, "پدرخوانده"},
    {RoleRules::kMafioso, Team::Mafia, Kill, true, false, "نوچه مافیا"},
    {RoleRules::kSpy, Team::Mafia, Spy, false, false, "جاسوس"},
    {RoleRules::kSerialKiller, Team::Neutral, Kill, true, false, "قاتل زنجیره ای"},
    {RoleRules::kJester, Team::Neutral, None, false, false, "دلقک"},
}};

// Seven of the village, three of the mafia, two neutral.
constexpr std::array<int32_t, 12> kDeal = {1, 2, 3, 4, 5, 32, 33, 11, 12, 13, 20, 21};
// Order is rank: the mafioso comes into question only after the godfather, and the spy last.
constexpr std::array<int32_t, 3> kLeaders = {RoleRules::kGodfather, RoleRules::kMafioso, RoleRules::kSpy};

} // namespace

std::span<const RoleRule> RoleRules::All() {
    return kRoles;
}

const RoleRule* RoleRules::Find(int32_t id) {
    const auto* found =
        std::find_if(kRoles.begin(), kRoles.end(), [&](const RoleRule& r) { return r.id == id; });
    return found == kRoles.end() ? nullptr : found;
}

std::span<const int32_t> RoleRules::Deal() {
    return kDeal;
}

std::span<const int32_t> RoleRules::MafiaLeaders() {
    return kLeaders;
}

} // namespace morvik::devserver
