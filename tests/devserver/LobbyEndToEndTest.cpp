// Two players in one search on the local server: one is the program's own menu scene as built, the other
// a bare socket client. Each sees the other's walks and chat, their votes start the match, and both
// are sent to the same one; the program then loads the match scene without the lost-connection panel.
#include "devserver/DevServer.h"
#include "engine/Credentials.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "menu/CFind_PlaygroundHandler.h"
#include "menu/CMenuUIHandle.h"
#include "menu/LobbyChat.h"
#include "menu/MenuDispatch.h"
#include "net/CMenuSvLink.h"
#include "net/IpPort.h"
#include "scenes/SceneRegistry.h"
#include "tests/devserver/ProgramMenuFixture.h"
#include "tests/devserver/TestServer.h"
#include "tests/devserver/TestWsClient.h"
#include "tests/support/Harness.h"
#include "tests/support/ProgramEnvironment.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace morvik::devserver::test {
namespace {

using namespace std::chrono_literals;
using menu::MenuReceived;
using net::Join;

struct LobbyEndToEnd : ProgramMenuFixture {
    static menu::CFind_PlaygroundHandler& Ground() { return *menu::CFind_PlaygroundHandler::instance; }
    static menu::CFind_Player* AvatarOf(int32_t id) {
        for (const auto& p : Ground().existingPlayers)
            if (p.Get() && p->userId == id)
                return p.Get();
        return nullptr;
    }
};

TEST_F(LobbyEndToEnd, TwoPlayersWaitTogetherAndLandInOneMatch) {
    engine::Prefs::SetString("username", "ali");
    ASSERT_TRUE(engine::Credentials::Store().Set("password", "pw"));
    h = std::make_unique<morvik::test::Harness>();
    scenes::RegisterScenes();
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(h->RunUntil([] { return Handled(MenuReceived::Kuzishers) > 0; }, 20s));

    TestWsClient mina(server->MenuPort(), server->Options().socketPassword);
    mina.Send(Join("Login", {"mina", "pw", "device", "app"}));
    const std::string minaId = Items(mina.ReceiveThrough("Kuzishers").at(1)).at(1);

    // The play flow's search request, then the other player's.
    net::CMenuSvLink::MenuSvLink->Find("1");
    ASSERT_TRUE(h->RunUntil([] { return Handled(MenuReceived::LobbyUserList) > 0; }));
    mina.Send(Join("Find", {"1"}));
    mina.ReceiveThrough("StartVoteButtText");
    const int32_t minaUser = net::ParseInt(minaId);
    ASSERT_TRUE(h->RunUntil([&] { return AvatarOf(minaUser) != nullptr; }));
    EXPECT_TRUE(morvik::test::IsShown(*h, "Canvas/FindingScreen"));

    // Her walk moves her avatar on the program's playground.
    mina.Send(Join("LobbyWalk", {"560", "80"}));
    ASSERT_TRUE(h->RunUntil([&] {
        auto* avatar = AvatarOf(minaUser);
        return avatar && !avatar->isWalking && avatar->uiPos().x == 560 && avatar->uiPos().y == 80;
    }));
    // A tap on the ground walks the program's own avatar and reaches her, floored; a tap on her avatar
    // asks for her profile.
    auto& ground = h->Get("Canvas/FindingScreen/Playground");
    const auto area = ground.GetComponent<engine::ui::RectTransform>()->ScreenRect();
    morvik::test::ClickAt(*h, {area.x + area.width * 0.95f, area.y + area.height * 0.1f});
    const auto walk = mina.ReceiveThrough("LobbyCharWalk");
    EXPECT_EQ(walk.back(),
              Join("LobbyCharWalk", {std::to_string(net::IpPort::id), std::to_string(int(680 * 0.95f)),
                                     std::to_string(int(380 * 0.9f))}));
    const std::string minaPath = "Canvas/FindingScreen/Playground/" + AvatarOf(minaUser)->gameObject().name();
    morvik::test::Click(*h, minaPath);
    ASSERT_TRUE(h->RunUntil([&] {
        return !server->Menu().Log(server->Menu().Connections().front())->With("GetProfileInfoJson").empty();
    }));
    EXPECT_EQ(
        Items(server->Menu().Log(server->Menu().Connections().front())->With("GetProfileInfoJson").at(0))
            .at(1),
        minaId);

    // Chat both ways.
    mina.Send(Join("LobbyChat", {"salam"}));
    EXPECT_EQ(Items(mina.ReceiveThrough("LobbyNewChat").back()).at(1), "mina: salam") << "her own line too";
    ASSERT_TRUE(
        h->RunUntil([] { return menu::LobbyChat::instance->text.find("mina: salam") != std::string::npos; }));
    morvik::test::TypeInto(*h, "Canvas/FindingScreen/if_lobbyChat", "dorood");
    morvik::test::Click(*h, "Canvas/FindingScreen/b_sendChat");
    EXPECT_EQ(Items(mina.ReceiveThrough("LobbyNewChat").back()).at(1), "ali: dorood");

    // Both vote: one match for both.
    morvik::test::Click(*h, "Canvas/FindingScreen/b_lobbyButton");
    mina.Send("VoteForStart");
    const auto found = mina.ReceiveThrough("FindCompleted");
    const std::string gameId = Items(found.back()).at(3);
    ASSERT_TRUE(h->RunUntil([] { return engine::SceneManager::GetActiveScene().buildIndex() == 2; }, 20s));
    EXPECT_EQ(net::IpPort::gameID, gameId);
    EXPECT_EQ(net::IpPort::currentScene, 2);
    EXPECT_EQ(server->Menu().Log(server->Menu().Connections().front())->With("DCME").size(), 1u);
}

} // namespace
} // namespace morvik::devserver::test
