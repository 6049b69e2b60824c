/*
 * Runs the match scene against the local game server and checks joining, leaving, a complete quick
 * match and a rejoin. The fixture starts the server, writes its address and the player into
 * IpPort, and then loads scene 2, whose link connects by itself after a delay. Tests look at both
 * ends: the server's log for what the client sent, and the dispatch table or the scene's objects
 * for what arrived. StartServer must come before LoadMatch because the port is known only once the
 * server runs.
 */
#include "devserver/DevServer.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/CChatManager.h"
#include "game/CGameManager.h"
#include "game/CSpawn.h"
#include "game/GameDispatch.h"
#include "net/CSvLink.h"
#include "net/IpPort.h"
#include "net/MessageLine.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace morvik;
using game::GameReceived;
using net::IpPort;

namespace {

// The match scene as the program builds it, its link joined to a match of the local game server over a
// real socket.
struct GameEndToEnd : ::testing::Test {
    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<test::Harness> h;

    // The scene goes first so that its link can close against a living server; the shared fields
    // are cleared last, when nothing reads them any more.
    void TearDown() override {
        h.reset();
        server.reset();
        IpPort::ResetAll();
    }
    void StartServer(devserver::DevServerOptions options = {}) {
        IpPort::ResetAll();
        auto started = devserver::DevServer::Start(options);
        ASSERT_TRUE(started) << started.error();
        server = std::move(started).value();
        IpPort::ip = "127.0.0.1";
        IpPort::port = std::to_string(server->GamePort());
        IpPort::gameID = "g1";
        IpPort::id = 42;
        // The client has to use the same socket password as the server, so it is taken from the
        // options the server was started with.
        IpPort::fsokfgbr = options.socketPassword;
    }
    void LoadMatch() {
        h = std::make_unique<test::Harness>();
        scenes::RegisterScenes();
        engine::SceneManager::LoadScene(2);
        h->Step(2); // the scene loads at the end of the first frame; the link starts in the next
        ASSERT_NE(net::CSvLink::SvLink, nullptr);
    }
    // Gives 0 while no dispatch table exists, so a polling lambda may call it at any time during a
    // scene change.
    static uint64_t Handled(GameReceived command) {
        auto* table = game::GameDispatch::instance;
        return table ? table->HandledCount(command) : 0;
    }
    // Reads the log of the connection listed last and gives an empty list before the first one.
    // After a rejoin the answer is therefore about the new connection.
    std::vector<std::string> ServerLines(std::string_view command) {
        auto ids = server->Game().Connections();
        return ids.empty() ? std::vector<std::string>{} : server->Game().Log(ids.back())->With(command);
    }
    // The value -1 stands for a missing game manager, which keeps it apart from a manager that has
    // made no request yet.
    static int32_t AdServiceInits() {
        auto* gm = game::CGameManager::GameManager;
        return gm ? gm->adServiceRequests : -1;
    }
};

TEST_F(GameEndToEnd, JoinsAMatchOfTheLocalGameServerAndKeepsItAlive) {
    StartServer();
    LoadMatch();
    auto* link = net::CSvLink::SvLink;
    h->Advance(3.9);
    EXPECT_TRUE(server->Game().Connections().empty()) << "nothing before the 4 s delay";
    // Two pings are awaited so that the link has had a round in which to receive an answer;
    // i_connection, checked below, may then be at most 1.
    ASSERT_TRUE(h->RunUntil([&] { return ServerLines("Ping").size() >= 2; }, std::chrono::seconds(30)));
    EXPECT_EQ(ServerLines("Connect2Game").front(), net::Join("Connect2Game", {"42", "g1"}));
    EXPECT_EQ(ServerLines("SetUserID").size(), 1u);
    for (auto command : {GameReceived::InfoList, GameReceived::YourID, GameReceived::SelectedMap})
        EXPECT_EQ(Handled(command), 1u) << game::NameOf(command);
    EXPECT_LE(link->i_connection, 1) << "pings are answered";
    // "Role" needs the role catalogue, which comes with the loading scene this test skips.
}

TEST_F(GameEndToEnd, ExitGameAtTheEndOfTheMatchSendsDcmeAndLoadsTheMenu) {
    devserver::DevServerOptions options;
    options.match.secondLength = std::chrono::milliseconds(10);
    StartServer(options);
    LoadMatch();
    // Four seconds of game time pass the delay before the link connects, and the wait below covers
    // the match itself.
    h->Advance(4);
    ASSERT_TRUE(h->RunUntil([&] { return engine::SceneManager::GetActiveScene().buildIndex() == 1; },
                            std::chrono::seconds(30)))
        << "the local match ends with ExitGame";
    EXPECT_EQ(ServerLines("DCME").size(), 1u);
    EXPECT_EQ(IpPort::currentScene, 1);
    // The static pointer has to be cleared with the scene, or code in the menu could reach a
    // destroyed link.
    EXPECT_EQ(net::CSvLink::SvLink, nullptr) << "the match scene's link went with its scene";
}

TEST_F(GameEndToEnd, ASeededQuickMatchSeatsTheVillageTitlesEveryPhaseInOrderChatsAndEndsTheScene) {
    devserver::DevServerOptions options;
    options.match.secondLength = std::chrono::milliseconds(20);
    options.seed = 7;
    StartServer(options);
    LoadMatch();
    h->Advance(4);
    auto& title = *h->Get("Canvas/MatchTopBar/Bar/thePhase").GetComponent<engine::ui::Text>();
    std::vector<std::string> shown;
    size_t seated = 0;
    std::string botLine;
    ASSERT_TRUE(h->RunUntil(
        [&] {
            // This check must come first: title refers to an object of the match scene and may not
            // be read once that scene is gone.
            if (engine::SceneManager::GetActiveScene().buildIndex() != 2)
                return true;
            // A title is noted when it differs from the last one noted, so a phase lasting many
            // frames gives one entry, and a phase that returns later gives another.
            if (!title.text().empty() && (shown.empty() || shown.back() != title.text()))
                shown.push_back(title.text());
            // The highest number of occupied slots is kept, so a slot emptied later in the match
            // does not lower the result.
            if (auto* spawn = game::CSpawn::CSPAWN)
                seated = std::max(seated, spawn->activeSlots.size());
            // The first line with a sender is kept as text of its own, since the chat and its
            // lines go with the scene. Lines without a sender do not count as chat.
            if (auto* chat = game::CChatManager::ChatManager; chat && botLine.empty())
                for (const auto& line : chat->lines)
                    if (!line.sender.empty())
                        botLine = line.text;
            return false;
        },
        std::chrono::seconds(30)))
        << "ExitGame ends the match scene";
    EXPECT_EQ(seated, 12u) << "every seat has its house in the village";
    EXPECT_FALSE(botLine.empty()) << "a bot's chat line reached the chat";
    // Name and role reveal have no count-down; the first day is talk alone, then night and the departed;
    // the match ends on the end title.
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 3),
              (std::vector<std::string>{"گفت و گو", "شب", "رفتگان"}));
    EXPECT_EQ(shown.back(), "پایان");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 1);
}

TEST_F(GameEndToEnd, TheEndOfARejoinsReplayReachesTheScenesObjects) {
    StartServer();
    LoadMatch();
    auto* link = net::CSvLink::SvLink;
    h->Advance(4);
    ASSERT_TRUE(
        h->RunUntil([&] { return Handled(GameReceived::PhaseChanged) >= 1; }, std::chrono::seconds(30)));
    // The name phase's change asked once.
    const int32_t before = AdServiceInits();
    // The match screen's rejoin action.
    link->StartConnection(true, 0);
    // Both conditions are needed: isStoredMsg may still be false before the replay begins, while
    // the higher count shows that its end has been handled.
    ASSERT_TRUE(h->RunUntil([&] { return AdServiceInits() > before && !link->isStoredMsg; },
                            std::chrono::seconds(30)))
        << "the replay's end reached the scene's game manager";
    EXPECT_FALSE(link->isStoredMsg);
    EXPECT_FALSE(h->Get("Canvas/JudgementPanel/judgeRes").activeSelf());
    EXPECT_EQ(ServerLines("Reconnect").size(), 1u);
}

} // namespace
