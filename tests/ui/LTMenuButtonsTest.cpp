/*
 * Loads the menu's real buttons layout, opens and closes it through LTMenu_Buttons and checks when
 * each row starts to move, where it ends and when the callbacks fire. LTMenu_Buttons and
 * UIAnimationManager sit on the same object, and the manager reports its ends to a recording
 * animator. Expected times are multiples of eachDuration, which the fixture sets to a known value.
 * Each test starts from the closed state that SetUp leaves behind.
 */
#include "ui/LTMenu_Buttons.h"

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutFile.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/AnimatorFixture.h"
#include "ui/UIAnimationManager.h"

#include <gtest/gtest.h>

#include <map>

using namespace morvik;
using engine::GameObject;
using engine::Handle;
using engine::ui::CanvasGroup;
using engine::ui::RectTransform;
using ui::LTMenu_Buttons;
using ui::UIAnimationManager;

namespace {

constexpr double kFrame = 0.01;
// 40 frames of kFrame, so the smallest gap between two delays, 0.125 of this, is still 5 frames.
constexpr float kEach = 0.4f;

// The menu's own buttons file, at a known tween time, with a recorder hearing the manager's ends.
struct ButtonsFixture : ::testing::Test {
    test::Harness h{kFrame};
    std::vector<std::string> calls;
    engine::ui::LayoutTree* tree = nullptr;
    LTMenu_Buttons* buttons = nullptr;
    UIAnimationManager* manager = nullptr;

    void SetUp() override {
        auto file = engine::ui::LayoutFile::LoadBuiltIn("menu/buttons");
        ASSERT_TRUE(file) << file.error();
        auto& canvas = engine::ui::AddCanvas(h.scene(), "Canvas", 0, {1080, 1920});
        tree = *engine::ui::LayoutTree::Build(std::move(file).value(), canvas.gameObject());
        engine::ui::LayoutBinder binder(*tree);
        ui::AttachScreenAnimations(binder);
        manager = binder.Bind<UIAnimationManager>("anm_Butts");
        buttons = binder.Bind<LTMenu_Buttons>("anm_Butts");
        auto bound = binder.Finish();
        ASSERT_TRUE(bound) << bound.error();
        // No frame has run yet, so this duration and the callbacks below are in place before the
        // start-up close begins.
        buttons->eachDuration = kEach;
        auto& recorder = h.scene().CreateObject("recorder").AddComponent<test::RecordingAnimator>();
        recorder.calls = &calls;
        recorder.tag = "rec";
        // An entry pairs an animator with an operation name. The recorder accepts any name and
        // writes it down after its tag, here as "rec.Opened".
        manager->onOpened = {{Handle<ui::ScreenAnimator>(recorder), "Opened"}};
        manager->onClosed = {{Handle<ui::ScreenAnimator>(recorder), "Closed"}};
        // The manager's start-up close runs and ends.
        h.Advance(2 * kEach);
        // Drops what the start-up close recorded, so a test sees just the callbacks it causes
        // itself.
        calls.clear();
    }

    // The name must exist under anm_Butts/cg in the layout file, because the result of Find is
    // dereferenced at once.
    GameObject& Rect(const char* name) {
        return *tree->gameObject().Find(std::string("anm_Butts/cg/") + name);
    }
    float ScaleOf(const char* name) { return Rect(name).GetComponent<RectTransform>()->localScale().x; }
    CanvasGroup& Group() { return *tree->gameObject().Find("anm_Butts/cg")->GetComponent<CanvasGroup>(); }
};

TEST_F(ButtonsFixture, OpenStartsEachRowAfterItsDelay) {
    // In units of eachDuration.
    const std::map<std::string, float> delays = {
        {"l0", 0},        {"r0", 0},        {"l1", 0.5f},     {"r1", 0.5f}, {"l2", 1.0f},
        {"r2", 1.0f},     {"l3", 1.5f},     {"offGem", 1.5f}, {"r3", 1.5f}, {"play", 2.0f},
        {"shop", 1.125f}, {"notif", 1.25f}, {"ekip", 1.375f},
    };
    // Ties this table to the real one: a row added to kOpenDelays but not here fails at once
    // instead of going untested.
    ASSERT_EQ(delays.size(), LTMenu_Buttons::kOpenDelays.size());
    EXPECT_FLOAT_EQ(ScaleOf("play"), 0.6f) << "closed to the file's closeScale";
    buttons->Open();
    EXPECT_TRUE(Group().interactable()) << "the group takes touches at once";
    EXPECT_TRUE(Group().blocksRaycasts());
    std::map<std::string, double> started;
    // Notes for each row the first frame in which its scale has left the closed value. The small
    // margin keeps float noise from counting as a start.
    for (double t = 0; t < 4 * kEach; t += kFrame) {
        h.Step();
        for (const auto& [name, delay] : delays)
            if (!started.contains(name) && ScaleOf(name.c_str()) > 0.6f + 1e-4f)
                started[name] = t;
    }
    for (const auto& [name, delay] : delays) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(started.contains(name));
        // The tolerance is 0.025 s, half the 0.05 s between neighbouring delays such as notif (0.5
        // s) and ekip (0.55 s), so a row that took its neighbour's delay would fail.
        EXPECT_NEAR(started[name], delay * kEach, 2.5 * kFrame);
        EXPECT_FLOAT_EQ(ScaleOf(name.c_str()), 1);
        EXPECT_FLOAT_EQ(Rect(name.c_str()).GetComponent<CanvasGroup>()->alpha(), 1);
    }
    EXPECT_FLOAT_EQ(Group().alpha(), 1);
}

TEST_F(ButtonsFixture, OnOpenedOnceWhenEkipHasFadedIn) {
    buttons->Open();
    // ekip starts at 1.375 e and fades over e.
    h.Advance(2.3 * kEach);
    EXPECT_TRUE(calls.empty()) << "the later play button does not count; ekip's fade does";
    // Ekip's fade ends at 2.375 e, which is 0.95 s. The first wait stopped at 0.92 s and this one
    // stops at 1.0 s, while play, starting at 0.8 s, would need until 1.2 s for a tween of length
    // e.
    h.Advance(0.2 * kEach);
    EXPECT_EQ(calls, (std::vector<std::string>{"rec.Opened"}));
    h.Advance(3 * kEach);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ButtonsFixture, CloseShrinksFadesAndStopsTouchesAtOnce) {
    buttons->Open();
    // Lets the whole opening finish, so that the close starts from fully shown rows and the
    // opening's callback is already recorded and can be cleared.
    h.Advance(4 * kEach);
    calls.clear();
    buttons->Close();
    EXPECT_FALSE(Group().interactable());
    EXPECT_FALSE(Group().blocksRaycasts());
    h.Advance(1.2 * kEach);
    EXPECT_EQ(calls, (std::vector<std::string>{"rec.Closed"}));
    for (const char* name : {"l0", "r3", "offGem", "play", "ekip"}) {
        SCOPED_TRACE(name);
        EXPECT_FLOAT_EQ(ScaleOf(name), 0.6f);
        EXPECT_FLOAT_EQ(Rect(name).GetComponent<CanvasGroup>()->alpha(), 0);
    }
    EXPECT_FLOAT_EQ(Group().alpha(), 0);
}

TEST_F(ButtonsFixture, OpenThenCloseAtOnceFiresEachCallbackOnce) {
    buttons->Open();
    buttons->Close();
    h.Advance(5 * kEach);
    // The order of the two ends is not part of the rule, so the list is sorted before comparing.
    // What counts is that closing neither swallows the opening's callback nor doubles one.
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"rec.Closed", "rec.Opened"}));
}

TEST_F(ButtonsFixture, OperationsByName) {
    EXPECT_TRUE(buttons->Method("Open"));
    EXPECT_TRUE(buttons->Method("Close"));
    // Names are matched by exact case, and an unknown name gives an empty function, which converts
    // to false.
    EXPECT_FALSE(buttons->Method("open"));
    EXPECT_FALSE(buttons->Method("StartOpen"));
}

} // namespace
