// The match chat as the program builds it, with lines of several modes and voice bubbles, passes the
// screen checks measured with the real font.
#include "desktop/lib/FontLibrary.h"
#include "desktop/lib/ScreenCheck.h"
#include "desktop/lib/TextHooks.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/CChatManager.h"
#include "net/IpPort.h"
#include "scenes/SceneRegistry.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

namespace {

using namespace morvik;
using desktop::ScreenCheck;

TEST(ChatScreenCheck, LinesOfSeveralModesAndVoiceBubblesPassTheScreenChecks) {
    auto file = desktop::FontLibrary::FindDefault();
    // This skip and the assertion on Open come before the first change to shared state, so neither
    // leaves anything to put back.
    if (!file)
        GTEST_SKIP() << "DejaVu Sans is missing: scripts/install-deps installs it";
    // Only the main face is required; the result of FindPersian is handed on unchecked.
    auto fonts = desktop::FontLibrary::Open(*file, desktop::FontLibrary::FindPersian());
    ASSERT_TRUE(fonts) << fonts.error();
    net::IpPort::ResetAll();
    // Half the width and height of the 1080x1920 that is put back at the end.
    engine::ui::Canvas::SetScreenSize({540, 960});
    desktop::TextHooks::InstallShaper();
    desktop::TextHooks::InstallMeasurer(**fonts);
    {
        // The inner block ends the harness before the text hooks are removed and the screen size
        // and IpPort are reset, so the scene does not outlive the settings it was built with.
        test::Harness h{0.0};
        scenes::RegisterScenes();
        engine::SceneManager::LoadScene(2);
        h.Step(2);
        auto* chat = game::CChatManager::ChatManager;
        ASSERT_NE(chat, nullptr);
        // Between them the lines cover text with a leading space, a line with neither text nor
        // sender, lines without a sender, a text in Latin letters only, and voice bubbles in two
        // modes.
        chat->AddMessege(" سلام به همه، امشب مافیا کیست؟", "علی", "NORMAL", "7");
        chat->AddMessege("", "", "DIED");
        chat->AddMessege("روز دوم آغاز شد", "", "SERVER");
        chat->AddMessege("رضا", "علی", "VOTE");
        chat->AddMessege("مریم", "", "JUDGED_GUILTY");
        chat->AddMessege("فقط بین ما", "سارا", "WHISPER", "9");
        chat->AddMessege(" :Emagix3", "علی", "NORMAL", "7");
        chat->AddVoiceMessage({"AAAA", "4", "NORMAL", "علی", "7", 1, 1});
        chat->AddVoiceMessage({"AAAA", "2", "DEAD", "رضا", "8", 1, 1});
        h.Step(2);
        auto findings = ScreenCheck::Run(fonts->get());
        EXPECT_TRUE(findings.empty()) << ScreenCheck::Describe(findings);
    }
    // Removed while fonts, which the measurer was installed with, is still alive.
    desktop::TextHooks::Remove();
    engine::ui::Canvas::SetScreenSize({1080, 1920});
    net::IpPort::ResetAll();
}

} // namespace
