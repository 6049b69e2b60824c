/*
 * Checks that a binder turns paths into components, objects and handles, and that a failed lookup
 * is held as an error until Finish hands it over or the binder's destructor logs it. The fixture
 * builds a small shop screen under the test canvas and steps the harness, then the tests make
 * their own short-lived binders over that tree. Paths given to a binder start below the layout's
 * root, while harness paths start at Canvas.
 */
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutTree.h"
#include "tests/engine/LayoutFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiBuild.h"

#include <gtest/gtest.h>

using namespace morvik;
using namespace morvik::engine;
using namespace morvik::engine::ui;

namespace {

constexpr std::string_view kShop = R"({"name": "Shop", "anchors": "stretch", "children": [
  {"name": "Header", "anchors": "stretchTop", "size": [0, 200], "children": [
    {"name": "txt_coins", "kind": "text", "text": "۱۲"},
    {"name": "butt_back", "kind": "button", "size": [120, 120], "pos": [400, 0]}
  ]}
]})";

class LayoutBinderTest : public test::UiTest {
protected:
    // Keeps a plain pointer to the tree that the builder returned by reference; the fixture does
    // not own it.
    LayoutBinderTest() : tree(&test::BuildTestLayout(kShop, canvasObject(), "screens/menu/shop.json")) {
        h.Step();
    }
    LayoutTree* tree = nullptr;
};

TEST_F(LayoutBinderTest, BindsComponentsObjectsAndHandlesByPath) {
    LayoutBinder binder(*tree);
    EXPECT_EQ(binder.Bind<Text>("Header/txt_coins"),
              h.Get("Canvas/Shop/Header/txt_coins").GetComponent<Text>());
    EXPECT_EQ(binder.Bind<GameObject>("Header"), &h.Get("Canvas/Shop/Header"));
    Handle<Button> back;
    binder.Bind(back, "Header/butt_back");
    ASSERT_TRUE(back);
    EXPECT_TRUE(binder.Finish());

    int clicks = 0;
    // The listener holds clicks by reference, so the counter has to be in scope when the click
    // arrives.
    back->onClick.AddListener(*back.Get(), [&] { ++clicks; });
    test::Click(h, "Canvas/Shop/Header/butt_back");
    EXPECT_EQ(clicks, 1) << "a button built from a file is clicked as a player would";
}

TEST_F(LayoutBinderTest, EveryBadPathIsAnErrorNamingTheFileAndThePath) {
    struct Case {
        const char* what;
        // Returns true if the lookup found something, so a correct failure is false.
        std::function<bool(LayoutBinder&)> bind;
        std::string message;
    };
    // The messages show where a lookup stops. For "Header/txt_coin" the parent is found and the
    // leaf is blamed, but for "Top/txt_coins" nothing matches below "Shop", so the whole remaining
    // path is reported.
    const std::vector<Case> cases = {
        {"renamed leaf", [](LayoutBinder& b) { return b.Bind<Text>("Header/txt_coin") != nullptr; },
         "Layout: screens/menu/shop.json: no node \"Shop/Header/txt_coin\" (\"Shop/Header\" has no child "
         "\"txt_coin\")"},
        {"renamed parent", [](LayoutBinder& b) { return b.Bind<GameObject>("Top/txt_coins") != nullptr; },
         "no node \"Shop/Top/txt_coins\" (\"Shop\" has no child \"Top/txt_coins\")"},
        {"wrong component", [](LayoutBinder& b) { return b.Bind<Image>("Header/txt_coins") != nullptr; },
         "Layout: screens/menu/shop.json: node \"Shop/Header/txt_coins\" has no Image"},
        {"row template missing", [](LayoutBinder& b) { return b.Pool("Header/row").size() == 1; },
         "no node \"Shop/Header/row\""},
    };
    for (const auto& c : cases) {
        // A fresh binder for each case keeps one case's error out of the next one's result.
        LayoutBinder binder(*tree);
        EXPECT_FALSE(c.bind(binder)) << c.what;
        EXPECT_FALSE(binder.ok()) << c.what;
        auto result = binder.Finish();
        ASSERT_FALSE(result) << c.what;
        EXPECT_NE(result.error().find(c.message), std::string::npos) << c.what << ": " << result.error();
    }
}

TEST_F(LayoutBinderTest, ErrorsNobodyTookAreLoggedWhenTheBinderGoes) {
    test::LogCapture log;
    {
        LayoutBinder binder(*tree);
        binder.Bind<Text>("Header/txt_gems");
        binder.Bind<Text>("Header/txt_coins");
        binder.Bind<Text>("Header/butt_back");
    }
    // Three binds give two errors: one path does not exist, one node is a button without a Text,
    // and the good bind between them adds nothing. The count is read after the inner scope because
    // the logging happens as the binder is destroyed.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Has(LogLevel::Error, "no node \"Shop/Header/txt_gems\""));
    EXPECT_TRUE(log.Has(LogLevel::Error, "node \"Shop/Header/butt_back\" has no Text"));

    {
        LayoutBinder binder(*tree);
        binder.Bind<Text>("Header/txt_gems");
        auto result = binder.Finish();
        EXPECT_EQ(
            result.error(),
            "Layout: screens/menu/shop.json: no node \"Shop/Header/txt_gems\" (\"Shop/Header\" has no child "
            "\"txt_gems\")");
    }
    // The capture still holds the two errors of the first block, so an unchanged count shows that
    // the second block logged nothing.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u) << "errors handed over by Finish are not logged again";
}

} // namespace
