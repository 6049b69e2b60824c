#pragma once
// The rules of every role the local game server deals, as one table: the role ids follow the content's
// role catalogue (and so the ids the client treats specially: 5 the interrogator, 11 to 17 the mafia,
// 32 the guesser, 33 the mayor, the death-note holders), the team, what the role does at night and
// whether it holds a death note.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace morvik::devserver {

enum class Team : int32_t { Village = 0, Mafia = 1, Neutral = 2 };

enum class NightAction {
    None,
    Kill,    // the mafia's kill goes to their leader; the serial killer kills alone
    Heal,    // the target survives an attack
    Protect, // the protector dies in the target's place (cause -3)
    Check,   // learns whether the target is of the mafia (the godfather passes as village)
    Spy,     // learns the target's role
    Jail,    // by day picks a prisoner; at night may execute them
    Guess,   // a right guess of a non-village role kills the target
};

struct RoleRule {
    int32_t id;
    Team team;
    NightAction action;
    bool deathNote;
    bool passesCheck; // a check shows this mafia role as village
    std::string_view name;
};

class RoleRules {
public:
    static constexpr int32_t kInterrogator = 5;
    static constexpr int32_t kGodfather = 11;
    static constexpr int32_t kMafioso = 12;
    static constexpr int32_t kSpy = 13;
    static constexpr int32_t kSerialKiller = 20;
    static constexpr int32_t kJester = 21;
    static constexpr int32_t kGuesser = 32;
    static constexpr int32_t kMayor = 33;
    static constexpr int32_t kMayorVotes = 3; // a revealed mayor's vote counts this many times

    static std::span<const RoleRule> All();
    // The rule of a role id, or null.
    static const RoleRule* Find(int32_t id);
    // The roles of a twelve-seat match, one per seat before shuffling.
    static std::span<const int32_t> Deal();
    // The mafia leader's order: the first living one of these holds the kill.
    static std::span<const int32_t> MafiaLeaders();
};

} // namespace morvik::devserver
