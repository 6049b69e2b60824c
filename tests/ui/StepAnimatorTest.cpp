/*
 * Runs table-driven menu animators against screens built from JSON. One test generates a fitting
 * screen for each row of the table and runs its operations, another pins names and operation
 * order, and the last follows a single animator through its timing in detail. Screens go through
 * BuildAnimatedScreen, and the harness must step before the effects of creation can be read.
 */
#include "ui/StepAnimator.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/AnimatorFixture.h"
#include "ui/MenuAnimatorKinds.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>

using namespace morvik;
using engine::GameObject;
using engine::LogLevel;
using engine::ui::CanvasGroup;
using engine::ui::RectTransform;

namespace {

// A screen for one row of the table: every field it names as an image with a canvas group.
std::string ScreenFor(const ui::StepAnimatorKind& kind, float d) {
    // A set, because several steps may name the same field and a second node of that name would
    // make the lookup ambiguous.
    std::set<std::string> fields;
    bool sizes = false;
    // Collects what one step needs from the screen: its field, and whether it reads the size list.
    auto take = [&](const ui::AnimatorStep& step) {
        fields.insert(std::string(step.field));
        sizes |= step.op == ui::StepOp::SizeSetting;
    };
    for (const auto& operation : kind.operations)
        for (const auto& step : operation.steps)
            take(step);
    for (const auto& step : kind.onCreate)
        take(step);
    // The key that holds the duration differs between kinds, so it comes from the row itself.
    nlohmann::json animator = {{"type", kind.name}, {std::string(kind.timeKey), d}};
    // A setting the animator does not know is a binding error, so sizes are written only for kinds
    // with a step that uses them.
    if (sizes)
        animator["size"] = {{100, 50}, {300, 150}};
    nlohmann::json children = nlohmann::json::array();
    for (const auto& field : fields)
        children.push_back(
            {{"name", field}, {"kind", "image"}, {"size", {200, 100}}, {"group", nlohmann::json::object()}});
    return nlohmann::json{
        {"name", "s"}, {"anchors", "stretch"}, {"animator", animator}, {"children", children}}
        .dump();
}

// Every row binds to a screen with its fields and runs each operation without a complaint.
TEST(MenuAnimatorKinds, EveryRowBindsAndRunsEachOperation) {
    // Guards against a short or empty table, with which the loop below would pass while checking
    // little or nothing.
    ASSERT_GE(ui::MenuAnimatorKinds().size(), 25u);
    for (const auto& kind : ui::MenuAnimatorKinds()) {
        SCOPED_TRACE(kind.name);
        // Each kind gets its own harness and log, so a complaint cannot be blamed on a row tested
        // earlier.
        test::Harness h(0.05);
        test::LogCapture log;
        auto& tree = test::BuildAnimatedScreen(h, ScreenFor(kind, 0.2f));
        auto* animator = tree.gameObject().GetComponent<ui::StepAnimator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->Name(), kind.name);
        h.Step();
        for (const auto& operation : kind.operations) {
            SCOPED_TRACE(operation.name);
            auto method = animator->Method(operation.name);
            ASSERT_TRUE(method);
            method();
            // With a duration of 0.2 s, waiting 1.5 s gives delayed and longer steps time to play
            // before the next operation starts.
            h.Advance(1.5);
        }
        EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0u);
    }
}

TEST(MenuAnimatorKinds, NamesAreUniqueAndPagesKeepTheirOrder) {
    std::set<std::string_view> names;
    // insert reports false for a name already in the set, which is how a duplicate shows up.
    for (const auto& kind : ui::MenuAnimatorKinds())
        EXPECT_TRUE(names.insert(kind.name).second) << kind.name;
    // The callers' page numbers: the extras follow Open and Close in this order.
    struct Pages {
        const char* kind;
        std::vector<std::string_view> operations;
    };
    // Whole lists are compared, so adding, renaming or moving an operation in one of these kinds
    // fails here and points to callers that use its position.
    const Pages cases[] = {
        {"LTMenu_ClansMenu", {"Open", "Close", "S2", "S3", "S4"}},
        {"LTMenu_Shop", {"Open", "Close", "VipFeatures", "VipSection", "Bundles", "ShopSection"}},
        {"LTMenu_Guide", {"Open", "Close", "List", "Role", "Rule"}},
        {"LTMenu_StartB", {"state_0", "state_1", "state_2", "state_3"}},
        {"LTMenu_Play_v3", {"Open", "Close", "Description", "Roles", "Party", "AddFriend"}},
        {"LTMenu_PlayLobby", {"Open", "Close", "Lobby", "AddFriend"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto* kind = ui::FindMenuAnimatorKind(c.kind);
        ASSERT_NE(kind, nullptr);
        std::vector<std::string_view> operations;
        for (const auto& operation : kind->operations)
            operations.push_back(operation.name);
        EXPECT_EQ(operations, c.operations);
    }
    EXPECT_EQ(ui::FindMenuAnimatorKind("LTMenu_Nothing"), nullptr);
}

constexpr std::string_view kStartA = R"({"name": "a", "anchors": "stretch",
  "animator": {"type": "LTMenu_StartA", "duration": 0.5},
  "children": [{"name": "main", "anchors": "stretch", "group": {}, "children": [
    {"name": "cv_1", "kind": "image", "size": [400, 100], "group": {}},
    {"name": "cv_2", "kind": "image", "size": [400, 100], "group": {"alpha": 0}}]}]})";

// Created: cv_1 small and low at once, main fading out. state_1: cv_2 takes touches at once but shows
// only a second later, when both rows slide to their places.
TEST(StepAnimator, StartSectionASetsUpWhenCreatedAndShowsItsSecondRowAfterASecond) {
    test::Harness h(0.02);
    auto& tree = test::BuildAnimatedScreen(h, kStartA);
    auto& animator = *tree.gameObject().GetComponent<ui::StepAnimator>();
    auto rect = [&](const char* path) { return tree.gameObject().Find(path)->GetComponent<RectTransform>(); };
    auto group = [&](const char* path) { return tree.gameObject().Find(path)->GetComponent<CanvasGroup>(); };
    // The setup steps take effect with this first step; the checks after it read their immediate
    // part.
    h.Step();
    EXPECT_FLOAT_EQ(rect("main/cv_1")->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(rect("main/cv_2")->anchoredPosition().y, -80);
    EXPECT_FALSE(group("main")->interactable());
    // 0.6 s outlasts the 0.5 s duration, so the fade of main has finished.
    h.Advance(0.6);
    EXPECT_FLOAT_EQ(group("main")->alpha(), 0);

    animator.Run("state_1");
    EXPECT_TRUE(group("main/cv_2")->interactable());
    // The clock now stands 0.9 s after state_1: cv_2 still waits out its second, while main has
    // completed its 0.5 s fade in.
    h.Advance(0.9);
    EXPECT_FLOAT_EQ(group("main/cv_2")->alpha(), 0);
    EXPECT_FLOAT_EQ(rect("main/cv_2")->anchoredPosition().y, -80);
    EXPECT_FLOAT_EQ(group("main")->alpha(), 1);
    // The scale goes from 0.5 to 1 over twice the 0.5 s duration, so after 0.9 s it has covered
    // nine tenths and stands at 0.95.
    EXPECT_FLOAT_EQ(rect("main/cv_1")->localScale().x, 0.5f + 0.5f * 0.9f) << "scale runs over 2 d";
    // 1.6 s after state_1 the one-second wait and the 0.5 s move that follows it are both over.
    h.Advance(0.7);
    EXPECT_FLOAT_EQ(group("main/cv_2")->alpha(), 1);
    EXPECT_FLOAT_EQ(rect("main/cv_1")->anchoredPosition().y, 81);
    EXPECT_FLOAT_EQ(rect("main/cv_2")->anchoredPosition().y, 34);
    // Run answers false for an operation its kind lacks, even though another kind, LTMenu_StartB,
    // has one of that name.
    EXPECT_FALSE(animator.Run("state_3")) << "section A has no fourth state";
}

} // namespace
