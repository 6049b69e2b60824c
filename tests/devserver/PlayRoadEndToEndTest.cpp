// The play road through the program's own menu scene against the local server: a logged-in player
// clicks play, picks a mode, searches, sees the finding screen with the playground, and either lands in
// the match scene or cancels the search back to the main buttons.
#include "devserver/DevServer.h"
#include "engine/Credentials.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "menu/CFind_PlaygroundHandler.h"
#include "menu/CMenuUIHandle.h"
#include "menu/MenuDispatch.h"
#include "net/IpPort.h"
#include "scenes/SceneRegistry.h"
#include "tests/devserver/ProgramMenuFixture.h"
#include "tests/support/Harness.h"
#include "tests/support/ProgramEnvironment.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

namespace morvik::devserver::test {
namespace {

using namespace std::chrono_literals;
using menu::MenuReceived;

constexpr std::string_view kFinding = "Canvas/FindingScreen";

struct PlayRoad : ProgramMenuFixture {
    void SetUp() override {
        ProgramMenuFixture::SetUp();
        ASSERT_TRUE(server);
        LaunchToMainButtons();
    }
    static constexpr std::string_view kPlay = "Canvas/Play/main/playObj/butt_play";
    // Play, the first mode, the search: the finding screen shows the player on the playground.
    void SearchFromTheMainScreen() {
        morvik::test::Click(*h, kPlayButton);
        ASSERT_TRUE(h->RunUntil([&] { return morvik::test::IsShown(*h, "Canvas/ModeSelection/main"); }));
        EXPECT_EQ(Sent("CanIPlay").size(), 1u);
        morvik::test::Click(*h, "Canvas/ModeSelection/main/bg/List/card_mode_0");
        ASSERT_TRUE(h->RunUntil([&] { return morvik::test::IsShown(*h, "Canvas/Play/main"); }));
        morvik::test::Click(*h, kPlay);
        ASSERT_TRUE(h->RunUntil([] { return Handled(MenuReceived::LobbyUserList) > 0; }));
        ASSERT_TRUE(h->RunUntil([&] { return morvik::test::IsShown(*h, kFinding); }));
        const auto find = Sent("Find");
        ASSERT_EQ(find.size(), 1u);
        EXPECT_EQ(Items(find[0]).at(1), "Simple") << "the chosen mode's key";
        EXPECT_TRUE(morvik::test::IsShown(*h, std::string(kFinding) + "/Playground"));
        EXPECT_TRUE(h->RunUntil([] {
            return !menu::CFind_PlaygroundHandler::instance->existingPlayers.empty();
        })) << "the bots walk the playground";
        EXPECT_EQ(server->MenuProtocol().Searching(), 1u);
        // Well before the indicator's own time-out.
        EXPECT_FALSE(menu::CMenuUIHandle::MenuUIHandle->isWaiting) << "the search's answer ends the waiting";
    }
};

TEST_F(PlayRoad, PlayAModeSearchAndTheMatchSceneLoads) {
    SearchFromTheMainScreen();
    // Alone in the room, the player's vote is the majority.
    morvik::test::Click(*h, std::string(kFinding) + "/b_lobbyButton");
    ASSERT_TRUE(h->RunUntil([] { return engine::SceneManager::GetActiveScene().buildIndex() == 2; }, 20s));
    EXPECT_FALSE(net::IpPort::gameID.empty());
    EXPECT_EQ(server->MenuProtocol().Searching(), 0u);
}

TEST_F(PlayRoad, CancellingTheSearchLeavesTheRoomAndReturnsToTheMainButtons) {
    SearchFromTheMainScreen();
    morvik::test::Click(*h, std::string(kFinding) + "/b_back");
    ASSERT_TRUE(h->RunUntil(
        [&] { return morvik::test::IsShown(*h, "Canvas/MenuShellScreen/anm_board01/main/bg/b_yes"); }));
    morvik::test::Click(*h, "Canvas/MenuShellScreen/anm_board01/main/bg/b_yes");
    ASSERT_TRUE(h->RunUntil([&] { return morvik::test::IsShown(*h, kPlayButton); }, 10s));
    EXPECT_FALSE(morvik::test::IsShown(*h, kFinding));
    EXPECT_EQ(Sent("CancelFinding").size(), 1u);
    EXPECT_TRUE(h->RunUntil([&] { return server->MenuProtocol().Searching() == 0u; }));
    EXPECT_TRUE(menu::CFind_PlaygroundHandler::instance->existingPlayers.empty());
    EXPECT_EQ(menu::CMenuUIHandle::MenuUIHandle->menuPhase, "main");

    // A second search finds its avatars in the pool again.
    morvik::test::Click(*h, kPlayButton);
    ASSERT_TRUE(h->RunUntil([&] { return morvik::test::IsShown(*h, "Canvas/ModeSelection/main"); }));
    morvik::test::Click(*h, "Canvas/ModeSelection/main/bg/List/card_mode_0");
    ASSERT_TRUE(h->RunUntil([&] { return morvik::test::IsShown(*h, "Canvas/Play/main"); }));
    morvik::test::Click(*h, kPlay);
    ASSERT_TRUE(h->RunUntil([] { return Handled(MenuReceived::LobbyUserList) > 1; }));
    EXPECT_TRUE(
        h->RunUntil([] { return !menu::CFind_PlaygroundHandler::instance->existingPlayers.empty(); }));
}

} // namespace
} // namespace morvik::devserver::test
