// The finding screen as the program builds it, with the longest names the local server hands out on the
// playground and in the waiting-room slots, passes the screen checks measured with the real font.
#include "desktop/lib/ScreenCheck.h"
#include "engine/SceneManager.h"
#include "menu/CFind_PlaygroundHandler.h"
#include "menu/CMenuUIHandle.h"
#include "menu/FindingScreen.h"
#include "scenes/SceneRegistry.h"
#include "tests/desktop/ScreenCheckFixture.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using namespace morvik;
using desktop::ScreenCheck;

constexpr std::string_view kFinding = "Canvas/FindingScreen";

using FindingScreenCheck = test::SceneScreenCheck;

TEST_F(FindingScreenCheck, TheLongestNamesFitTheAvatarsAndTheSlots) {
    test::Harness h;
    scenes::RegisterScenes();
    engine::SceneManager::LoadScene(1);
    h.Step(2);
    auto* finding = menu::FindingScreen::instance;
    auto* playground = menu::CFind_PlaygroundHandler::instance;
    ASSERT_NE(finding, nullptr);
    ASSERT_NE(playground, nullptr);
    finding->Open();
    // A guest's name, a chosen name of the longest length the server takes, a Persian bot.
    const std::vector<std::string> names = {"guest123456", "parisamohammadi19988", "سهراب"};
    menu::LobbyUsers users;
    std::vector<menu::PlaygroundPlayer> players;
    for (size_t i = 0; i < names.size(); ++i) {
        const auto id = static_cast<int32_t>(i + 1);
        users.logoIDs.push_back(menu::FindingScreen::kDefaultLogo);
        users.usernames.push_back(names[i]);
        users.ids.push_back(id);
        users.vip.push_back(1);
        players.push_back({names[i], id, 0, {60 + 200 * static_cast<int32_t>(i), 60}, "[]"});
    }
    finding->SetUpLobbyUsers(users);
    playground->SetupPlayers(players);
    h.Advance(1.0);
    std::vector<desktop::ScreenFinding> mine;
    for (auto& found : ScreenCheck::Run(fonts.get()))
        // The names are what is checked here; the pictures come from a catalogue this scene lacks.
        if (found.path.rfind(kFinding, 0) == 0 && found.problem.rfind("text ", 0) == 0)
            mine.push_back(std::move(found));
    EXPECT_TRUE(mine.empty()) << ScreenCheck::Describe(mine);
    EXPECT_EQ(playground->existingPlayers.size(), names.size()) << "every avatar is shown";
}

} // namespace
