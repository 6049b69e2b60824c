// The screen checks on the match scene's own screens (top bar, player list, chat with its lines, name
// panel, role reveal, judgement, boards, tips, a player's options, a line's report), each state as a
// player sees it, measured with the real font.
#include "desktop/lib/FontLibrary.h"
#include "desktop/lib/ScreenCheck.h"
#include "desktop/lib/TextHooks.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/CChatManager.h"
#include "game/CGameManager.h"
#include "game/CUIHandler.h"
#include "net/IpPort.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace morvik;
using desktop::ScreenCheck;

// Loads the match scene once, fills it with a full table and a chat, then opens each state in
// turn, measures it and closes it again. The states share the one scene, so what a state leaves
// behind is there for the next.
TEST(MatchScreenCheck, EveryMatchScreenStatePassesTheChecks) {
    // The checks measure real glyphs, so without the font the test is skipped and does not fail.
    auto file = desktop::FontLibrary::FindDefault();
    if (!file)
        GTEST_SKIP() << "DejaVu Sans is missing: scripts/install-deps installs it";
    auto fonts = desktop::FontLibrary::Open(*file, desktop::FontLibrary::FindPersian());
    ASSERT_TRUE(fonts) << fonts.error();
    net::IpPort::ResetAll();
    // The practice port: the scene opens no connection.
    net::IpPort::port = "8888885";
    // Has to be set before the scene loads, so that its canvas is laid out for this size from the
    // start.
    engine::ui::Canvas::SetScreenSize({540, 960});
    desktop::TextHooks::InstallShaper();
    // The measurer is given the font library itself, so `fonts` is declared outside the inner
    // block and lives until after the hooks are removed.
    desktop::TextHooks::InstallMeasurer(**fonts);
    {
        // The inner block ends the harness, and the scene with it, while the hooks and the
        // practice port are still in place.
        test::Harness h;
        scenes::RegisterScenes();
        engine::SceneManager::LoadScene(2);
        // The managers used below are reached through static pointers, so they are read only after
        // the scene has loaded and run a few frames.
        h.Step(3);
        auto& gm = *game::CGameManager::GameManager;
        auto& ui = *game::CUIHandler::UIHandler;
        const char* names[] = {"علی",  "سارا",  "رضا",  "مریم", "حسین", "زهرا",
                               "محمد", "فاطمه", "امیر", "نگار", "کیان", "یاس"};
        // Seats get the ids 100 to 111 in the order of the names. The chat lines below use the
        // same pairs, such as names[1] with "101".
        for (size_t i = 0; i < 12; ++i) {
            gm.id[i] = static_cast<int32_t>(100 + i);
            gm.names[i] = names[i];
            gm.isAlive[i] = true;
        }
        gm.seated = 12;
        ui.setupNames(gm.id, gm.names);
        ui.GPhase = 5;
        ui.HandleCountDown(5, 20);
        ui.VoteCounts(std::vector<int32_t>(12, 3));
        ui.HandleChecks("ALL_ON");
        // Every state below shows the chat with text lines and voice bubbles under the list's controls.
        auto& chat = *game::CChatManager::ChatManager;
        chat.AddMessege(" سلام به همه، امشب مافیا کیست؟", names[0], "NORMAL", "100");
        chat.AddMessege("روز دوم آغاز شد", "", "SERVER");
        chat.AddMessege("فقط بین ما", names[1], "WHISPER", "101");
        chat.AddVoiceMessage({"AAAA", "4", "NORMAL", names[0], "100", 1, 1});
        chat.AddVoiceMessage({"AAAA", "2", "DEAD", names[2], "102", 1, 1});

        // `close` has to undo `open` far enough for the next state to be measured without it.
        struct State {
            const char* name;
            std::function<void()> open;
            std::function<void()> close;
        };
        // The order matters. The board's close only lets 3.5 seconds pass, and the roles have no
        // close, so what they add stays for the states after them.
        const State states[] = {
            {"voting with the player list", [] {}, [] {}},
            {"chat raised", [&] { chat.ExpandToggle(); }, [&] { chat.ChatDown(); }},
            {"name panel",
             // No phase with the name panel has target checks.
             [&] {
                 ui.DeactivateAllChecks();
                 ui.SomeAnimationShit("SETNAME_COME");
                 ui.SNCT(30);
             },
             [&] { ui.SomeAnimationShit("SETNAME_GO"); }},
            {"role reveal",
             [&] {
                 ui.SomeAnimationShit("ROLLLE_COME");
                 // Gives the reveal two seconds to play before it is measured.
                 h.StepBy(2);
             },
             [&] {
                 ui.SomeAnimationShit("CLOUD_GO");
                 // Makes the same call as the setup, because the name panel's open turned the
                 // checks off and its close does not turn them on again.
                 ui.HandleChecks("ALL_ON");
             }},
            {"judgement", [&] { ui.HandleBillboard("JUDGE"); },
             [&] { ui.obj_Billboard.Get()->SetActive(false); }},
            {"board", [&] { ui.Board00Down("نقش جدید شما : کارآگاه"); }, [&] { h.StepBy(3.5); }},
            {"tip", [&] { ui.OpenTutorial(8); }, [&] { ui.CloseTutorial(); }},
            {"roles present",
             [&] {
                 ui.AddRole({"کارآگاه", "پزشک", "مافیا", "قاتل"});
             },
             [] {}},
            {"mayor's question", [&] { ui.RevealMayor(); }, [&] { ui.D_OnNo(); }},
            {"a player's options", [&] { ui.OpenPlayerOptions(1); }, [&] { ui.ClosePlayerOptions(); }},
            {"a line's report", [&] { ui.ReportThisMessage("فقط بین ما", "101"); },
             [&] { ui.CloseMessageReport(); }},
        };
        for (const auto& state : states) {
            SCOPED_TRACE(state.name);
            state.open();
            // Two frames let the opened state lay itself out before its boxes are measured.
            h.Step(2);
            auto findings = ScreenCheck::Run(fonts->get());
            // A finding does not stop the loop, so the state is still closed and the others are
            // checked in the same run.
            EXPECT_TRUE(findings.empty()) << ScreenCheck::Describe(findings);
            state.close();
            h.Step(2);
        }
    }
    // These settings belong to the process, so they are put back for the tests that follow.
    desktop::TextHooks::Remove();
    engine::ui::Canvas::SetScreenSize({1080, 1920});
    net::IpPort::ResetAll();
}

} // namespace
