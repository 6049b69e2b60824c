// A seeded quick match of the local game server played by the program's match scene to its end: the
// results panel shows what the server recorded, and the server's ExitGame takes the player to the menu.

#include "devserver/DevServer.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/CTheEndHandler.h"
#include "net/CSvLink.h"
#include "net/IpPort.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

using namespace morvik;
using net::IpPort;

namespace {

// Plays one whole match, from joining it to arriving at the menu. The scene's link takes the
// address, port, game and user from the static fields of IpPort, so these are filled before
// LoadScene. The harness then runs the scene against the server over loopback, while a polling
// lambda copies the texts of the results panel and ends the wait once scene 1 is active.
TEST(EndOfMatchEndToEnd, ASeededQuickMatchReachesTheResultsAndReturnsToTheMenu) {
    IpPort::ResetAll();
    devserver::DevServerOptions options;
    options.seed = 7;
    // A match second lasts 10 ms here, which lets the whole match fit into the 60 s that RunUntil
    // is given.
    options.match.secondLength = std::chrono::milliseconds(10);
    auto started = devserver::DevServer::Start(options);
    ASSERT_TRUE(started) << started.error();
    auto server = std::move(started).value();
    IpPort::ip = "127.0.0.1";
    IpPort::port = std::to_string(server->GamePort());
    IpPort::gameID = "g1";
    IpPort::id = 42;
    IpPort::fsokfgbr = options.socketPassword;

    {
        test::Harness h;
        scenes::RegisterScenes();
        engine::SceneManager::LoadScene(2);
        h.Step(2);
        ASSERT_NE(net::CSvLink::SvLink, nullptr);
        h.Advance(4);
        // The panel goes away with the match scene, so its texts are copied on each poll that
        // finds it shown; the checks after the wait read the last copies.
        std::string coins;
        std::string roleScore;
        ASSERT_TRUE(h.RunUntil(
            [&] {
                auto* results = game::CTheEndHandler::instance;
                if (results && results->shown()) {
                    coins = h.Get("Canvas/End/EndScreen/Results/coinsEarned")
                                .GetComponent<engine::ui::Text>()
                                ->text();
                    roleScore = h.Get("Canvas/End/EndScreen/Results/roleScore")
                                    .GetComponent<engine::ui::Text>()
                                    ->text();
                }
                return engine::SceneManager::GetActiveScene().buildIndex() == 1;
            },
            std::chrono::seconds(60)))
            << "the match ends with ExitGame";
        EXPECT_FALSE(coins.empty()) << "the results panel was drawn before the way back";
        EXPECT_EQ(coins.front(), '+');
        EXPECT_TRUE(roleScore.starts_with("امتیاز عملکرد نقش: "));
        EXPECT_EQ(IpPort::currentScene, 1);
    }
    // The inner block has already destroyed the harness, so the scene is gone before its server
    // stops.
    server.reset();
    IpPort::ResetAll();
}

} // namespace
