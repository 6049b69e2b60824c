/*
 * Runs the menu link frame by frame against a local socket server and checks what it does from
 * registration to loss. Incoming lines are queued first and then taken up by stepping frames, so
 * the tests can state the exact frame on which a message is handled. The keep-alive tests move the
 * clock by set amounts and count the pings that reach the server. The fixture's counters and
 * flags, such as lostPanels or registering, stand for the game around the link; flags are set
 * before the step that depends on them.
 */
#include "net/CMenuSvLink.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "net/ClientErrorReport.h"
#include "net/MessageLine.h"
#include "tests/net/MenuLinkFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>

#include <string>
#include <vector>

using namespace morvik;
using namespace morvik::net;

namespace {

using MenuLink = test::MenuLinkFixture;
using Items = std::vector<std::string>;

// Joins with the project's own function, so these tests follow its separators; the sender tests
// check the literal text. Without fields the result is the bare command.
std::string Line(std::string_view command, const Items& fields = {}) {
    return Join(command, fields);
}

// Binding to port 0 lets the system choose a free port. The acceptor closes when the function
// returns, so the number belongs to a port that has just stopped listening and refuses a
// connection.
uint16_t RefusedPort() {
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor a(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    return a.local_endpoint().port();
}

// ---- Registration ----

TEST_F(MenuLink, OneLinkIsRegisteredAndTheFieldNeverOutlivesIt) {
    // Builds its own harness instead of calling StartLink, because it needs two links in one
    // scene.
    h = std::make_unique<test::Harness>(0.0);
    CMenuSvLink* first = nullptr;
    h->LoadScene(1, [&](engine::Scene& s) {
        first = &s.CreateObject("first").AddComponent<CMenuSvLink>();
        s.CreateObject("second").AddComponent<CMenuSvLink>();
    });
    h->Step(2);
    EXPECT_EQ(CMenuSvLink::MenuSvLink, first);
    // Only the component goes; its object is still found and used here.
    EXPECT_EQ(h->Get("second").GetComponent<CMenuSvLink>(), nullptr) << "the second link removes itself";
    EXPECT_NE(h->Get("first").GetComponent<CMenuSvLink>(), nullptr);

    engine::GameObject::Destroy(&h->Get("first"));
    h->Step();
    EXPECT_EQ(CMenuSvLink::MenuSvLink, nullptr);

    auto* next = &h->scene().CreateObject("next").AddComponent<CMenuSvLink>();
    h->Step();
    EXPECT_EQ(CMenuSvLink::MenuSvLink, next) << "a link made after the first one is gone takes its place";
    // The static field must be cleared with the scene, or it would point to a destroyed link in
    // the next test.
    h.reset();
    EXPECT_EQ(CMenuSvLink::MenuSvLink, nullptr);
}

// ---- Connect, then the shell's login step ----

TEST_F(MenuLink, AFailedConnectStillBootsThenShowsTheLostPanelOnce) {
    // Two ways to fail: a well-formed address nobody listens on, and a scheme the socket does not
    // accept. Both must lead to the same counts below.
    const std::string addresses[] = {
        "ws://127.0.0.1:" + std::to_string(RefusedPort()) + "/",
        "http://127.0.0.1:1/", // refused by the socket itself: no crash, the same outcome
    };
    for (auto& address : addresses) {
        SCOPED_TRACE(address);
        IpPort::MenuIP = address;
        StartLink();
        // No routine is left after the failed attempt, so there is no retry. The five further
        // frames below confirm that the panel does not come back.
        ASSERT_TRUE(h->RunUntil([&] { return link->RunningRoutines() == 0; }));
        EXPECT_TRUE(link->isConnected) << "set when the connect step ends, whatever its outcome";
        EXPECT_EQ(connectingHidden, 1);
        EXPECT_EQ(lostPanels, 1);
        EXPECT_EQ(downloadsStarted, 1) << "the sponsor downloads wait for the link, not for its connection";
        h->Step(5);
        EXPECT_EQ(lostPanels, 1);
    }
}

// ---- One message a frame ----

TEST_F(MenuLink, AnItemListAndTheMessageAfterItShareAFrame) {
    StartLink();
    // Starts capturing after StartLink, so only lines logged from here on are searched.
    test::LogCapture log;
    peer->Send("ItemList" + std::string(SPL) + "H1" + std::string(SPLL) + "2");
    peer->Send(Line("PurchaseDone", {"H1"}));
    peer->Send(Line("NewPassword", {"s3cret"}));
    peer->Send(Line("Kuzishers", {"10"}));
    // All four messages must be waiting before the first step, or the frame numbers below would
    // depend on network timing.
    WaitQueued(4);
    uint64_t start = engine::Time::frameCount();
    h->Step(3);
    ASSERT_EQ(dispatched.size(), 4u);
    // Only the outer separator splits a message. The inner one stays inside the field, and the log
    // line further down prints the two as "|" and "-".
    EXPECT_EQ(dispatched[0].items, (Items{"ItemList", "H1^%3ZzAiy@^2"}));
    EXPECT_EQ(dispatched[0].frame, start + 1);
    EXPECT_EQ(dispatched[1].items, (Items{"PurchaseDone", "H1"}));
    EXPECT_EQ(dispatched[1].frame, start + 1);
    EXPECT_EQ(dispatched[2].frame, start + 2);
    EXPECT_EQ(dispatched[3].frame, start + 3);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Received: ItemList|H1-2"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Received: NewPassword"));
    EXPECT_FALSE(log.Has(engine::LogLevel::Info, "s3cret")) << "credential lines are logged by command only";
}

TEST_F(MenuLink, AFailedMessageIsReportedOnceAndTheNextComesOnTheNextFrame) {
    IpPort::market = 7;
    // Index 0 is the command, so index 2 of this line is "x". The failed conversion is what makes
    // the handler fail.
    handler = [](const MessageLine& line) {
        if (line.command() == "EnergyShits")
            (void)line.Int(2); // "x" is not a number
    };
    StartLink();
    peer->Send(Line("Hello"));
    peer->SendRaw("%%% not base64");
    peer->Send(Line("EnergyShits", {"5", "x"}));
    peer->Send(Line("After"));
    WaitQueued(4);
    uint64_t start = engine::Time::frameCount();
    h->Step(4);

    // The undecodable payload does not reach the handler but still uses up its frame: "Hello"
    // comes on start + 1, "EnergyShits" on start + 3.
    ASSERT_EQ(dispatched.size(), 3u);
    EXPECT_EQ(dispatched[0].items, Items{"Hello"});
    EXPECT_EQ(dispatched[0].frame, start + 1);
    EXPECT_EQ(dispatched[1].items.front(), "EnergyShits");
    EXPECT_EQ(dispatched[1].frame, start + 3);
    EXPECT_EQ(dispatched[2].items, Items{"After"});
    EXPECT_EQ(dispatched[2].frame, start + 4)
        << "the message after a failed one is handled on the next frame";
    EXPECT_TRUE(link->shouldBeRunning);

    Sync();
    std::vector<Items> reports;
    for (auto& line : peer->Lines())
        if (CommandOf(line) == "ClientErrorReport")
            reports.push_back(Split(line, SPL));
    ASSERT_EQ(reports.size(), 2u) << "one report per failed message";
    for (auto& r : reports)
        ASSERT_EQ(r.size(), 4u);
    // The undecodable payload is reported with the last line that did decode.
    EXPECT_EQ(reports[0][1], "\nCommand : Hello");
    EXPECT_TRUE(reports[0][2].starts_with("\nError : ")) << reports[0][2];
    // The separators inside the quoted line are written as "##". Left as they were, they would
    // split the report into more than the four parts checked above.
    EXPECT_EQ(reports[1][1], "\nCommand : EnergyShits##5##x");
    EXPECT_NE(reports[1][2].find("'x' is not a 32-bit integer"), std::string::npos) << reports[1][2];
    // Only the device text is taken from this report, so the empty command and error do not
    // matter. The market must be the 7 set at the start.
    auto device = ClientErrorReport::Build("", {}, 7, engine::Application::version()).deviceInfo;
    EXPECT_EQ(reports[1][3], device);
    EXPECT_NE(device.find("\nMarket : 7"), std::string::npos);
}

TEST_F(MenuLink, ASocketErrorEndsTheLoop) {
    struct Case {
        bool loadingGameScene;
        int panels;
    };
    // A lost connection is shown to the player, except while the game scene is loading: then
    // neither the panel nor the hiding of the connecting display happens.
    for (auto c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.loadingGameScene);
        loadingGameScene = c.loadingGameScene;
        StartLink();
        test::LogCapture log;
        server->Drop(peer->connection());
        ASSERT_TRUE(h->RunUntil([&] { return link->RunningRoutines() == 0; }));
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, "CMenuSvLink: receive failed: "));
        EXPECT_EQ(lostPanels, c.panels);
        EXPECT_EQ(connectingHidden, c.panels);
        h->Step(5);
        EXPECT_EQ(lostPanels, c.panels);
        EXPECT_TRUE(dispatched.empty());
    }
}

// ---- Keep-alive ----

TEST_F(MenuLink, NoPingBeforeLoginThenOneAtOnceAndOneEveryFiveSeconds) {
    // Two steps of six seconds, each longer than the ping interval, so a keep-alive started too
    // early would show.
    StartLink();
    h->StepBy(6);
    h->StepBy(6);
    Sync();
    EXPECT_EQ(peer->Count("Ping"), 0u) << "no keep-alive before a successful login";

    ServerLogsIn("0");
    Sync();
    EXPECT_EQ(peer->Count("Ping"), 0u) << "a failed login starts nothing";

    ServerLogsIn();
    WaitSent("Ping", 1);
    // 4.9 and 0.2 seconds enclose the five-second mark: nothing new at 4.9, the second ping by
    // 5.1.
    h->StepBy(4.9);
    Sync();
    EXPECT_EQ(peer->Count("Ping"), 1u);
    h->StepBy(0.2);
    WaitSent("Ping", 2);
    h->StepBy(5);
    WaitSent("Ping", 3);
    // The RefreshVars lines come from the Sync calls, two before the login and one after the first
    // ping.
    EXPECT_EQ(peer->Lines(), (std::vector<std::string>{"RefreshVars", "RefreshVars", "Ping", "RefreshVars",
                                                       "Ping", "Ping"}));
    EXPECT_EQ(dispatched.size(), 2u) << "both answers reach the dispatch table as well";
}

TEST_F(MenuLink, APongResetsTheCountAndThreeUnansweredPingsEndTheLink) {
    StartLink();
    ServerLogsIn();
    WaitSent("Ping", 1);
    h->StepBy(5);
    WaitSent("Ping", 2);
    // Counts the pings sent since the last Pong, which sets it back to zero.
    EXPECT_EQ(link->i_connection, 2);
    peer->Send("Pong");
    WaitQueued(1);
    h->Step();
    EXPECT_EQ(link->i_connection, 0);
    EXPECT_EQ(dispatched.size(), 1u) << "Pong is the link's own";

    // Pings three to five raise the count from 0 to 3. The interval after the fifth ends without a
    // sixth ping, and the loss follows one frame later.
    for (size_t pings = 3; pings <= 5; ++pings) {
        h->StepBy(5);
        WaitSent("Ping", pings);
    }
    EXPECT_EQ(lostPanels, 0) << "three pings may go unanswered again after a Pong";
    h->StepBy(5);
    EXPECT_EQ(lostPanels, 0) << "the loss is declared one frame after the third interval ends";
    h->Step();
    EXPECT_EQ(lostPanels, 1);
    EXPECT_FALSE(link->shouldBeRunning);
    ASSERT_TRUE(h->RunUntil([&] { return link->RunningRoutines() == 0; }))
        << "the keep-alive and the receive routine both end";
    for (int i = 0; i < 4; ++i)
        h->StepBy(5);
    EXPECT_EQ(lostPanels, 1) << "the panel is shown once";
    EXPECT_EQ(connectingHidden, 0);
    EXPECT_EQ(peer->Count("Ping"), 5u);
    EXPECT_EQ(boots, 1) << "nothing reconnects by itself";
    EXPECT_EQ(server->Connections().size(), 1u);
}

TEST_F(MenuLink, ASecondLoginKeepsTheOneKeepAlive) {
    StartLink();
    ServerLogsIn();
    WaitSent("Ping", 1);
    h->StepBy(2);
    ServerLogsIn();
    Sync();
    EXPECT_EQ(peer->Count("Ping"), 1u) << "a second keep-alive would have pinged at once";
    // The clock stands at 5.1 seconds after the first login, so the second ping follows the
    // original timer. Another 4.8 seconds reach 9.9, just before the third is due. A timer
    // restarted by the second login would ping at 7.
    h->StepBy(3.1);
    WaitSent("Ping", 2);
    h->StepBy(4.8);
    Sync();
    EXPECT_EQ(peer->Count("Ping"), 2u);
}

TEST_F(MenuLink, ALoginDuringRegistrationIsIgnoredEntirely) {
    registering = true;
    StartLink();
    ServerLogsIn();
    h->StepBy(6);
    Sync();
    EXPECT_EQ(peer->Count("Ping"), 0u);
    EXPECT_TRUE(dispatched.empty()) << "not handed on either";
    ServerLogsIn("0");
    EXPECT_EQ(dispatched.size(), 1u) << "a failed login still reaches the table during registration";
}

} // namespace
