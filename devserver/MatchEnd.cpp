/*
 * Sends the results of a finished match: first the winner and the table of all seats to everyone,
 * then to each player their own reward and level. The table discloses every role, so it must not
 * go out while the match is still being played. Each call records the rewards in the accounts
 * again, so SendEnd must run once per match.
 */
#include <utility> // before Asio: Boost 1.74's awaitable.hpp uses std::exchange without it

#include "devserver/Match.h"

#include "devserver/ListLine.h"

namespace morvik::devserver {

namespace {

using std::to_string;

// Only the inner reward is handed to the accounts; energy and roleScore are used for the lines
// sent to the player.
struct OutcomeReward {
    MatchReward reward;
    int32_t energy;
    int32_t roleScore;
};

// Indexed by MatchOutcome.
constexpr std::array<OutcomeReward, static_cast<size_t>(MatchOutcome::Count)> kRewards = {{
    {{15, 50, 60, MatchOutcome::Won}, 1, 20},
    {{-5, 15, 25, MatchOutcome::Lost}, 0, 5},
    {{0, 25, 40, MatchOutcome::Drawn}, 0, 10},
}};
constexpr int64_t kLevelExperience = 300; // experience of each level

} // namespace

void Match::SendEnd() {
    // A match that ends without a result counts as a draw.
    const VictoryResult result =
        m_result.value_or(VictoryResult{VictoryResult::Kind::Draw, 0, "مساوی", "FFFFFF"});
    // The client knows a draw by the winner "-1".
    const std::string winner = result.kind == VictoryResult::Kind::Draw ? "-1" : std::string(result.winner);
    Broadcast(net::Join("GameFinished", {winner, std::string(result.colour)}));
    std::vector<ListLine::Record> records;
    for (const Seat& seat : m_seats)
        records.push_back({to_string(seat.playerId), seat.name, seat.name, to_string(seat.role->id), "-1",
                           to_string(seat.userId), "0", result.Wins(*seat.role) ? "1" : "0"});
    Broadcast(ListLine::Make("LastInfo", records));
    // Bots have no entry here and so no reward. The connection is not looked at, so a player
    // without one has the match recorded as well.
    for (Human& human : m_humans) {
        const Seat& seat = m_seats[human.seat];
        const MatchOutcome outcome = result.kind == VictoryResult::Kind::Draw ? MatchOutcome::Drawn
                                     : result.Wins(*seat.role)                ? MatchOutcome::Won
                                                                              : MatchOutcome::Lost;
        const OutcomeReward& reward = kRewards[static_cast<size_t>(outcome)];
        // The server owns balances: the reward is recorded before it is announced; the client only shows it.
        MatchStanding standing;
        // Without accounts, or when recording fails, standing keeps its initial values and the
        // lines below are still sent.
        if (m_accounts) {
            if (auto recorded = m_accounts->RecordMatch(human.userId, reward.reward))
                standing = *recorded;
            else
                m_log.Write("game: match " + m_gameId + ": results of user " + to_string(human.userId) +
                            " not recorded: " + recorded.error());
        }
        Deliver(human, net::Join("Bonus", {to_string(reward.reward.trophies), to_string(reward.reward.coins),
                                           to_string(reward.energy)}));
        // Levels start at 1: 750 experience gives level 3 with 150 of 300 gained, and exactly 300
        // gives level 2 with 0.
        Deliver(human, net::Join("EndData", {to_string(1 + standing.experience / kLevelExperience),
                                             to_string(standing.experience % kLevelExperience),
                                             to_string(kLevelExperience), to_string(reward.roleScore)}));
        Deliver(human, net::Join("CurrentBooster", {"1"}));
    }
}

} // namespace morvik::devserver
