/*
 * Plays two looping menu animations on a stepped test clock and compares the strips' local x with
 * the positions expected at chosen moments. Each fixture builds its objects in member initialisers
 * and wires up the loop component in SetUp; the tests then advance the harness and read positions
 * back. Expected values come from constant-speed legs, so a sample is start plus speed times
 * elapsed time, with a tolerance for frame rounding.
 */
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Harness.h"
#include "ui/LTMenu_Buttons_OffLoop.h"
#include "ui/LTMenu_HorizontalLoadingLoop.h"
#include "ui/LocalPosition.h"

#include <gtest/gtest.h>

using namespace morvik;
using engine::GameObject;
using engine::Handle;
using engine::ui::CanvasGroup;
using engine::ui::RectTransform;

namespace {

// Four of these frames fit into the 0.02 s margin kept on either side of a jump, which leaves room
// for frame rounding.
constexpr double kFrame = 0.005;

GameObject& AddRect(GameObject& parent, const char* name) {
    GameObject& child = parent.AddChild(name);
    child.AddComponent<RectTransform>();
    return child;
}

GameObject& RectObject(engine::Scene& scene, const char* name) {
    GameObject& object = scene.CreateObject(name);
    object.AddComponent<RectTransform>();
    return object;
}

float LocalXOf(GameObject& object) {
    return ui::LocalPosition::X(*object.GetComponent<RectTransform>());
}

// Members are built in declaration order, so the harness has to come first and badge before the
// strips added under it.
struct OffLoopFixture : ::testing::Test {
    test::Harness h{kFrame};
    GameObject& badge = RectObject(h.scene(), "badge");
    GameObject& r1 = AddRect(badge, "r1");
    GameObject& r2 = AddRect(badge, "r2");
    GameObject& cg = AddRect(badge, "cg");
    ui::LTMenu_Buttons_OffLoop& loop = badge.AddComponent<ui::LTMenu_Buttons_OffLoop>();

    void SetUp() override {
        cg.AddComponent<CanvasGroup>();
        loop.r1 = Handle<GameObject>(r1);
        loop.r2 = Handle<GameObject>(r2);
        loop.cg = Handle<GameObject>(cg);
        h.Step(); // the loop starts
    }
    // Clock time since the loop started.
    void AdvanceTo(double& now, double t) {
        // Advance takes a span, not a moment: going from 1.25 to 2.48 advances 1.23 s. Callers
        // must therefore pass rising times.
        h.Advance(t - now);
        now = t;
    }
};

// Either side of each jump: just before, the strips are where the leg took them; just after, where the
// next leg starts. A cycle later, the same.
TEST_F(OffLoopFixture, StripsFollowTheirLegsAndJumpBetweenThem) {
    EXPECT_NEAR(LocalXOf(r1), 22, 1);
    EXPECT_NEAR(LocalXOf(r2), -60, 1);
    struct Sample {
        double at;
        float r1;
        float r2;
    };
    constexpr double e = 0.02; // either side of a jump
    // r1 covers 166 units in its first 2.5 s, so halfway, at 1.25 s, it stands at 22 + 83 = 105.
    // r2 moves at the same speed but jumps later, at 4.44 s.
    const Sample samples[] = {
        {1.25, 105, 23},      {2.5 - e, 188, 106},      {2.5 + e, -156, 106},
        {4.44 - e, -27, 235}, {4.44 + e, -27, -109.5f}, {5.185 - e, 22, -60},
        {5.185 + e, 22, -60}, {5.185 + 1.25, 105, 23},  {5.185 + 2.5 + e, -156, 106},
    };
    double now = 0;
    for (const auto& s : samples) {
        SCOPED_TRACE(s.at);
        AdvanceTo(now, s.at);
        // At about 66 units a second the 0.02 s margin is worth 1.3 units, which 10 absorbs, while
        // a missed jump would be off by more than 300.
        EXPECT_NEAR(LocalXOf(r1), s.r1, 10);
        EXPECT_NEAR(LocalXOf(r2), s.r2, 10);
    }
    EXPECT_NEAR(ui::LTMenu_Buttons_OffLoop::CycleSeconds(), 5.185, 1e-5);
}

TEST_F(OffLoopFixture, CloseFadesTheGroupThenSwitchesItOff) {
    loop.Method("Close")();
    h.Advance(0.2);
    // The switch-off has to wait for the fade: at 0.2 s the group is dim but still active, at 0.3
    // s it is off.
    EXPECT_TRUE(cg.activeSelf());
    EXPECT_LT(cg.GetComponent<CanvasGroup>()->alpha(), 0.5f);
    h.Advance(0.1);
    EXPECT_FALSE(cg.activeSelf());
    EXPECT_FLOAT_EQ(cg.GetComponent<CanvasGroup>()->alpha(), 0);
}

struct LoadingLoopFixture : ::testing::Test {
    test::Harness h{0.01};
    GameObject& bar = RectObject(h.scene(), "bar");
    GameObject& block = AddRect(bar, "block");
    ui::LTMenu_HorizontalLoadingLoop* loop = nullptr;

    void SetUp() override {
        // The block stays inactive while the loop is added and given its ends, so activation finds
        // startX and endX already set.
        block.SetActive(false);
        loop = &block.AddComponent<ui::LTMenu_HorizontalLoadingLoop>();
        loop->startX = -100;
        loop->endX = 100;
        block.SetActive(true);
    }
};

TEST_F(LoadingLoopFixture, GoesRightAfterItsDelayThenLeftAndStopsAtTheNextLegWhenCleared) {
    h.Advance(0.45);
    EXPECT_NEAR(LocalXOf(block), 0, 0.01) << "waits out its delay";
    h.Advance(0.4); // right leg ends at 0.8 s
    EXPECT_NEAR(LocalXOf(block), 100, 0.01);
    // This brings the clock to 1.05 s, inside the left leg, so clearing isActive can only stop the
    // leg after it.
    h.Advance(0.2);
    loop->isActive = false; // the left leg is already under way
    h.Advance(0.7);
    EXPECT_NEAR(LocalXOf(block), -100, 0.01) << "the leg under way ends";
    h.Advance(2);
    EXPECT_NEAR(LocalXOf(block), -100, 0.01) << "no further leg";

    loop->Method("StartLoop")();
    h.Advance(2);
    EXPECT_NEAR(LocalXOf(block), -100, 0.01) << "StartLoop does nothing while inactive";
    loop->isActive = true;
    loop->StartLoop();
    h.Advance(0.85);
    EXPECT_NEAR(LocalXOf(block), 100, 0.01);
}

TEST_F(LoadingLoopFixture, EachActivationGoesRightOnceNotTwice) {
    h.Advance(0.6);
    // 0.6 s falls inside the first right leg. Reactivating starts the delay afresh, so the right
    // end is reached within 0.85 s of this point.
    block.SetActive(false);
    block.SetActive(true);
    h.Advance(0.85);
    EXPECT_NEAR(LocalXOf(block), 100, 0.01);
    // One chain: a second would still be heading right when this one goes left.
    h.Advance(0.8);
    EXPECT_NEAR(LocalXOf(block), -100, 0.01);
}

} // namespace
