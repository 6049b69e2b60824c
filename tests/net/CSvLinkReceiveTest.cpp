// The game link's receive loop: one message a frame, failures reported and survived, and the replay gate
// of a rejoin.

#include "engine/Application.h"
#include "net/CSvLink.h"
#include "net/IpPort.h"
#include "tests/net/GameLinkRig.h"

#include <gtest/gtest.h>

using namespace morvik;
using morvik::net::IpPort;
using morvik::net::MessageLine;
using morvik::test::GameLinkRig;
using morvik::test::Line;

namespace {

// Joins two fields with the separator used inside a single field, so Record("1", "1") stays one
// field of the surrounding Line and carries an id with its on/off flag.
std::string Record(std::string_view a, std::string_view b) {
    return std::string(a) + "^%3ZzAiy@^" + std::string(b);
}

// Four messages are queued before a frame runs. Stepping frame by frame then shows the pace, and
// that neither failure, one in the handler and one in decoding, stops the messages behind it.
TEST(CSvLinkReceive, OneMessageAFrameAndAFailingOneIsReportedWhileTheLoopGoesOn) {
    GameLinkRig rig;
    // Set after the rig is built, since its constructor resets IpPort; the 3 comes back in the
    // device text of the reports.
    IpPort::market = 3;
    // The rig notes the command before it calls this hook, so Boom counts as dispatched even
    // though it throws.
    rig.onDispatch = [](const MessageLine& line) {
        if (line.command() == "Boom")
            throw net::LineError("bad Boom");
    };
    rig.Start();
    rig.Advance(4);
    ASSERT_TRUE(rig.Pump([&] { return rig.peer->Lines(1).size() == 1; })); // Connect2Game
    rig.peer->Send(1, "A");
    rig.peer->Send(1, Line({"Boom", "x"}));
    rig.peer->SendRaw(1, "%%% not an envelope");
    rig.peer->Send(1, Line({"B", "1"}));
    // The socket's thread fills the queue while no frame runs; then each frame takes one message.
    ASSERT_TRUE(test::TestWebSocketServer::WaitFor([&] { return rig.Link().w->queuedMessages() == 4; }));
    // Each entry is the whole list so far, because the rig never clears it. The third repeats the
    // second: the undecodable message uses up its frame without reaching the dispatch.
    const std::vector<std::vector<std::string>> perFrame = {
        {"A"}, {"A", "Boom"}, {"A", "Boom"}, {"A", "Boom", "B"}};
    for (const auto& expected : perFrame) {
        rig.h.Step();
        EXPECT_EQ(rig.dispatched, expected);
    }

    // The three lines are Connect2Game from the start and one report for each failure, in the
    // order the failures happened.
    ASSERT_TRUE(rig.Pump([&] { return rig.peer->Lines(1).size() == 3; }));
    const auto lines = rig.peer->Lines(1);
    const std::string device = "\nMarket : 3\nVersion : " + std::string(engine::Application::version());
    // The four parts are the command name and three texts. The reported line's own separator is
    // shown as ##; left as it was, it would split Boom from x and shift every index below.
    const auto handlerReport = net::Split(lines[1], net::SPL);
    ASSERT_EQ(handlerReport.size(), 4u);
    EXPECT_EQ(handlerReport[0], "ClientErrorReport");
    EXPECT_EQ(handlerReport[1], "\nCommand : Boom##x");
    // The stack trace in the middle varies with build and machine, so only the text around it is
    // compared.
    EXPECT_TRUE(handlerReport[2].starts_with("\nError : bad Boom\nSource : CSvLink\nStackTrace : "));
    EXPECT_TRUE(handlerReport[2].ends_with("\nTargetSite : Boom"));
    EXPECT_TRUE(handlerReport[3].starts_with("\nOperating System : "));
    EXPECT_TRUE(handlerReport[3].ends_with(device));
    // A message that fails to decode has no line to show, so this report repeats the previous one;
    // its source and target site tell the two reports apart.
    const auto decodeReport = net::Split(lines[2], net::SPL);
    ASSERT_EQ(decodeReport.size(), 4u);
    EXPECT_EQ(decodeReport[1], "\nCommand : Boom##x") << "the last line that did decode";
    EXPECT_NE(decodeReport[2].find("\nSource : WebSocket"), std::string::npos);
    EXPECT_TRUE(decodeReport[2].ends_with("\nTargetSite : RecvString"));
    EXPECT_EQ(rig.LogLinesStartingWith("CATCH : " + Line({"Boom", "x"}) + Line({"Boom", "x"}) + "\nbad Boom"),
              1u);
    EXPECT_EQ(rig.LogLinesStartingWith("Received: B|1"), 1u);
    EXPECT_TRUE(rig.calls == std::vector<std::string>{"SetMyUserID(42)"}) << "no lost connection";
}

// A rejoin whose server replays a running match: what the replay holds back, and what its end does once.
TEST(CSvLinkReceive, TheReplayGateHoldsBackAndActsOnceAtTheEnd) {
    // The dispatched list covers replayed and live messages together, without the closing End. A
    // command sent but missing from it was kept from the dispatch.
    struct Case {
        const char* name;
        std::vector<std::string> replay; // between "SendingStoredMsgs" "1" and "0"
        std::vector<std::string> after;  // live messages after the replay
        std::vector<std::string> calls;  // after SetMyUserID
        std::vector<std::string> dispatched;
    };
    // In the first case BringForJudgment, Jailed and Checks1 reach the dispatch only when sent
    // live. The end of the replay takes the later accused, 5 rather than 3, drops the record whose
    // id is x, which leaves 1:1,2:0, and handles phase 8 although a change to 11 came last. An
    // accused is put on the stand in phase 6 but not in phase 5.
    const Case cases[] = {
        {"last word with two accused, checks and jail",
         {Line({"PhaseChanging", "6", "30"}), Line({"BringForJudgment", "3"}),
          Line({"PhaseChanged", "6", "30"}),
          Line({"Checks1", Record("1", "1"), Record("x", "1"), Record("2", "0")}), "Jailed",
          Line({"BringForJudgment", "5"}), Line({"PhaseChanging", "8", "20"}),
          Line({"PhaseChanged", "8", "20"}), Line({"PhaseChanged", "11", "5"})},
         {Line({"BringForJudgment", "9"}), "Jailed", Line({"Checks1", Record("4", "1")})},
         {"SetSusID(5)", "BlackOut(JUDGE)", "HandlePhase(8,0)", "OnOffChecks(1:1,2:0)", "ResetNightTarget",
          "InitialzieAdService", "HideJudgementBoards", "WhatIsDeadMayNeverDie"},
         {"PhaseChanging", "PhaseChanged", "PhaseChanging", "PhaseChanged", "PhaseChanged",
          "BringForJudgment", "Jailed", "Checks1"}},
        {"defence: the accused to the stand, no phase handled again",
         {Line({"BringForJudgment", "3"}), Line({"PhaseChanged", "6", "30"})},
         {},
         {"SetSusID(3)", "BlackOut(JUDGE)", "ResetNightTarget", "InitialzieAdService", "HideJudgementBoards",
          "WhatIsDeadMayNeverDie"},
         {"PhaseChanged"}},
        {"judgement without an accused skips the stand and goes on",
         {Line({"PhaseChanged", "7", "30"})},
         {},
         {"ResetNightTarget", "InitialzieAdService", "HideJudgementBoards", "WhatIsDeadMayNeverDie"},
         {"PhaseChanged"}},
        {"night with a second target list",
         {Line({"PhaseChanged", "4", "30"}), Line({"PossibleTargets2", Record("1", "1")}),
          Line({"Checks2", Record("2", "1")})},
         {},
         {"InitialzieAdService", "TwoTargetNight", "HideJudgementBoards", "WhatIsDeadMayNeverDie"},
         {"PhaseChanged", "PossibleTargets2", "Checks2"}},
        {"voting keeps its accused off the stand",
         {Line({"PhaseChanged", "5", "30"}), Line({"BringForJudgment", "3"})},
         {},
         {"InitialzieAdService", "HideJudgementBoards", "WhatIsDeadMayNeverDie"},
         {"PhaseChanged"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameLinkRig rig;
        // Has to come after the rig's constructor, which resets IpPort, and before Start. With it
        // set, the link sends Reconnect ahead of Connect2Game.
        IpPort::isReconnecting = true;
        // Connected2Game and both SendingStoredMsgs lines are absent from the expected dispatch,
        // because the link does not pass them on.
        std::vector<std::string> script = {"Connected2Game", Line({"SendingStoredMsgs", "1"})};
        script.insert(script.end(), c.replay.begin(), c.replay.end());
        script.push_back(Line({"SendingStoredMsgs", "0"}));
        script.insert(script.end(), c.after.begin(), c.after.end());
        // Messages are taken in order, so once End is dispatched every earlier one has been dealt
        // with.
        script.push_back("End");
        rig.peer->AnswerTo("Connect2Game", script);
        rig.Start();
        // The emptiness test comes first because the condition also runs before anything is
        // dispatched, and back() on an empty vector is undefined.
        ASSERT_TRUE(rig.Pump([&] { return !rig.dispatched.empty() && rig.dispatched.back() == "End"; }));
        // Further frames give a repeated end-of-replay action the chance to show up in the exact
        // comparison of calls below.
        rig.h.Step(3);
        std::vector<std::string> calls = {"SetMyUserID(42)"};
        calls.insert(calls.end(), c.calls.begin(), c.calls.end());
        EXPECT_EQ(rig.calls, calls);
        std::vector<std::string> dispatched = c.dispatched;
        dispatched.push_back("End");
        EXPECT_EQ(rig.dispatched, dispatched);
        EXPECT_FALSE(rig.Link().isStoredMsg);
        // The first keep-alive ping is on its way; wait for it to arrive before reading the server's log.
        ASSERT_TRUE(test::TestWebSocketServer::WaitFor([&] { return rig.peer->Lines(1).size() >= 3; }));
        EXPECT_EQ(rig.peer->Lines(1), (std::vector<std::string>{Line({"Reconnect", "42"}),
                                                                Line({"Connect2Game", "42", "g7"}), "Ping"}));
    }
}

} // namespace
