/*
 * Checks two rules of a match on hand-made data: who has won, and whom the votes accuse. The first
 * test takes a table of line-ups through Victory::Check and then asks a result which roles share
 * the win. The second drives one VoteCounter step by step, so its expectations depend on the votes
 * cast before them.
 */
#include "devserver/match/Victory.h"
#include "devserver/match/VoteCounter.h"

#include <gtest/gtest.h>

namespace morvik::devserver {
namespace {

// Builds living seats from role ids and adds two dead ones, so that every row also shows that the
// dead are left out.
std::vector<VictorySeat> Alive(std::initializer_list<int32_t> roles) {
    std::vector<VictorySeat> seats;
    for (const int32_t id : roles)
        seats.push_back({RoleRules::Find(id), true});
    seats.push_back({RoleRules::Find(1), false}); // the dead count for nothing
    seats.push_back({RoleRules::Find(11), false});
    return seats;
}

TEST(VictoryTest, TheFirstConditionThatHoldsDecides) {
    struct Case {
        const char* name;
        std::vector<VictorySeat> seats;
        bool jester, lastDay;
        std::optional<std::string_view> winner;
    };
    // Some rows differ in one thing only. Two mafia against two others win, but not when one of
    // the two is the killer (20); the first and last rows have the same seats and differ in
    // lastDay.
    const Case cases[] = {
        {"the game goes on", Alive({1, 2, 3, 11, 20}), false, false, std::nullopt},
        {"no mafia, no killer", Alive({1, 2, 21}), false, false, "مورویک"},
        {"the mafia as many as the rest", Alive({1, 11, 12, 2}), false, false, "مافیا"},
        {"the mafia wait for the killer", Alive({1, 11, 12, 20}), false, false, std::nullopt},
        {"the killer alone with one", Alive({20, 1}), false, false, "قاتل زنجیره ای"},
        {"the jester hanged", Alive({1, 2, 11}), true, false, "دلقک"},
        {"nobody left", Alive({}), false, false, "مساوی"},
        {"out of days", Alive({1, 2, 3, 11, 20}), false, true, "مساوی"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = Victory::Check(c.seats, c.jester, c.lastDay);
        // Must stop the test on a mismatch, because the winner is dereferenced below.
        ASSERT_EQ(result.has_value(), c.winner.has_value());
        if (result) {
            EXPECT_EQ(result->winner, *c.winner);
        }
    }
    const auto jester = Victory::Check(Alive({1}), true, false);
    EXPECT_TRUE(jester->Wins(*RoleRules::Find(21)));
    EXPECT_FALSE(jester->Wins(*RoleRules::Find(20))) << "a neutral win is the winning role's alone";
}

TEST(VoteCounterTest, AMajorityOfTheLivingBringsToJudgementAndARepeatTakesTheVoteBack) {
    VoteCounter votes(5);
    // One weight per seat, by index. They add up to 4, so an accusation needs more than 2: two
    // votes fail and three succeed.
    const std::vector<int32_t> weights = {1, 1, 1, 1, 0}; // seat 4 is dead
    EXPECT_EQ(votes.Vote(0, 3), VoteCounter::Change::Cast);
    EXPECT_EQ(votes.Vote(1, 3), VoteCounter::Change::Cast);
    EXPECT_FALSE(votes.Accused(weights)) << "half is not more than half";
    EXPECT_EQ(votes.Leader(weights), 3u);
    EXPECT_EQ(votes.Vote(2, 3), VoteCounter::Change::Cast);
    EXPECT_EQ(votes.Accused(weights), 3u);
    EXPECT_EQ(votes.Vote(2, 3), VoteCounter::Change::Withdrawn);
    EXPECT_EQ(votes.Vote(1, 0), VoteCounter::Change::Moved);
    // Seat 0 still votes for 3 and seat 1 has moved to 0; seat 2 has withdrawn.
    EXPECT_EQ(votes.Counts(weights), (std::vector<int32_t>{1, 0, 0, 1, 0}));
    // A revealed mayor's vote counts three times, in the votes and in the living.
    const std::vector<int32_t> mayor = {1, 1, 3, 1, 0};
    // The weights now add up to 6. The mayor alone gives 3, exactly half; seat 0 makes it 4.
    votes.Clear();
    votes.Vote(2, 1);
    EXPECT_FALSE(votes.Accused(mayor));
    votes.Vote(0, 1);
    EXPECT_EQ(votes.Accused(mayor), 1u);
}

} // namespace
} // namespace morvik::devserver
