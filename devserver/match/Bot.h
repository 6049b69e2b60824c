#pragma once
// How a bot plays its seat: its night target by its role's rule, its vote (it follows the day's leading
// suspect most of the time), its judgement, the interrogator's prisoner, the guesser's guess, and a few
// lines of chat. Every choice comes from the match's seeded random source, so a seed replays a match.

#include "devserver/match/RoleRules.h"

#include <optional>
#include <random>
#include <string_view>
#include <vector>

namespace morvik::devserver {

struct BotView {
    const RoleRule* role;
    bool alive;
};

class Bot {
public:
    Bot(size_t seat, std::mt19937& random) : m_seat(seat), m_random(random) {}

    std::optional<size_t> NightTarget(const std::vector<BotView>& seats, std::optional<size_t> prisoner);
    std::optional<size_t> Vote(const std::vector<BotView>& seats, std::optional<size_t> leader);
    // "1" guilty or "0" innocent.
    bool Guilty(const std::vector<BotView>& seats, size_t accused);
    std::optional<size_t> Prisoner(const std::vector<BotView>& seats);
    int32_t GuessedRole();
    std::optional<std::string_view> ChatLine(int32_t phase);
    bool SendsVoice();
    bool RevealsMayor();

private:
    bool Chance(double p);
    // A random living seat other than this one that passes keep; none when there is none.
    template <class Keep>
    std::optional<size_t> Pick(const std::vector<BotView>& seats, Keep keep);
    bool Ally(const std::vector<BotView>& seats, size_t other) const;

    size_t m_seat;
    std::mt19937& m_random;
};

} // namespace morvik::devserver
