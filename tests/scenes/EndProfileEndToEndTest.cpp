// The final list of a seeded quick match of the local game server, played by the program's match scene:
// a row's profile button asks the game server for that player's profile, which fills the profile panel.

#include "devserver/DevServer.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/CUIHandler.h"
#include "net/CSvLink.h"
#include "net/IpPort.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/Harness.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

using namespace morvik;
using net::IpPort;

namespace {

// Checks the way from a row of the final list to the filled profile panel, with the game server
// answering for real. The match is played out at high speed and then held in its end phase, the
// results panel is tapped away, and the row's button is clicked. What the panel shows is compared
// with the server's own account data, so the expected figures come from the match itself. IpPort
// carries the connection data and must be filled before the scene loads.
constexpr std::string_view kList = "Canvas/End/EndScreen/EndPanel/PL_Cont/";
constexpr std::string_view kProfile = "Canvas/ProfilePanel/obj_Profile";

std::string TextAt(test::Harness& h, const std::string& path) {
    return h.Get(path).GetComponent<engine::ui::Text>()->text();
}

TEST(EndProfileEndToEnd, AFinalListRowsButtonOpensThatPlayersProfileFromTheGameServer) {
    IpPort::ResetAll();
    devserver::DevServerOptions options;
    options.seed = 7;
    options.match.secondLength = std::chrono::milliseconds(10);
    options.match.SetSeconds(devserver::Phase::kEnd, 100000); // the final list stays up
    auto started = devserver::DevServer::Start(options);
    ASSERT_TRUE(started) << started.error();
    auto server = std::move(started).value();
    // The player needs an account on the server, since the profile is answered from it. Its id is
    // also the user id the link joins with, which ties the row in the list to this account.
    auto account = server->Accounts().Create("Dara", "pw");
    ASSERT_TRUE(account) << account.error();
    const std::string id = std::to_string(account->id);
    IpPort::ip = "127.0.0.1";
    IpPort::port = std::to_string(server->GamePort());
    IpPort::gameID = "g1";
    IpPort::id = account->id;
    IpPort::fsokfgbr = options.socketPassword;

    {
        test::Harness h;
        scenes::RegisterScenes();
        engine::SceneManager::LoadScene(2);
        h.Step(2);
        ASSERT_NE(net::CSvLink::SvLink, nullptr);
        // The id appears twice in the path: for id 5 the row is C_PLPlayer_5 and its button is the
        // child named 5.
        const std::string row = std::string(kList) + "C_PLPlayer_" + id;
        const std::string button = row + "/" + id;
        // Find may give null while the list has not been built, so the pointer is tested before it
        // is used; the wait after the taps can use Get because the row exists by then.
        ASSERT_TRUE(h.RunUntil(
            [&] {
                auto* own = h.Find(button);
                return own && own->activeInHierarchy();
            },
            std::chrono::seconds(60)))
            << "the final list shows the player's row, its profile button named by the user id";
        // The results panel covers the list until the player's second tap puts it away.
        const std::string results = "Canvas/End/EndScreen/Results";
        ASSERT_TRUE(h.RunUntil([&] { return h.Get(results).activeInHierarchy(); }, std::chrono::seconds(10)));
        // The frames between the taps let the panel handle the first one before the second
        // arrives.
        for (int tap = 0; tap < 2; ++tap) {
            test::Click(h, results);
            h.Step(2);
        }
        // The panel leaves over some frames, so both conditions are awaited together; a click made
        // earlier would meet the results panel instead of the button.
        ASSERT_TRUE(h.RunUntil(
            [&] { return !h.Get(results).activeInHierarchy() && h.Get(button).activeInHierarchy(); },
            std::chrono::seconds(5)))
            << "the profile buttons show once the results panel has gone";
        EXPECT_FALSE(h.Get(std::string(kProfile)).activeInHierarchy());

        test::Click(h, button);
        // Checked before any further step: the indicator has to appear with the click itself and
        // stay until the reply arrives.
        EXPECT_TRUE(game::CUIHandler::UIHandler->IsWaitingShown()) << "the waiting indicator while asked for";
        ASSERT_TRUE(h.RunUntil([&] { return h.Get(std::string(kProfile)).activeInHierarchy(); },
                               std::chrono::seconds(10)))
            << "the server's ProfileInfo opens the panel";
        const std::string panel = std::string(kProfile) + "/";
        EXPECT_EQ(TextAt(h, panel + "txt_pUserName"), "Dara");
        // The panel shows the standing the server recorded at the end of this match.
        EXPECT_EQ(TextAt(h, panel + "txt_pTrohpies"),
                  std::to_string(server->Accounts().Find(account->id)->trophies));
        EXPECT_FALSE(game::CUIHandler::UIHandler->IsWaitingShown());
        // Whether the match was won, lost or drawn does not matter here. The three counters must
        // add up to 1, so a match recorded twice would give 2 and fail.
        const auto tally = server->Accounts().Tally(account->id);
        ASSERT_TRUE(tally);
        EXPECT_EQ(tally->won + tally->lost + tally->drew, 1) << "the finished match is counted once";
    }
    // The harness went with the block above, so the scene has let go of its connection before the
    // server is destroyed.
    server.reset();
    IpPort::ResetAll();
}

} // namespace
