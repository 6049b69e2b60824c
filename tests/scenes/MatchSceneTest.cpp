// The match scene as registered: its game link acts on the scene's own panel, cloud, boards, user id
// text and night-target animator, and leaves for the menu when the game server cannot be reached.

#include "engine/Animator.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "net/CSvLink.h"
#include "net/IpPort.h"
#include "scenes/SceneRegistry.h"
#include "tests/net/GamePeer.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

using namespace morvik;
using net::CSvLink;
using net::IpPort;
using test::Line;

namespace {

// The server is declared before the harness, so the harness is destroyed first, while the server
// still exists. The peer is a plain pointer to a handler that the server owns.
struct MatchScene : ::testing::Test {
    std::unique_ptr<test::TestWebSocketServer> server =
        std::move(test::TestWebSocketServer::Create()).value();
    test::GamePeer* peer = nullptr;
    test::Harness h{0.0}; // frames take no game time; the tests move the clock

    void SetUp() override {
        // These settings are static and outlive a test, so they are cleared before being filled
        // and again in TearDown. They must be in place before Load, since the scene's link
        // connects with them.
        IpPort::ResetAll();
        IpPort::ip = "127.0.0.1";
        IpPort::port = std::to_string(server->Port());
        IpPort::id = 42;
        IpPort::gameID = "g7";
        IpPort::fsokfgbr = "pw";
        auto handler = std::make_unique<test::GamePeer>(*server, "pw");
        // Taken before the move below, which leaves the unique_ptr empty.
        peer = handler.get();
        server->SetHandler(std::move(handler));
        scenes::RegisterScenes();
    }
    void TearDown() override { IpPort::ResetAll(); }

    void Load() {
        engine::SceneManager::LoadScene(2);
        h.Step(2);
    }
    bool Shown(std::string_view path) { return h.Get(path).activeSelf(); }
    // Moves game time on in exact steps; at each instant the link's socket finishes what it does first.
    void Advance(double seconds) {
        // 0.25 has an exact binary form, so the sum meets whole seconds without rounding:
        // Advance(4) makes exactly 16 steps.
        for (double done = 0; done < seconds; done += 0.25) {
            h.StepBy(0.25);
            // Settled means no link, no socket, a failed socket or a connected one. The null
            // checks let the loop go on after the link has gone with its scene.
            ASSERT_TRUE(h.RunUntil([] {
                auto* link = CSvLink::SvLink;
                return !link || !link->w || link->w->error() || link->w->isConnected();
            }));
            h.Step(2);
        }
    }
};

TEST_F(MatchScene, ALostConnectionShowsThePanelAndTheCloud) {
    peer->SendOnOpen({"Connected2Game"});
    Load();
    ASSERT_NE(CSvLink::SvLink, nullptr);
    EXPECT_FALSE(Shown("Canvas/obj_LostConnection"));
    Advance(4);
    ASSERT_TRUE(h.RunUntil([&] { return peer->Lines(1).size() == 3; })); // up to the first ping
    EXPECT_EQ(h.Get("Canvas/txt_myUserID").GetComponent<engine::ui::Text>()->text(), "42");
    server->Drop(1);
    ASSERT_TRUE(h.RunUntil([&] { return Shown("Canvas/obj_LostConnection"); }));
    EXPECT_TRUE(Shown("Canvas/obj_Cloud"));
    EXPECT_EQ(h.scene().buildIndex(), 2);
}

TEST_F(MatchScene, AnUnreachableGameServerLeadsBackToTheMenu) {
    // Set before Load so that the very first attempt is already closed. Such attempts still count
    // as connections, hence the 4 expected after ten seconds of game time.
    server->SetMode(test::TestWebSocketMode::CloseAtOnce);
    IpPort::currentScene = 2;
    Load();
    Advance(10);
    EXPECT_EQ(server->Connections().size(), 4u);
    EXPECT_EQ(h.scene().buildIndex(), 1);
    EXPECT_EQ(IpPort::currentScene, 1);
    EXPECT_EQ(CSvLink::SvLink, nullptr) << "the link went with its scene";
}

TEST_F(MatchScene, TheEndOfAReplayResetsTheNightTargetAndHidesTheJudgementBoards) {
    IpPort::isReconnecting = true;
    // The join is answered with a whole replay: the 1 and 0 of SendingStoredMsgs bracket the
    // stored PhaseChanged, so the animator's parameter is set first and reset at the end.
    peer->AnswerTo("Connect2Game", {"Connected2Game", Line({"SendingStoredMsgs", "1"}),
                                    Line({"PhaseChanged", "7", "30"}), Line({"SendingStoredMsgs", "0"})});
    Load();
    // Switched on by hand, since boards hidden from the start would pass the final checks with
    // nothing done.
    h.Get("Canvas/JudgementPanel/judgeRes").SetActive(true);
    h.Get("Canvas/JudgementPanel/judgeStats").SetActive(true);
    auto* animator = h.Get("Canvas/an_nightTarget").GetComponent<engine::Animator>();
    ASSERT_TRUE(h.RunUntil([&] { return !animator->record().empty(); }));
    ASSERT_EQ(animator->record().size(), 2u);
    EXPECT_EQ(animator->record()[0].parameter, "0");
    EXPECT_EQ(animator->record()[0].value, "set");
    EXPECT_EQ(animator->record()[1].value, "reset");
    EXPECT_FALSE(Shown("Canvas/JudgementPanel/judgeRes"));
    EXPECT_FALSE(Shown("Canvas/JudgementPanel/judgeStats"));
}

TEST_F(MatchScene, ThePracticeMatchOpensNoConnection) {
    // Overrides the port written by SetUp, so it must come before Load. The link object is still
    // created, but its socket stays null.
    IpPort::port = "8888885";
    Load();
    Advance(10);
    ASSERT_NE(CSvLink::SvLink, nullptr);
    EXPECT_EQ(CSvLink::SvLink->w, nullptr);
    EXPECT_TRUE(server->Connections().empty());
    EXPECT_EQ(h.scene().buildIndex(), 2);
}

} // namespace
