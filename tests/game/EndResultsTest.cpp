// What the end panels show from the end record: figures, the booster's counter, the level bar's
// stages and the winner line.

#include "game/EndResults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace morvik;
using namespace morvik::game;

namespace {

// Calls the functions behind the end panels directly, with no scene or link. Results builds a
// record in which a test chooses the bonus, booster and role score while the other stats stay
// fixed. FiguresOf turns it into signed texts and flags, LevelFillOf turns three numbers into bar
// positions between 0 and 1, and WinnerLookOf picks the texts and colour of the winner line.
// Unreadable figures and colours give a fixed fallback instead of an error.
EndResults Results(EndBonus bonus, float booster, std::string roleScore = "20") {
    EndResults r;
    r.bonus = std::move(bonus);
    r.hasBonus = true;
    r.stats = {"3", "120", "300", std::move(roleScore)};
    r.hasStats = true;
    r.booster = booster;
    return r;
}

TEST(EndResults, FiguresReadOnlyWholeNumbers) {
    // The whole text must be a number: "12x" gives 0, not 12, and a leading blank fails too, where
    // std::stoi would accept both.
    const std::vector<std::pair<std::string, int64_t>> cases = {
        {"15", 15}, {"-5", -5}, {"0", 0}, {"", 0}, {"abc", 0}, {"12x", 0}, {"1.5", 0}, {" 3", 0},
    };
    for (const auto& [text, want] : cases)
        EXPECT_EQ(FigureOf(text), want) << "'" << text << "'";
    EXPECT_EQ(SignedFigure(15), "+15");
    EXPECT_EQ(SignedFigure(-5), "-5") << "the sign once";
    EXPECT_EQ(SignedFigure(0), "0");
}

TEST(EndResults, TheBoosterMultipliesTheTrophiesAndRunsTheCounter) {
    struct Case {
        EndBonus bonus;
        float booster;
        std::string eTrophy, cupsEarned, cupsFinal, energy;
        bool boosted, particles;
        std::string boosterText;
    };
    // cupsEarned is the count before the booster and cupsFinal the one after: 10 at 1.5 gives +10
    // and +15. -5 at 1.5 is -7.5 and comes out as -8. With zero trophies even a booster of 2
    // leaves boosted false and its text empty. Particles are off only in the rows with negative
    // trophies. In the last row doubling would pass the range of int64_t, so the result stops at
    // 1000000000000000 while cupsEarned stays uncapped.
    const std::vector<Case> cases = {
        {{"10", "5", "3"}, 1.5f, "15", "+10", "+15", "+3", true, true, "×1.5"},
        {{"10", "5", "3"}, 1.0f, "10", "+10", "+10", "+3", false, true, ""},
        {{"0", "5", "-"}, 2.0f, "0", "0", "0", "0", false, true, ""},
        {{"-5", "5", "0"}, 1.0f, "-5", "-5", "-5", "0", false, false, ""},
        {{"-5", "5", "1"}, 1.5f, "-8", "-5", "-8", "+1", true, false, "×1.5"},
        {{"many", "x", "y"}, 1.5f, "0", "0", "0", "0", false, true, ""},
        {{"9000000000000000000", "0", "0"},
         2.0f,
         "1000000000000000",
         "+9000000000000000000",
         "+1000000000000000",
         "0",
         true,
         true,
         "×2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bonus.trophies + " x" + std::to_string(c.booster));
        const EndFigures f = FiguresOf(Results(c.bonus, c.booster));
        EXPECT_EQ(f.eTrophy, c.eTrophy);
        EXPECT_EQ(f.cupsEarned, c.cupsEarned);
        EXPECT_EQ(f.cupsFinal, c.cupsFinal);
        EXPECT_EQ(f.energyEarned, c.energy);
        EXPECT_EQ(f.boosted, c.boosted);
        EXPECT_EQ(f.trophyParticles, c.particles);
        EXPECT_EQ(f.boosterText, c.boosterText);
    }
    EXPECT_EQ(FiguresOf(Results({"1", "5", "1"}, 1)).coinsEarned, "+5");
    EXPECT_EQ(FiguresOf(Results({"1", "5", "1"}, 1)).roleScore, "امتیاز عملکرد نقش: 20");
    // The role score is read as a figure too, so "<b>" shows as 0 and not as markup.
    EXPECT_EQ(FiguresOf(Results({"1", "5", "1"}, 1, "<b>")).roleScore, "امتیاز عملکرد نقش: 0");
}

TEST(EndResults, TheLevelBarHasTwoStagesAndNeverLeavesZeroToOne) {
    struct Case {
        int64_t experience, total, earned;
        LevelFill want;
    };
    // The bar starts at experience minus earned and ends at experience, both over the total: (120
    // - 15) / 300 = 0.35 and 120 / 300 = 0.4. A negative gain starts higher than it ends: (-50 +
    // 100) / 300 is about 0.167, and -50 / 300 is clamped to 0.
    const std::vector<Case> cases = {
        {0, 300, 15, {1, 0, 0, 0.02f}}, // no experience: full, then empty, a sliver earned
        {120, 300, 15, {0.35f, 0.35f, 0.35f, 0.4f}},
        {10, 300, 15, {0, 0, 0, 10.0f / 300}}, // earned more than the experience
        {120, 0, 15, {1, 1, 1, 1}},            // no level total: a full bar
        {120, -4, 15, {1, 1, 1, 1}},
        {900, 300, 15, {1, 1, 1, 1}}, // beyond the total: clamped
        {-50, 300, -100, {0.1666667f, 0.1666667f, 0.1666667f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.experience) + "/" + std::to_string(c.total));
        const LevelFill f = LevelFillOf(c.experience, c.total, c.earned);
        // Compared with a tolerance, since values such as 0.1666667 are rounded.
        EXPECT_NEAR(f.before, c.want.before, 1e-5);
        EXPECT_NEAR(f.beforeEnd, c.want.beforeEnd, 1e-5);
        EXPECT_NEAR(f.earnedFrom, c.want.earnedFrom, 1e-5);
        EXPECT_NEAR(f.earnedTo, c.want.earnedTo, 1e-5);
    }
    // Input outside 0 to 1 is clamped, so a time past the end holds the final value.
    EXPECT_EQ(SmoothStep(-1), 0);
    EXPECT_EQ(SmoothStep(0.5f), 0.5f);
    EXPECT_EQ(SmoothStep(3), 1);
}

TEST(EndResults, TheWinnerLineOfADrawATeamAndTheVillage) {
    // "-1" stands for a draw. The colour passed with it is ignored for a fixed one.
    const WinnerLook draw = WinnerLookOf("-1", "FF0000");
    EXPECT_EQ(draw.winnerText, "");
    EXPECT_EQ(draw.winner2Text, "!تساوی");
    EXPECT_EQ(draw.panelText, "!تساوی");
    EXPECT_FALSE(draw.showContinue);
    EXPECT_EQ(draw.colour, (engine::Color{0xE1 / 255.0f, 0xBF / 255.0f, 0x85 / 255.0f, 1}));

    const WinnerLook mafia = WinnerLookOf("مافیا", "FF0000");
    EXPECT_EQ(mafia.winnerText, "مافیا");
    EXPECT_EQ(mafia.panelText, "مافیا");
    EXPECT_TRUE(mafia.showContinue);
    EXPECT_EQ(mafia.colour, (engine::Color{1, 0, 0, 1}));

    // This name gets two blanks after it, while the one above stays as given.
    EXPECT_EQ(WinnerLookOf("مورویک", "00FF0080").winnerText, "مورویک  ");
    // Eight digits carry the alpha last: 80 is 128 of 255. With six digits alpha is 1.
    EXPECT_EQ(WinnerLookOf("مورویک", "00FF0080").colour, (engine::Color{0, 1, 0, 128 / 255.0f}));

    // Neither three nor seven digits are accepted, nor letters beyond F; each gives the default
    // colour.
    for (const char* bad : {"", "F00", "GG0000", "FF00000", "#"})
        EXPECT_EQ(HtmlColour(bad), engine::Color{}) << bad;
}

} // namespace
