/*
 * Checks the layout files of the screens against the bindings that the scenes register for them.
 * The tests load a layout, build it into the scene of a test harness and let a binding look up its
 * nodes through a LayoutBinder, whose Finish() then tells whether all went well. One test edits a
 * temporary copy of the loading layout to see the error a renamed node gives, and the last
 * compares the built loading screen with a table of sizes, places, colours and texts.
 */
#include "engine/Resources.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutTree.h"
#include "engine/ui/WidgetBuilders.h"
#include "scenes/LoadingWidgets.h"
#include "scenes/ScreenBindings.h"
#include "tests/support/Harness.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

using namespace morvik;
using namespace morvik::engine::ui;
using engine::GameObject;
using engine::Resources;

namespace {

// Every layout file under resources/screens/, by screen name ("loading/loading").
std::vector<std::string> LayoutScreens() {
    // Names are taken relative to this folder, without extension and with forward slashes on every
    // platform, so that they compare equal to the names in the bindings.
    const auto folder = Resources::Root() / LayoutFile::kFolder;
    std::vector<std::string> screens;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        auto relative = std::filesystem::relative(entry.path(), folder);
        // Only the theme.json at the top of the folder is left out; the comparison is on the whole
        // relative path, so one in a subfolder would count as a screen.
        if (entry.is_regular_file() && relative.extension() == ".json" && relative != "theme.json")
            screens.push_back(relative.replace_extension().generic_string());
    }
    // Directory iteration has no set order; sorting makes failures come in the same order on each
    // run.
    std::sort(screens.begin(), screens.end());
    return screens;
}

// A canvas file as a root of the scene, any other under a fresh canvas.
LayoutTree& BuildInScene(LayoutFile file, engine::Scene& scene) {
    // The kind has to be read before the file is moved into Build.
    if (file.root().kind == NodeKind::Canvas)
        return LayoutTree::Build(std::move(file), scene);
    auto& canvas = AddCanvas(scene, "Canvas", 0, {1080, 1920});
    return **LayoutTree::Build(std::move(file), canvas.gameObject());
}

// Within the half step of an 8-bit channel that a theme's hexadecimal colours round to.
bool SameColour(Color a, Color b) {
    // The limit is about 0.00196. An alpha of 0.92 is 234.6 steps, stored as 235, and so comes
    // back 0.4 of a step off, which still passes.
    auto near = [](float x, float y) { return std::abs(x - y) <= 0.5f / 255; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

// Gives a pointer into the list itself, not a copy, so it relies on that list outliving the call.
const scenes::ScreenBinding* BindingOf(std::string_view screen) {
    for (const auto& binding : scenes::ScreenBindings())
        if (binding.screen == screen)
            return &binding;
    return nullptr;
}

// Works in both directions: each file needs a binding that finds its nodes, and each binding needs
// a file.
TEST(ScreenLayouts, EveryLayoutFileLoadsAndBindsItsController) {
    const auto screens = LayoutScreens();
    // With no screens found, the loop below would check nothing and still pass.
    ASSERT_FALSE(screens.empty());
    for (const auto& screen : screens) {
        const auto* binding = BindingOf(screen);
        // Only an EXPECT, so a file without bindings is still loaded below and a fault in its
        // contents is reported as well.
        EXPECT_NE(binding, nullptr) << "screens/" << screen
                                    << ".json has no bindings in scenes/ScreenBindings";
        auto file = LayoutFile::LoadBuiltIn(screen);
        ASSERT_TRUE(file) << file.error();
        if (!binding)
            continue;
        // A new harness for each screen keeps the nodes of one layout out of the scene of the
        // next.
        test::Harness h;
        LayoutBinder binder(BuildInScene(std::move(file).value(), h.scene()));
        binding->bind(binder);
        auto bound = binder.Finish();
        EXPECT_TRUE(bound) << bound.error();
    }
    for (const auto& binding : scenes::ScreenBindings())
        EXPECT_NE(std::find(screens.begin(), screens.end(), binding.screen), screens.end())
            << "bindings for a missing file: screens/" << binding.screen << ".json";
}

TEST(ScreenLayouts, ARenamedNodeFailsNamingTheFileAndThePath) {
    auto text = Resources::LoadText("screens/loading/loading.json");
    ASSERT_TRUE(text);
    // Must match the layout's text to the character, spacing included; the ASSERT_NE below stops
    // the test if the file is written differently.
    const std::string original = R"("name": "txt_log")";
    auto at = text->find(original);
    ASSERT_NE(at, std::string::npos);
    // The text stays valid JSON, so loading still succeeds and the failure comes from the binding
    // alone.
    text->replace(at, original.size(), R"("name": "txt_status")");
    test::TempDir dir;
    const auto path = dir.Write("loading.json", *text);
    auto theme = Theme::LoadBuiltIn();
    ASSERT_TRUE(theme) << theme.error();
    auto file = LayoutFile::LoadPath(path, *theme);
    ASSERT_TRUE(file) << file.error();

    test::Harness h;
    LayoutBinder binder(BuildInScene(std::move(file).value(), h.scene()));
    BindingOf(scenes::kLoadingScreen)->bind(binder);
    auto bound = binder.Finish();
    ASSERT_FALSE(bound);
    // The message names the temporary copy that was loaded, then the full path sought, then the
    // parent where the search ended.
    EXPECT_EQ(bound.error(), "Layout: " + path.string() +
                                 ": no node \"Canvas/txt_log\" (\"Canvas\" has no child \"txt_log\")");
}

// The loading screen as it was drawn before it moved to its layout file.
TEST(ScreenLayouts, TheLoadingScreenKeepsItsLook) {
    // An empty colour or text means that it isn't compared. The active flag is the object's own,
    // so a button inside a hidden panel is still listed as active.
    struct Look {
        std::string_view path;
        Vector2 size;
        Vector2 position;
        std::optional<Color> colour;
        bool active = true;
        std::optional<std::string_view> text = std::nullopt;
    };
    constexpr Color kBar{0.95f, 0.75f, 0.2f, 1};
    constexpr Color kTrack{0.2f, 0.2f, 0.25f, 1};
    constexpr Color kButton{0.55f, 0.12f, 0.12f, 1};
    constexpr Color kPanel{0.1f, 0.1f, 0.14f, 0.92f};
    const std::vector<Look> looks = {
        {"img_Background", {1080, 1920}, {}, Color{0.05f, 0.05f, 0.08f, 1}},
        {"img_Loading_back", {800, 40}, {0, -500}, kTrack},
        {"img_Loading_back/img_Loading", {800, 40}, {}, kBar},
        {"txt_log", {1000, 200}, {0, -620}, Color{1, 1, 1, 1}, true, ""},
        {"obj_Loading", {120, 120}, {0, -350}, kBar},
        {"obj_tryAgain", {420, 130}, {0, -350}, kButton, false},
        {"obj_tryAgain/txt_tryAgain", {420, 130}, {}, std::nullopt, true, "تلاش مجدد"},
        {"obj_Update", {900, 500}, {0, 100}, kPanel, false},
        {"obj_Update/butt_update", {420, 130}, {0, -150}, kButton},
        {"obj_Update/butt_update/txt_update", {420, 130}, {}, std::nullopt, true, "دریافت نسخه جدید"},
        {"obj_Downloader", {900, 260}, {0, 200}, kPanel, false},
        {"obj_Downloader/txt_Downloader", {800, 100}, {0, 50}, std::nullopt, true, "در حال دریافت فایل..."},
        {"obj_Downloader/img_DownloaderBar_back", {760, 30}, {0, -60}, kTrack},
        {"obj_Downloader/img_DownloaderBar_back/img_DownloaderBar", {760, 30}, {}, kBar},
    };
    auto file = LayoutFile::LoadBuiltIn(scenes::kLoadingScreen);
    ASSERT_TRUE(file) << file.error();
    test::Harness h;
    GameObject& root = BuildInScene(std::move(file).value(), h.scene()).gameObject();
    for (const auto& look : looks) {
        GameObject* object = root.Find(look.path);
        ASSERT_NE(object, nullptr) << look.path;
        auto* rect = object->GetComponent<RectTransform>();
        EXPECT_EQ(rect->sizeDelta(), look.size) << look.path;
        EXPECT_EQ(rect->anchoredPosition(), look.position) << look.path;
        EXPECT_EQ(object->activeSelf(), look.active) << look.path;
        // Asked for by base class, so that one check covers pictures and texts alike.
        auto* graphic = object->GetComponent<Graphic>();
        ASSERT_NE(graphic, nullptr) << look.path;
        if (look.colour) {
            EXPECT_TRUE(SameColour(graphic->color(), *look.colour)) << look.path;
        }
        // A row with a text also stands for the common style: size 44, centred and right to left.
        if (look.text) {
            auto* text = object->GetComponent<Text>();
            ASSERT_NE(text, nullptr) << look.path;
            EXPECT_EQ(text->text(), *look.text) << look.path;
            EXPECT_EQ(text->fontSize(), 44) << look.path;
            EXPECT_EQ(text->alignment(), Alignment::MiddleCenter) << look.path;
            EXPECT_TRUE(text->rtl()) << look.path;
        }
    }
    // The bar is as large as its track, 800 by 40, so progress shows through the fill amount and
    // not the width; it has to start at 0.
    auto* bar = root.Find("img_Loading_back/img_Loading")->GetComponent<Image>();
    EXPECT_EQ(bar->type(), ImageType::Filled);
    EXPECT_EQ(bar->fillMethod(), FillMethod::Horizontal);
    EXPECT_EQ(bar->fillAmount(), 0);
    EXPECT_EQ(root.Find("obj_Loading")->GetComponent<Image>()->spriteName, "Art/UI/spinner");
    EXPECT_NE(root.Find("SafeArea"), nullptr);
}

} // namespace
