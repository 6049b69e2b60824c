/*
 * Presses the back key on a menu shell in a bare scene and checks whether the application quits,
 * how often the quit notice shows and which navigation starts. Each table row gets a fresh
 * harness, sets the screen and the permission to go back by hand, then plays its presses in game
 * time. Only the main screen has the notice and its 3 s window; another screen goes back at once.
 */
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/ui/WidgetBuilders.h"
#include "menu/CMenuUIHandle.h"
#include "tests/support/Harness.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace morvik;
using menu::CMenuUIHandle;

namespace {

TEST(MenuShellBack, TheBackKeyOverScreens) {
    struct Case {
        const char* name;
        const char* phase;
        bool canBack;
        // Seconds between the first press and each later one.
        std::vector<double> laterPresses;
        bool quits;
        int notices;
        std::string button; // the navigation the key started, if any
    };
    const std::vector<Case> cases = {
        {"one press on main: only the notice", "main", true, {}, false, 1, ""},
        {"a second press within the window quits", "main", true, {2.5}, true, 1, ""},
        {"after the window only the notice again", "main", true, {3.5}, false, 2, ""},
        {"a third press after quitting changes nothing", "main", true, {1, 2}, true, 1, ""},
        {"another screen goes back", "settings", true, {}, false, 0, "settings_back"},
        {"blocked while a step runs", "main", false, {1, 2}, false, 0, ""},
        {"blocked on another screen too", "friend", false, {}, false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The quit flag belongs to the application, not to the harness, so a row that quits would
        // otherwise leak into the next one.
        engine::Application::ResetQuit();
        test::Harness h(0.25);
        engine::ui::AddEventSystem(h.scene());
        auto& menu = h.scene().CreateObject("Menu").AddComponent<CMenuUIHandle>();
        h.Step();
        menu.menuPhase = c.phase;
        menu.canBack = c.canBack;
        int notices = 0;
        auto press = [&] {
            test::PressBack(h);
            // The notice comes a frame after the press.
            h.Step();
            if (menu.lastBoard == CMenuUIHandle::kQuitNotice && menu.board00Running) {
                ++notices;
                // Cleared so that one notice counts once: with presses at 0 s and 1 s the board is
                // still up at the second, and the old text would be counted again.
                menu.lastBoard.clear();
            }
        };
        double at = 0;
        press();
        for (double later : c.laterPresses) {
            h.Advance(later - at);
            at = later;
            press();
        }
        EXPECT_EQ(engine::Application::isQuitting(), c.quits);
        EXPECT_EQ(notices, c.notices);
        EXPECT_EQ(menu.lastButton, c.button);
        h.Advance(4);
        EXPECT_FALSE(menu.wannaQuit) << "the window closes after its 3 s";
    }
    engine::Application::ResetQuit();
}

} // namespace
