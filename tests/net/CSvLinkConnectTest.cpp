// The game link's connection: start delay, rejoin, first lines, practice port, retries and giving up,
// keep-alive, rejoin on a running link, and the one-link rule.

#include "net/CSvLink.h"
#include "net/IpPort.h"
#include "tests/net/GameLinkRig.h"

#include <gtest/gtest.h>

using namespace morvik;
using morvik::net::CSvLink;
using morvik::net::IpPort;
using morvik::test::GameLinkRig;
using morvik::test::Line;

namespace {

// A join waits four seconds, asks for the game and then sends its user id. A rejoin starts at once
// with Reconnect and sends no SetUserID. Each case compares the complete list of lines up to the
// first ping, so order and absence are both checked.
TEST(CSvLinkConnect, FirstLinesOfJoinsAndRejoins) {
    struct Case {
        const char* name;
        bool rejoin;
        const char* gameId;
        std::vector<std::string> lines; // what the peer receives up to the first ping
    };
    // With the game id "ds" no Connect2Game is sent. An empty id is not treated that way: the
    // command goes out with an empty last field.
    const Case cases[] = {
        {"join", false, "g7", {Line({"Connect2Game", "42", "g7"}), Line({"SetUserID", "42"}), "Ping"}},
        {"rejoin", true, "g7", {Line({"Reconnect", "42"}), Line({"Connect2Game", "42", "g7"}), "Ping"}},
        {"join without a game", false, "ds", {Line({"SetUserID", "42"}), "Ping"}},
        {"rejoin without a game", true, "ds", {Line({"Reconnect", "42"}), "Ping"}},
        {"join with the game id unset",
         false,
         "",
         {Line({"Connect2Game", "42", ""}), Line({"SetUserID", "42"}), "Ping"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameLinkRig rig;
        // The connection settings are static fields, so they are set before Start, which reads
        // them and clears the rejoin flag.
        IpPort::isReconnecting = c.rejoin;
        IpPort::gameID = c.gameId;
        rig.peer->SendOnOpen({"Connected2Game"});
        rig.Start();
        EXPECT_FALSE(IpPort::isReconnecting) << "the start step clears the rejoin flag";
        // Nothing may happen at 3.75 seconds; the last quarter completes the four. Quarter seconds
        // are exact in binary floating point, which is why the connection times can be compared
        // for equality.
        if (!c.rejoin) {
            rig.Advance(3.75);
            EXPECT_TRUE(rig.server->Connections().empty());
            EXPECT_TRUE(rig.sent.empty());
            rig.Advance(0.25);
        }
        ASSERT_TRUE(rig.Pump([&] { return rig.peer->AllLines().size() >= c.lines.size(); }));
        // A few more frames give a surplus line the chance to appear before the full list is
        // compared.
        rig.h.Step(3);
        EXPECT_EQ(rig.peer->AllLines(), c.lines);
        ASSERT_EQ(rig.connectionTimes.size(), 1u);
        EXPECT_EQ(rig.connectionTimes[0], c.rejoin ? 0.0 : 4.0);
        EXPECT_EQ(rig.calls, std::vector<std::string>{"SetMyUserID(42)"});
    }
}

// On this port the link stays without a socket for the whole match, so the sending calls below
// must cope with w being null. The rejoin flag is still cleared.
TEST(CSvLinkConnect, PracticePortOpensNothingAndSendsNothingEver) {
    for (bool rejoin : {false, true}) {
        SCOPED_TRACE(rejoin ? "rejoin" : "join");
        GameLinkRig rig;
        IpPort::port = "8888885";
        IpPort::isReconnecting = rejoin;
        rig.Start();
        // Far beyond the four-second start delay and the retries, so a connection that was merely
        // late would be seen.
        rig.Advance(60);
        rig.Link().SendChat("hi");
        rig.Link().Vote(3);
        rig.Link().disconnect();
#ifndef NDEBUG
        rig.Link().SendString("Anything");
#endif
        rig.Advance(5);
        EXPECT_EQ(rig.Link().w, nullptr);
        EXPECT_TRUE(rig.sent.empty());
        EXPECT_EQ(rig.LogLinesStartingWith("Connecting to"), 0u) << "no address is even built";
        EXPECT_TRUE(rig.server->Connections().empty());
        EXPECT_FALSE(IpPort::isReconnecting);
    }
}

TEST(CSvLinkConnect, UnreachableServerIsTriedFourTimesThenTheMenu) {
    GameLinkRig rig;
    rig.server->SetMode(test::TestWebSocketMode::CloseAtOnce);
    rig.Start();
    rig.Advance(10);
    // The first attempt comes after the start delay, then three retries one second apart. When the
    // fourth attempt fails too, the menu scene is loaded.
    EXPECT_EQ(rig.connectionTimes, (std::vector<double>{4, 5, 6, 7}));
    EXPECT_EQ(rig.Count(rig.calls, "BackToMenu"), 1u);
    EXPECT_EQ(rig.SceneIndex(), GameLinkRig::kMenuScene);
    EXPECT_EQ(rig.Count(rig.calls, "ShowLostConnection"), 0u)
        << "no lost-connection panel before any message";
    rig.Advance(10);
    EXPECT_EQ(rig.connectionTimes.size(), 4u);
}

// A faulty address goes through the same four attempts as an unreachable server and ends in the
// menu. It must not throw out of the link or stop the retries.
TEST(CSvLinkConnect, AnInvalidAddressCountsAsAConnectError) {
    struct Case {
        const char* name;
        std::string ip;
        std::string port; // "*" stands for the peer's port
    };
    // The faulty part stands in the host or in the port, while the other part is usable, so each
    // row fails for one reason.
    const Case cases[] = {
        {"no host", "", "*"},
        {"no port", "127.0.0.1", ""},
        {"port zero", "127.0.0.1", "0"},
        {"port out of range", "127.0.0.1", "65536"},
        {"port not a number", "127.0.0.1", "8o80"},
        {"host with a path", "127.0.0.1/x", "*"},
        {"port with a path", "127.0.0.1", "*/x"},
        {"host with a blank", "local host", "*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameLinkRig rig;
        IpPort::ip = c.ip;
        const std::string peerPort = std::to_string(rig.server->Port());
        IpPort::port = c.port;
        if (auto star = IpPort::port.find('*'); star != std::string::npos)
            IpPort::port.replace(star, 1, peerPort);
        rig.Start();
        rig.Advance(10);
        EXPECT_EQ(rig.LogLinesStartingWith("Connecting to"), 4u);
        // One line per attempt, naming the link, the step and the cause.
        EXPECT_EQ(rig.LogLinesStartingWith("CSvLink: address failed: ") +
                      rig.LogLinesStartingWith("CSvLink: connect failed: "),
                  4u);
        EXPECT_EQ(rig.SceneIndex(), GameLinkRig::kMenuScene);
        EXPECT_TRUE(rig.server->Connections().empty());
    }
}

// Three connections are dropped after Connect2Game and the fourth is answered. Each new attempt
// must start with Reconnect again, although the static rejoin flag was already cleared at the
// start.
TEST(CSvLinkConnect, ARetryKeepsTheRejoinMode) {
    GameLinkRig rig;
    IpPort::isReconnecting = true;
    rig.peer->DropOn("Connect2Game", 3);
    rig.peer->AnswerTo("Connect2Game", {"Connected2Game"});
    rig.Start();
    for (size_t attempt = 1; attempt <= 3; ++attempt) {
        // The pointer is tested before the error is read, since the link can be without a socket.
        ASSERT_TRUE(rig.Pump([&] { return rig.Link().w && rig.Link().w->error(); })) << attempt;
        // Two frames let the link notice the error; the full second after that is the wait before
        // the next attempt.
        rig.h.Step(2);
        rig.Advance(1);
    }
    ASSERT_TRUE(rig.Pump([&] { return rig.peer->Lines(4).size() == 3; }));
    EXPECT_EQ(rig.connectionTimes, (std::vector<double>{0, 1, 2, 3}));
    const std::vector<std::string> first = {Line({"Reconnect", "42"}), Line({"Connect2Game", "42", "g7"})};
    for (test::ConnectionId connection = 1; connection <= 3; ++connection)
        EXPECT_EQ(rig.peer->Lines(connection), first) << connection;
    EXPECT_EQ(rig.peer->Lines(4), (std::vector<std::string>{first[0], first[1], "Ping"}))
        << "still rejoining: no SetUserID";
    // The count stays at 3 after the successful attempt.
    EXPECT_EQ(rig.Link().retryConnections, 3);
    EXPECT_EQ(rig.SceneIndex(), GameLinkRig::kMatchScene);
    EXPECT_EQ(rig.Count(rig.calls, "BackToMenu"), 0u);
}

// Once a message has been received, a dropped connection counts as a loss to show the player, not
// as a failed attempt. The retry counter therefore stays at 0 and the server sees a single
// connection.
TEST(CSvLinkConnect, AnErrorAfterTheFirstMessageShowsThePanelAndNeverRetries) {
    GameLinkRig rig;
    rig.peer->SendOnOpen({"Connected2Game"});
    rig.Start();
    rig.Advance(4);
    ASSERT_TRUE(rig.Pump([&] { return rig.Count(rig.peer->Lines(1), "Ping") == 1; }));
    rig.server->Drop(1);
    ASSERT_TRUE(rig.Pump([&] { return rig.Count(rig.calls, "ShowLostConnection") == 1; }));
    rig.Advance(30);
    EXPECT_EQ(rig.Count(rig.calls, "CloudHanlde(1)"), 1u);
    EXPECT_EQ(rig.Count(rig.calls, "ShowLostConnection"), 1u);
    EXPECT_EQ(rig.Count(rig.calls, "BackToMenu"), 0u);
    EXPECT_EQ(rig.server->Connections().size(), 1u);
    EXPECT_EQ(rig.Link().retryConnections, 0);
    EXPECT_EQ(rig.Count(rig.sent, "Ping"), 1u) << "the keep-alive ends with the connection";
    EXPECT_EQ(rig.Link().RunningRoutines(), 0u);
}

// A frame that cannot be decoded does not count as an answer, so the limit of twenty seconds is
// the same for a silent server and for one that sends garbage.
TEST(CSvLinkConnect, AJoinWithoutADecodableAnswerShowsThePanelAfterTwentySeconds) {
    for (bool garbage : {false, true}) {
        SCOPED_TRACE(garbage ? "only undecodable frames" : "silent server");
        GameLinkRig rig;
        rig.Start();
        rig.Advance(4);
        // Only one line arrives, because SetUserID and the pings follow the server's answer.
        ASSERT_TRUE(rig.Pump([&] { return rig.peer->Lines(1).size() == 1; })); // Connect2Game
        if (garbage) {
            rig.peer->SendRaw(1, "not a cipher");
            ASSERT_TRUE(rig.Pump([&] { return rig.LogLinesStartingWith("CATCH : ") == 1; }));
        }
        rig.ExpectLossDeclaredAfter(20);
        rig.Advance(30);
        EXPECT_EQ(rig.Count(rig.calls, "ShowLostConnection"), 1u);
        EXPECT_EQ(rig.server->Connections().size(), 1u) << "no retry";
        EXPECT_EQ(rig.Link().RunningRoutines(), 0u);
    }
}

// The first ping goes out at once and the tenth 27 seconds later. With none answered, the loss is
// declared when the next interval ends, three seconds after the tenth.
TEST(CSvLinkConnect, PingsEveryThreeSecondsAndTenUnansweredLoseTheLinkOnce) {
    GameLinkRig rig;
    rig.peer->SendOnOpen({"Connected2Game"});
    rig.Start();
    rig.Advance(4);
    ASSERT_TRUE(rig.Pump([&] { return rig.Count(rig.sent, "Ping") == 1; }));
    // Each round checks both sides of the mark: no new ping after 2.75 seconds, exactly one more
    // after 3.
    for (size_t ping = 2; ping <= 10; ++ping) {
        rig.Advance(2.75);
        EXPECT_EQ(rig.Count(rig.sent, "Ping"), ping - 1);
        rig.Advance(0.25);
        EXPECT_EQ(rig.Count(rig.sent, "Ping"), ping);
    }
    ASSERT_TRUE(rig.Pump([&] { return rig.Count(rig.peer->Lines(1), "Ping") == 10; }));
    rig.ExpectLossDeclaredAfter(3);
    rig.Advance(30);
    EXPECT_EQ(rig.Count(rig.sent, "Ping"), 10u);
    EXPECT_EQ(rig.Count(rig.calls, "ShowLostConnection"), 1u);
    EXPECT_EQ(rig.Link().RunningRoutines(), 0u) << "neither the loop nor the keep-alive runs on";

    // A rejoin counts its pings from zero: its keep-alive pings instead of declaring the loss again.
    rig.Link().StartConnection(true, 0);
    ASSERT_TRUE(rig.Pump([&] { return rig.peer->Lines(2).size() == 3; }));
    EXPECT_EQ(rig.peer->Lines(2), (std::vector<std::string>{Line({"Reconnect", "42"}),
                                                            Line({"Connect2Game", "42", "g7"}), "Ping"}));
    rig.Advance(3);
    // Ten pings from the lost connection, one at once on the new one and one more after three
    // seconds.
    EXPECT_EQ(rig.Count(rig.sent, "Ping"), 12u);
    EXPECT_EQ(rig.Count(rig.calls, "ShowLostConnection"), 1u);
}

// Starting a connection on a running link must first end the old one. Two loops or two keep-alives
// side by side would handle messages twice or ping too often.
TEST(CSvLinkConnect, ARejoinStopsThePreviousLoopAndClosesItsSocket) {
    GameLinkRig rig;
    rig.peer->SendOnOpen({"Connected2Game"});
    rig.Start();
    rig.Advance(4);
    ASSERT_TRUE(rig.Pump([&] { return rig.peer->Lines(1).size() == 3; }));
    rig.Link().StartConnection(true, 0);
    // Checked without a frame step in between, so the old routines must be stopped inside
    // StartConnection itself.
    EXPECT_EQ(rig.Link().RunningRoutines(), 1u) << "only the new attempt: old loop and keep-alive are gone";
    ASSERT_TRUE(rig.Pump([&] { return rig.peer->Lines(2).size() == 3; }));
    // Seen from the server: the first socket is really closed, not just dropped from the link's
    // own state.
    ASSERT_TRUE(
        rig.Pump([&] { return rig.server->OpenConnections() == std::vector<test::ConnectionId>{2}; }));
    rig.peer->Send(2, Line({"ServerNotify", "x"}));
    ASSERT_TRUE(rig.Pump([&] { return rig.Count(rig.dispatched, "ServerNotify") == 1; }));
    rig.h.Step(5);
    // Five more frames have passed, so a second handling of the same message would be counted.
    EXPECT_EQ(rig.Count(rig.dispatched, "ServerNotify"), 1u);
    EXPECT_EQ(rig.Link().RunningRoutines(), 2u) << "one loop and one keep-alive";
}

TEST(CSvLinkConnect, OneLiveLinkAndTheFieldClearsWithIt) {
    GameLinkRig rig;
    // Starts with two links in the scene. The object named "Link1" holds the second one, and it
    // remains after its link has removed itself.
    rig.Start(2);
    rig.h.Step();
    ASSERT_NE(CSvLink::SvLink, nullptr);
    EXPECT_EQ(CSvLink::SvLink, &rig.Link());
    EXPECT_EQ(rig.h.scene().Find("Link1")->GetComponent<CSvLink>(), nullptr)
        << "the second one removed itself";
    // Waits out the start delay, so a removed link that still connected would show as a second
    // connection.
    rig.Advance(4);
    EXPECT_EQ(rig.server->Connections().size(), 1u);
    // Leaving the match scene destroys the link, and the static field must be null by the next
    // frame so that the menu does not hold a dead pointer.
    engine::SceneManager::LoadScene(GameLinkRig::kMenuScene);
    rig.h.Step();
    EXPECT_EQ(CSvLink::SvLink, nullptr);
}

} // namespace
