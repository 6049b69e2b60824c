/*
 * Checks how one night resolves: a plan of seats with roles and targets goes in, deaths and
 * notices come out. Plan builds the same ten seats with nobody acting, and a test then sets only
 * the targets, guess, prisoner or leader it is about. Deaths turns the outcome into values that
 * compare directly. Seats are known by index, so the plan, Names and the expected results must
 * keep one order.
 */
#include "devserver/match/NightResolver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace morvik::devserver {
namespace {

using ::testing::ElementsAre;

// Seats in this order: 0 godfather, 1 mafioso, 2 doctor, 3 protector, 4 detective, 5 interrogator,
// 6 guesser, 7 serial killer, 8 citizen, 9 jester.
constexpr int32_t kRoles[] = {11, 12, 2, 4, 3, 5, 32, 20, 1, 21};

NightPlan Plan() {
    NightPlan plan;
    for (const int32_t id : kRoles)
        plan.seats.push_back({RoleRules::Find(id), true, std::nullopt, -1, {}});
    plan.mafiaLeader = 0;
    return plan;
}

// Seat i is named "p" plus i, so a notice about p8 means seat 8. A test that adds a seat adds its
// name too.
std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (size_t i = 0; i < std::size(kRoles); ++i)
        names.push_back("p" + std::to_string(i));
    return names;
}

struct Death {
    size_t seat;
    std::string killers;
    std::string note;
    bool operator==(const Death&) const = default;
};

std::vector<Death> Deaths(const NightOutcome& outcome) {
    std::vector<Death> deaths;
    for (const NightDeath& death : outcome.deaths)
        deaths.push_back({death.seat, NightResolver::KillerCode(death.killers), death.deathNote});
    return deaths;
}

TEST(NightResolverTest, AttacksHealsProtectionsAndThePrisoner) {
    struct Case {
        const char* name;
        std::vector<std::pair<size_t, size_t>> targets; // seat, target
        std::optional<size_t> prisoner;
        std::vector<Death> deaths;
    };
    // A killer shows as its role number, not its seat: seats 0 and 7 hold roles 11 and 20, so
    // together they give "11_20". In the first row seat 9 survives the mafioso because mafiaLeader
    // is 0; in the last, the doctor's heal does not stop the execution.
    const Case cases[] = {
        {"the leader's kill", {{0, 8}, {1, 9}}, std::nullopt, {{8, "11", "note of 0"}}},
        {"a heal saves", {{0, 8}, {2, 8}}, std::nullopt, {}},
        {"the protector dies instead", {{0, 8}, {3, 8}}, std::nullopt, {{3, "-3", ""}}},
        {"two killers on one", {{0, 8}, {7, 8}}, std::nullopt, {{8, "11_20", "note of 0"}}},
        {"the prisoner's kill is lost", {{0, 8}}, 0, {}},
        {"the interrogator executes the prisoner", {{5, 9}, {2, 9}}, 9, {{9, "5", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NightPlan plan = Plan();
        plan.seats[0].deathNote = "note of 0";
        for (const auto& [seat, target] : c.targets)
            plan.seats[seat].target = target;
        plan.prisoner = c.prisoner;
        EXPECT_EQ(Deaths(NightResolver::Resolve(plan, Names())), c.deaths);
    }
}

TEST(NightResolverTest, ChecksAndGuessesReadTheTargetsRole) {
    NightPlan plan = Plan();
    plan.seats[4].target = 0; // the detective checks the godfather, who passes as village
    plan.seats[6].target = 7; // the guesser names the serial killer rightly
    plan.seats[6].guessedRole = 20;
    NightOutcome outcome = NightResolver::Resolve(plan, Names());
    EXPECT_EQ(Deaths(outcome), (std::vector<Death>{{7, "32", ""}}));
    ASSERT_EQ(outcome.notices.size(), 1u);
    EXPECT_EQ(outcome.notices[0].seat, 4u);
    EXPECT_EQ(outcome.notices[0].text, "p0 از اعضای مافیا نیست.");

    // The plan is reused, so the guesser still aims at seat 7. That seat holds role 20, which
    // makes 21 the wrong guess.
    plan.seats[4].target = 1;
    plan.seats[6].guessedRole = 21; // a wrong guess kills nobody
    outcome = NightResolver::Resolve(plan, Names());
    EXPECT_TRUE(outcome.deaths.empty());
    EXPECT_EQ(outcome.notices.at(0).text, "p1 از اعضای مافیا است.");
}

TEST(NightResolverTest, TheSpyKillsOnlyAsTheMafiasLeader) {
    NightPlan plan = Plan();
    plan.seats.push_back({RoleRules::Find(13), true, 8, -1, {}});
    const size_t spy = plan.seats.size() - 1;
    auto names = Names();
    names.push_back("spy");
    NightOutcome outcome = NightResolver::Resolve(plan, names);
    EXPECT_TRUE(outcome.deaths.empty());
    ASSERT_EQ(outcome.notices.size(), 1u);
    EXPECT_EQ(outcome.notices[0].text, "نقش p8: شهروند ساده");
    // The target stays seat 8 and only the leader moves, from seat 0, which has no target, to the
    // spy. That alone turns the notice into a kill.
    plan.mafiaLeader = spy;
    EXPECT_EQ(Deaths(NightResolver::Resolve(plan, names)), (std::vector<Death>{{8, "13", ""}}));
}

} // namespace
} // namespace morvik::devserver
