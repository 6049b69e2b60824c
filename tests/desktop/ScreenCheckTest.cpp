// The screen checks on screens built here and on the loading scene, measured with the real font.
#include "desktop/lib/ScreenCheck.h"
#include "desktop/lib/FontLibrary.h"
#include "desktop/lib/ScriptRunner.h"
#include "desktop/lib/TextHooks.h"
#include "engine/Application.h"
#include "engine/Credentials.h"
#include "engine/DataFolder.h"
#include "engine/Prefs.h"
#include "engine/Screen.h"
#include "net/IpPort.h"
#include "scenes/SceneRegistry.h"
#include "startup/LoadingSettings.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiBuild.h"

#include <gtest/gtest.h>

namespace {

using namespace morvik;
using desktop::ScreenCheck;
using desktop::ScreenFinding;

// Returns null both when no default font is found and when opening it fails, so a caller needs
// only one check before it skips.
std::unique_ptr<desktop::FontLibrary> OpenFonts() {
    auto file = desktop::FontLibrary::FindDefault();
    if (!file)
        return nullptr;
    // The faces the program draws with, the Persian one too when it is installed.
    auto fonts = desktop::FontLibrary::Open(*file, desktop::FontLibrary::FindPersian());
    // The font library sits in a result; moving it out hands its ownership to the caller.
    return fonts ? std::move(fonts).value() : nullptr;
}

class ScreenCheckFixture : public test::UiTest {
protected:
    // The measurer is given a reference to the library in `fonts`, so the fonts are opened first
    // and the hooks installed only once they exist. A skip here leaves no hooks installed.
    void SetUp() override {
        fonts = OpenFonts();
        if (!fonts)
            GTEST_SKIP() << "DejaVu Sans is missing: scripts/install-deps installs it";
        desktop::TextHooks::InstallShaper();
        desktop::TextHooks::InstallMeasurer(*fonts);
    }
    // GoogleTest calls this after a skipped SetUp as well, so it must also work when no hooks were
    // installed. The hooks go while `fonts` is still alive, since the member is destroyed only
    // with the fixture.
    void TearDown() override {
        desktop::TextHooks::Remove();
        // Undoes the size and the safe area that the notch test sets, which would otherwise reach
        // later tests.
        engine::Screen::Reset();
    }

    // Steps a frame before checking, so a change a test has just made to a rect or a flag is taken
    // up first. The paths keep the order of the findings, and the tests compare that order too.
    std::vector<std::string> Paths() {
        h.Step();
        std::vector<std::string> paths;
        for (const ScreenFinding& finding : ScreenCheck::Run(fonts.get()))
            paths.push_back(finding.path);
        return paths;
    }

    std::unique_ptr<desktop::FontLibrary> fonts;
};

TEST_F(ScreenCheckFixture, FindsATextTooLongForItsRectAndAButtonCoveredByAnother) {
    test::AddText(canvasObject(), "txt_long", "This label is far too long for its little rect", {200, 60})
        .SetFontSize(40);
    test::AddText(canvasObject(), "txt_short", "OK", {300, 60}).SetFontSize(40);
    // The same 200x60 rect as txt_long, but best fit may go down from 40 to 8, so the text gets
    // small enough and must give no finding.
    auto& fitted = test::AddText(canvasObject(), "txt_fitted", "Best fit shrinks this one", {200, 60});
    fitted.SetBestFit(true);
    fitted.SetBestFitRange(8, 40);
    auto& persian = test::AddText(canvasObject(), "txt_persian", "تلاش مجدد", {420, 130});
    persian.SetRtl(true);
    persian.SetFontSize(44);

    // The button spans 300x120 and img_cover 400x200 around the same centre, so the image reaches
    // 50 pixels past it at the sides and 40 above and below. Its alpha of 0 does not matter: an
    // invisible image still takes the pointer.
    test::AddButton(canvasObject(), "butt_hidden", {300, 120}, {0, 300});
    test::AddImage(canvasObject(), "img_cover", {400, 200}, {0, 300}).SetColor({0, 0, 0, 0});
    auto& open = test::AddButton(canvasObject(), "butt_open", {300, 120}, {0, -300});
    // The label fills the whole button, yet it must not count as covering it, because it is the
    // button's own child.
    test::AddText(open.gameObject(), "txt_open", "Open", {300, 120});
    // Spans x from -200 to -100 while butt_open starts at -150, so it overlaps only the left 50 of
    // the button's 300 pixels. Such a partial overlap must give no finding.
    test::AddImage(canvasObject(), "img_corner", {100, 100}, {-150, -300});

    h.Step();
    auto findings = ScreenCheck::Run(fonts.get());
    // Stops the test on a wrong count, since the lines below index both findings.
    ASSERT_EQ(findings.size(), 2u) << ScreenCheck::Describe(findings);
    EXPECT_EQ(findings[0].path, "Canvas/txt_long");
    EXPECT_NE(findings[0].problem.find("its rect is 200x60"), std::string::npos) << findings[0].problem;
    EXPECT_EQ(findings[1],
              (ScreenFinding{"Canvas/butt_hidden", R"(clickable but covered by "Canvas/img_cover")"}));

    // Behind a panel that lets the pointer through, the button is no longer covered.
    h.Get("Canvas/img_cover").GetComponent<engine::ui::Image>()->SetRaycastTarget(false);
    EXPECT_EQ(Paths(), std::vector<std::string>{"Canvas/txt_long"});

    // Behind a backdrop over the whole screen it is shut out on purpose; one a pixel short covers it.
    auto& backdrop = test::AddImage(canvasObject(), "img_backdrop", {0, 0}, {0, 0});
    backdrop.rectTransform().Stretch();
    EXPECT_EQ(Paths(), std::vector<std::string>{"Canvas/txt_long"});
    // On a stretched rect the size delta is added to the parent's size, so -2 takes two pixels off
    // the height in total. That is enough to make the image an ordinary cover, and as it was added
    // last it shuts out both buttons. The finding for txt_long stays, because a text's fit does
    // not depend on what lies over it.
    backdrop.rectTransform().SetSizeDelta({0, -2});
    EXPECT_EQ(Paths(),
              (std::vector<std::string>{"Canvas/txt_long", "Canvas/butt_hidden", "Canvas/butt_open"}));
}

TEST_F(ScreenCheckFixture, FindsAButtonReachingOutsideTheSafeArea) {
    // A notch takes the top 200 pixels; the safe area counts y up from the bottom.
    engine::Screen::SetSize(1080, 1920);
    engine::Screen::SetSafeArea({0, 0, 1080, 1720});
    // Measured from the bottom, the centre is at 960 + 850 = 1810 and the top edge at 1870, past
    // the limit of 1720.
    test::AddButton(canvasObject(), "butt_top", {300, 120}, {0, 850});
    // The top edge is at 960 + 700 + 60 = 1720, exactly on the limit, so touching the edge still
    // counts as inside.
    test::AddButton(canvasObject(), "butt_low", {300, 120}, {0, 700});
    h.Step();
    auto findings = ScreenCheck::Run(fonts.get());
    ASSERT_EQ(findings.size(), 1u) << ScreenCheck::Describe(findings);
    EXPECT_EQ(findings[0].path, "Canvas/butt_top");
    // The problem text counts y down from the top: 1920 - 1720 = 200, hence "at 0,200".
    EXPECT_NE(findings[0].problem.find("reaches outside the safe area 1080x1720 at 0,200"), std::string::npos)
        << findings[0].problem;
}

TEST_F(ScreenCheckFixture, AScreenshotStepWritesThePictureThenFailsOnAFinding) {
    test::AddText(canvasObject(), "txt_long", "This label is far too long for its little rect", {200, 60})
        .SetFontSize(40);
    // The runner below is advanced without a frame in between, so the text has to be laid out
    // beforehand.
    h.Step();
    bool written = false;
    desktop::ScriptServices services;
    // Stands in for the drawing and reports success, so the failure of the step can only come from
    // the check that follows it.
    services.screenshot = [&](const std::filesystem::path&) -> Result<void> {
        written = true;
        return {};
    };
    services.metrics = fonts.get();
    auto steps = desktop::ParseScript(R"([{"screenshot": "long.png"}])");
    ASSERT_TRUE(steps);
    desktop::ScriptRunner runner(std::move(steps).value(), services);
    EXPECT_EQ(runner.Advance(), desktop::ScriptRunner::State::Failed);
    EXPECT_TRUE(written);
    // Searching backwards from position 0 can match only at the very start, so this demands that
    // the message begins with the text.
    EXPECT_EQ(runner.failure().rfind("script step 1 (screenshot): long.png: the screen check found 1 fault: "
                                     "Canvas/txt_long: text \"This label",
                                     0),
              0u)
        << runner.failure();
}

TEST_F(ScreenCheckFixture, ATextAllowedToOverflowPassesAndANamedSpriteThatDidNotLoadIsFound) {
    auto& free =
        test::AddText(canvasObject(), "txt_free", "This label may run past its little rect", {200, 60});
    free.SetFontSize(40);
    free.SetAllowOverflow(true);
    auto& missing = test::AddImage(canvasObject(), "img_missing", {100, 100}, {0, 400});
    // Naming a sprite that cannot be loaded is what makes the finding; the images in the other
    // tests are added without this line and are not reported for it.
    missing.spriteName = "Art/UI/no_such_picture";
    EXPECT_EQ(Paths(), std::vector<std::string>{"Canvas/img_missing"});
}

// The loading scene as a player without internet sees it: the message and the try-again button.
TEST(ScreenCheckLoadingScene, PassesOnTheLoadingScene) {
    auto fonts = OpenFonts();
    if (!fonts)
        GTEST_SKIP() << "DejaVu Sans is missing: scripts/install-deps installs it";
    // Declared ahead of everything that uses the folder, so it is removed last, after the
    // preferences in it have been closed.
    test::TempDir dir;
    net::IpPort::ResetAll();
    engine::DataFolder::SetRoot(dir.path());
    ASSERT_TRUE(engine::Prefs::Open(dir / "prefs.sqlite"));
    engine::Credentials::Reset(platform::CredentialStore::Backend::File);
    engine::Application::SetReachabilityProbe([] { return engine::NetworkReachability::NotReachable; });
    startup::LoadingSettings::Current() = startup::LoadingSettings{};
    engine::ui::Canvas::SetScreenSize({540, 960});
    desktop::TextHooks::InstallShaper();
    desktop::TextHooks::InstallMeasurer(*fonts);
    {
        // The inner block ends the harness, and the scene with it, before the hooks, the screen
        // size and the preferences are taken away.
        test::Harness h;
        scenes::RegisterScenes();
        engine::SceneManager::LoadScene(0);
        h.Step(3);
        // Makes sure the offline state is really on screen; without this an empty list of findings
        // could come from a scene that had not got that far.
        ASSERT_TRUE(test::IsShown(h, "Canvas/obj_tryAgain"));
        ASSERT_FALSE(h.Get("Canvas/txt_log").GetComponent<engine::ui::Text>()->text().empty());
        auto findings = ScreenCheck::Run(fonts.get());
        EXPECT_TRUE(findings.empty()) << ScreenCheck::Describe(findings);
    }
    desktop::TextHooks::Remove();
    engine::ui::Canvas::SetScreenSize({1080, 1920});
    engine::Application::SetReachabilityProbe({});
    engine::Prefs::Close();
    engine::Credentials::Reset();
    net::IpPort::ResetAll();
}

} // namespace
