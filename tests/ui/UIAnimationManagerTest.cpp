/*
 * Checks the component that runs named lists of animator calls when a screen opens, closes or
 * changes page. The fixture tests use recording animators that append to a shared list, so both
 * the choice of calls and their order can be compared. The layout tests build real animators from
 * JSON and look at alpha, scale and touch state over time. The last two separate errors found
 * while binding a screen from errors found while parsing its file.
 */
#include "ui/UIAnimationManager.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/AnimatorFixture.h"
#include "ui/StepAnimator.h"

#include <gtest/gtest.h>

using namespace morvik;
using engine::GameObject;
using engine::Handle;
using engine::LogLevel;
using ui::UIAnimationManager;

namespace {

struct ManagerFixture : ::testing::Test {
    test::Harness h;
    std::vector<std::string> calls;
    GameObject& screen = h.scene().CreateObject("screen");

    // Each call creates a new object with its own animator, even for a tag used before. They all
    // write to the same list, so entries such as "a.Open" show the order across animators.
    UIAnimationManager::Action Call(const char* tag, const char* method) {
        auto& animator = h.scene().CreateObject(tag).AddComponent<test::RecordingAnimator>();
        animator.calls = &calls;
        animator.tag = tag;
        return {Handle<ui::ScreenAnimator>(animator), method};
    }
};

TEST_F(ManagerFixture, ClosesOnceWhenCreatedThenRunsEachListInOrder) {
    auto& manager = screen.AddComponent<UIAnimationManager>();
    manager.close = {Call("a", "Close")};
    manager.open = {Call("a", "Open"), Call("b", "Open"), Call("c", "Show")};
    manager.extras = {{Call("b", "Page0")}, {}, {Call("c", "Page2"), Call("a", "Page2")}};
    manager.onOpened = {Call("c", "Opened")};
    // Adding the component and filling its lists runs nothing; the closing list waits for the
    // first step, which lets the lists be set after AddComponent.
    EXPECT_TRUE(calls.empty());
    // Three steps rather than one, to show that the start-up close does not repeat on later
    // frames.
    h.Step(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Close"}));

    calls.clear();
    manager.Open();
    manager.Extra(2);
    // Page 1 exists but is empty, so it adds nothing to the record. The same goes for OnClosed,
    // whose list was never filled.
    manager.Extra(1);
    manager.OnOpened();
    manager.OnClosed();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a.Open", "b.Open", "c.Show", "c.Page2", "a.Page2", "c.Opened"}));
}

TEST_F(ManagerFixture, EmptyListsAndPagesOutOfRangeRunNothing) {
    test::LogCapture log;
    auto& manager = screen.AddComponent<UIAnimationManager>();
    manager.extras = {{Call("a", "Page0")}};
    h.Step();
    manager.Open();
    manager.Close();
    manager.OnOpened();
    manager.OnClosed();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "empty lists are no error";

    // Page 1 is just past the single page at index 0; -1 checks the lower bound and 1000 a distant
    // index.
    for (int page : {1, -1, 1000}) {
        SCOPED_TRACE(page);
        manager.Extra(page);
        EXPECT_TRUE(log.Has(LogLevel::Error, "has no page " + std::to_string(page)));
    }
    EXPECT_TRUE(calls.empty());
}

// A target destroyed after binding is skipped; the rest of the list still runs.
TEST_F(ManagerFixture, ListSkipsAnimatorsThatAreGone) {
    auto& manager = screen.AddComponent<UIAnimationManager>();
    manager.open = {Call("a", "Open"), Call("b", "Open")};
    // The action already holds a handle to this animator, and the step lets the destruction take
    // effect before Open walks the list.
    GameObject::Destroy(h.scene().Find("a"));
    h.Step();
    manager.Open();
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Open"}));
}

constexpr std::string_view kNews = R"({"name": "news", "anchors": "stretch",
  "animator": {"type": "LTMenu_News", "duration": 1},
  "animations": {"open": [["LTMenu_News", "Open"]], "close": [["LTMenu_News", "Close"]]},
  "children": [{"name": "main", "anchors": "stretch", "group": {},
                "children": [{"name": "bg", "kind": "image", "size": [600, 400]}]}]})";

TEST(ScreenAnimationsFromLayout, ManagerFromTheFileClosesItsScreenAtStart) {
    test::Harness h(0.1);
    auto& tree = test::BuildAnimatedScreen(h, kNews);
    auto* main = tree.gameObject().Find("main")->GetComponent<engine::ui::CanvasGroup>();
    auto* bg = tree.gameObject().Find("main/bg")->GetComponent<engine::ui::RectTransform>();
    ASSERT_NE(tree.gameObject().GetComponent<UIAnimationManager>(), nullptr);
    // The closing list runs on its own at the start; 1.5 s covers its duration of 1 s.
    h.Advance(1.5);
    EXPECT_FLOAT_EQ(main->alpha(), 0);
    EXPECT_FALSE(main->interactable());
    EXPECT_FLOAT_EQ(bg->localScale().x, 0.75f);
}

// Fire and forget: an opening started half-way through a closing carries on from where the closing got.
TEST(ScreenAnimationsFromLayout, OpenDuringACloseStartsFromTheCurrentValues) {
    test::Harness h(0.1);
    auto& tree = test::BuildAnimatedScreen(h, kNews);
    auto& manager = *tree.gameObject().GetComponent<UIAnimationManager>();
    auto* main = tree.gameObject().Find("main")->GetComponent<engine::ui::CanvasGroup>();
    auto* bg = tree.gameObject().Find("main/bg")->GetComponent<engine::ui::RectTransform>();
    h.Step(6); // the start-up close is about half-way
    const float alphaMid = main->alpha();
    const float scaleMid = bg->localScale().x;
    // These bounds make sure the close really is in mid-flight, as otherwise the checks below
    // would say nothing about interrupting it.
    ASSERT_GT(alphaMid, 0.2f);
    ASSERT_LT(alphaMid, 0.8f);
    manager.Open();
    EXPECT_TRUE(main->interactable()) << "an opening takes touches at once";
    // One step is a tenth of the duration, so a value that jumped to either end would miss the
    // tolerances below.
    h.Step();
    // Both run: the close still pulls down while the open pushes up, neither jumping to an end.
    EXPECT_NEAR(main->alpha(), alphaMid, 0.15f);
    EXPECT_NEAR(bg->localScale().x, scaleMid, 0.05f);
    // The opening started last and so finishes last, which leaves its end values in place.
    h.Advance(2);
    EXPECT_FLOAT_EQ(main->alpha(), 1);
    EXPECT_FLOAT_EQ(bg->localScale().x, 1);
}

TEST(ScreenAnimationsFromLayout, BadBindingsAreBinderErrorsNamingTheNode) {
    struct Case {
        const char* name;
        std::string text;
        const char* error;
    };
    // The object is left unclosed on purpose: each case appends its remaining keys and the final
    // brace. main has a canvas group and bg has none, which the last case relies on.
    const std::string node = R"({"name": "s", "children": [{"name": "main", "group": {}}, {"name": "bg"}], )";
    const Case cases[] = {
        {"unknown type", node + R"("animator": {"type": "LTMenu_Nothing"}})",
         "no animator type \"LTMenu_Nothing\""},
        {"unknown method",
         node + R"("animator": {"type": "LTMenu_News"}, "animations": {"open": [["LTMenu_News", "Fly"]]}})",
         "LTMenu_News has no operation \"Fly\""},
        {"no such animator", node + R"("animations": {"close": [["LTMenu_News", "Close"]]}})",
         "no animator LTMenu_News on this node"},
        {"unknown setting", node + R"("animator": {"type": "LTMenu_News", "speed": 2}})",
         "\"speed\" is not a setting of LTMenu_News"},
        {"missing field", node + R"("animator": {"type": "LTMenu_Waiting", "fields": {"bg": "nowhere"}}})",
         "field \"bg\" names \"nowhere\""},
        {"show needs a group", node + R"("animator": {"type": "LTMenu_Waiting", "fields": {"main": "bg"}}})",
         "field \"main\" needs a canvas group"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Harness h;
        std::string errors;
        test::BuildAnimatedScreen(h, c.text, &errors);
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
        // The message must also lead with the file and node, so that a bad binding can be found in
        // the layout.
        EXPECT_NE(errors.find("test.json: node \"s\": "), std::string::npos) << errors;
    }
}

TEST(ScreenAnimationsFromLayout, MalformedListsAreFileErrors) {
    // The parser needs a theme, and the test must stop here without one because it is dereferenced
    // below.
    auto theme = engine::ui::Theme::LoadBuiltIn();
    ASSERT_TRUE(theme);
    // Unlike the bindings above, these are wrong in shape and must fail in Parse, before a screen
    // is built. For example, extras is a list of pages, each itself a list of calls, so a bare
    // call is one level short.
    const char* cases[] = {
        R"({"name": "s", "animations": {"open": ["LTMenu_News", "Open"]}})",
        R"({"name": "s", "animations": {"open": [["LTMenu_News"]]}})",
        R"({"name": "s", "animations": {"open": [["nowhere", "LTMenu_News", "Open"]]}})",
        R"({"name": "s", "animations": {"pages": []}})",
        R"({"name": "s", "animations": {"extras": [["LTMenu_News", "Open"]]}})",
        R"({"name": "s", "animator": {"duration": 1}})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        auto file = engine::ui::LayoutFile::Parse(text, "test.json", *theme);
        ASSERT_FALSE(file);
        EXPECT_NE(file.error().find("node \"s\""), std::string::npos) << file.error();
    }
}

} // namespace
