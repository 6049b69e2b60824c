// The rules the dispatch applies itself: the phase rules, the seating of "InfoList" and the chat lines of
// "MSG", through the real link on loopback.

#include "game/ChatWrap.h"
#include "tests/game/MatchLinkFixture.h"

#include <gtest/gtest.h>

namespace morvik::test {
namespace {

using game::ChatLine;
using game::GameCommand;
using game::WrappedLine;

std::string Rec(std::vector<std::string> values) {
    return net::JoinRecord(values);
}

using GameDispatchRules = MatchLinkFixture;

TEST_F(GameDispatchRules, PhaseChangedElevenChangesNothing) {
    Deliver({Line({"PhaseChanged", "5", "20"}), Line({"PhaseChanged", "11", "9"})});
    EXPECT_EQ(dispatch->HandledCount(GameCommand::PhaseChanged), 2u);
    EXPECT_EQ(rig.Link().run().lastPhase, 5);
    EXPECT_EQ(UI().GPhase, 5);
    EXPECT_EQ(GM().currentPhaseDuration, 20);
    EXPECT_EQ(GM().handledPhases, (std::vector<std::pair<int32_t, bool>>{{5, true}}));
    EXPECT_TRUE(ReportedCommands().empty());
}

TEST_F(GameDispatchRules, ARejoiningAttemptsFirstPhaseRestoresTheScreen) {
    struct Case {
        std::string phase;
        std::vector<std::string> calls;
        std::vector<int32_t> started;
    };
    const Case cases[] = {
        {"3", {"WhatIsDeadMayNeverDie", "CloudHanlde(0)", "HandleCountDown(3,30)"}, {3}},
        {"4", {"CloudHanlde(0)", "HandleCountDown(4,30)"}, {4}},
        {"2", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        UI().calls.clear();
        UI().obj_Starting = true;
        GM().startedPhases.clear();
        rig.Link().run().isReconnecting = true;
        Deliver({Line({"PhaseChanged", c.phase, "30"})});
        EXPECT_FALSE(rig.Link().run().isReconnecting);
        EXPECT_FALSE(UI().obj_Starting);
        EXPECT_EQ(UI().calls, c.calls);
        EXPECT_EQ(GM().startedPhases, c.started);
    }
}

TEST_F(GameDispatchRules, PhaseChangingEightWhileRejoiningOnlyNotesThePhase) {
    rig.Link().run().isReconnecting = true;
    Deliver({Line({"PhaseChanging", "8", "5"})});
    EXPECT_EQ(rig.Link().run().lastPhase, 8);
    EXPECT_TRUE(GM().handledPhases.empty());
    rig.Link().run().isReconnecting = false;
    Deliver({Line({"PhaseChanging", "8", "5"})});
    EXPECT_EQ(GM().handledPhases, (std::vector<std::pair<int32_t, bool>>{{8, false}}));
    EXPECT_EQ(GM().changingTime, 5);
}

TEST_F(GameDispatchRules, InfoListSkipsABadRecordAndTheNextTakesItsSeat) {
    Deliver({Line({"InfoList", Rec({"7", "ali", "1", "2", "3", "4"}), Rec({"8", "bad", "1", "2", "3", "x"}),
                   Rec({"9", "reza", "5", "6", "7", "8"})})});
    EXPECT_EQ(UI().playerCount, 2);
    EXPECT_EQ(Spawn().spawned, std::vector<int32_t>{2});
    EXPECT_EQ(GM().id[1], 9);
    EXPECT_EQ(GM().names[1], "reza");
    EXPECT_EQ(Spawn().house_id[1], 6);
    EXPECT_EQ(Spawn().char_id[1], 5);
    EXPECT_EQ(Spawn().tomb_id[1], 8);
    EXPECT_EQ(GM().GetClientID(8), -1);
    EXPECT_TRUE(ReportedCommands().empty());
}

TEST_F(GameDispatchRules, InfoListSeatsAtMostTwelve) {
    std::vector<std::string> line{"InfoList"};
    for (int i = 0; i < 13; ++i)
        line.push_back(Rec({std::to_string(100 + i), "p", "1", "2", "3", "4"}));
    std::string text = line[0];
    for (size_t i = 1; i < line.size(); ++i)
        text += std::string(net::SPL) + line[i];
    Deliver({text});
    EXPECT_EQ(UI().playerCount, 12);
    EXPECT_EQ(GM().GetClientID(112), -1);
}

// Texts of a given length in UTF-16 units: ASCII letters, or one emoji (two units) placed across a cut.
std::string Letters(size_t n, char c = 'a') {
    return std::string(n, c);
}

TEST(ChatWrap, LinesOfALivingPlayersMessage) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<WrappedLine> lines;
    };
    const std::string emoji = "\xF0\x9F\x98\x80"; // U+1F600, two units
    const Case cases[] = {
        {"45 units: one line", Letters(45), {{" " + Letters(45), "NORMAL"}}},
        {"46 units: 40 and 6",
         Letters(40) + Letters(6, 'b'),
         {{" " + Letters(40) + " ", "NORMAL"}, {" " + Letters(6, 'b'), "NEWLINE"}}},
        {"100 units: 42, 48 and the rest",
         Letters(40) + Letters(46, 'b') + Letters(14, 'c'),
         {{" " + Letters(40) + " ", "NORMAL"},
          {" " + Letters(46, 'b') + " ", "NEWLINE"},
          {" " + Letters(14, 'c'), "NEWLINE"}}},
        // The emoji would be split by the first blank: the blank goes before it.
        {"46 units with an emoji across the first cut",
         Letters(39) + emoji + Letters(5, 'b'),
         {{" " + Letters(39) + " ", "NORMAL"}, {" " + emoji + Letters(5, 'b'), "NEWLINE"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game::WrapChat(c.text), c.lines);
    }
}

TEST(ChatWrap, LinesOfADeadPlayersMessage) {
    EXPECT_EQ(game::SplitDeadChat(Letters(45)), (std::vector<WrappedLine>{{Letters(45), "DEAD"}}));
    EXPECT_EQ(game::SplitDeadChat(Letters(42) + Letters(58, 'b')),
              (std::vector<WrappedLine>{
                  {Letters(42), "DEAD"}, {Letters(48, 'b'), "DEAD2"}, {Letters(10, 'b'), "DEAD2"}}));
}

TEST_F(GameDispatchRules, MSGLinesCarryTheSenderAndUserId) {
    Deliver({Line({"MSG", "ali", Letters(40) + Letters(6, 'b'), "7"}), Line({"JudgeMSG", "ali", "3"}),
             Line({"VoteMSG", "ali", "-1"})});
    EXPECT_EQ(Chat().lines, (std::vector<ChatLine>{{" " + Letters(40) + " ", "ali", "NORMAL", "7"},
                                                   {" " + Letters(6, 'b'), "ali", "NEWLINE", "7"},
                                                   {"", "ali", "VOTECANCEL", ""}}));
}

TEST_F(GameDispatchRules, CameraFxBloodIsOneToThree) {
    std::vector<std::string> lines(30, "CameraFxBlood");
    Deliver(lines);
    ASSERT_EQ(GM().bloods.size(), 30u);
    for (auto b : GM().bloods)
        EXPECT_TRUE(b >= 1 && b <= 3) << b;
}

} // namespace
} // namespace morvik::test
