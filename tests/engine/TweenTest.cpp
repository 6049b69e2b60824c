/*
 * Drives tweens by stepping a headless engine by chosen amounts of time and comparing the written
 * values with results worked out by hand. A tween either feeds a callback or writes a property of
 * an object, found on a plain test component. The cases cover curves, loops, delays, time scale
 * and the ways a tween can end: completion, an explicit kill, destruction of its target or the end
 * of the engine. The list of active tweens is reached through static calls, so the tests also
 * check that nothing is left behind in it.
 */
#include "engine/Tween.h"
#include "engine/Time.h"
#include "tests/engine/AnimTestTarget.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace morvik;
using namespace morvik::engine;

namespace {

// The resolver is declared ahead of the harness, so it is constructed first and is still alive
// while the harness is destroyed.
struct TweenFixture : ::testing::Test {
    test::PlainPropertiesResolver resolver;
    test::Harness h{0.1};

    test::PlainProperties& Make(const char* name = "obj") {
        return h.scene().CreateObject(name).AddComponent<test::PlainProperties>();
    }
};

// Halfway (or a quarter of the way, where halfway says nothing) through a 0..1 tween, worked out by hand.
TEST_F(TweenFixture, ValuePartWayFollowsItsCurve) {
    // The in-out curves are sampled at 0.25 because by symmetry they all pass through 0.5 at the
    // midpoint. InOutQuad gives 2 * 0.25 * 0.25 = 0.125 and InOutCubic gives 4 * 0.25^3 = 0.0625.
    // The back and elastic curves leave the 0..1 range, so a value must not be clamped on its way
    // to the callback.
    struct Case {
        Ease ease;
        double at;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5, 0.5f},          {Ease::InQuad, 0.5, 0.25f},
        {Ease::OutQuad, 0.5, 0.75f},        {Ease::InOutQuad, 0.25, 0.125f},
        {Ease::InCubic, 0.5, 0.125f},       {Ease::OutCubic, 0.5, 0.875f},
        {Ease::InOutCubic, 0.25, 0.0625f},  {Ease::InSine, 0.5, 0.2928932f},
        {Ease::OutSine, 0.5, 0.7071068f},   {Ease::InOutSine, 0.25, 0.1464466f},
        {Ease::InBack, 0.5, -0.0876975f},   {Ease::OutBack, 0.5, 1.0876975f},
        {Ease::OutBounce, 0.5, 0.765625f},  {Ease::InElastic, 0.5, -0.015625f},
        {Ease::OutElastic, 0.5, 1.015625f},
    };
    // A curve added to the enum changes Count and stops the build until the table grows with it.
    static_assert(std::size(cases) == static_cast<size_t>(Ease::Count), "one case per curve");
    for (auto& c : cases) {
        SCOPED_TRACE(Easing::Name(c.ease));
        // No curve comes near -99, so a callback that never ran cannot pass for a result.
        float seen = -99;
        Tween::Value(0, 1, 1, [&](float v) { seen = v; }).SetEase(c.ease);
        h.StepBy(c.at);
        EXPECT_NEAR(seen, c.expected, 1e-5);
        // Besides checking the end value, this step finishes the tween. Its callback refers to
        // seen, which goes out of scope with this pass of the loop.
        h.StepBy(1);
        EXPECT_FLOAT_EQ(seen, 1) << "every curve ends on its target";
    }
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(TweenFixture, EachKindWritesItsPropertyFromWhereItWas) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> start;
        std::function<std::vector<float>(const test::PlainProperties&)> read;
        std::vector<float> halfway;
    };
    // The halfway values follow from the start state: position {2, 2, 0} towards {10, 20, 30}
    // gives (2 + 10) / 2 = 6, (2 + 20) / 2 = 11 and 15. The other rows start from the component's
    // defaults: scale 1, rotation 0, alpha 1 and opaque white.
    const Case cases[] = {
        {"move",
         [](GameObject& o) {
             Tween::Move(o, Vector3{10, 20, 30}, 1);
         },
         [](auto& p) {
             return std::vector<float>{p.position.x, p.position.y, p.position.z};
         },
         {6, 11, 15}},
        {"move 2D keeps z",
         [](GameObject& o) {
             Tween::Move(o, Vector2{10, 20}, 1);
         },
         [](auto& p) {
             return std::vector<float>{p.position.x, p.position.y, p.position.z};
         },
         {6, 11, 0}},
        {"scale",
         [](GameObject& o) { Tween::Scale(o, 3, 1); },
         [](auto& p) {
             return std::vector<float>{p.scale.x, p.scale.y, p.scale.z};
         },
         {2, 2, 2}},
        {"rotate",
         [](GameObject& o) { Tween::Rotate(o, 90, 1); },
         [](auto& p) { return std::vector<float>{p.rotationZ}; },
         {45}},
        {"fade",
         [](GameObject& o) { Tween::Fade(o, 0, 1); },
         [](auto& p) { return std::vector<float>{p.alpha}; },
         {0.5f}},
        {"colour",
         [](GameObject& o) {
             Tween::Color(o, Color{0, 0, 1, 0}, 1);
         },
         [](auto& p) {
             return std::vector<float>{p.color.r, p.color.g, p.color.b, p.color.a};
         },
         {0.5f, 0.5f, 1, 0.5f}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& p = Make();
        p.position = {2, 2, 0};
        c.start(p.gameObject());
        h.StepBy(0.5);
        auto seen = c.read(p);
        ASSERT_EQ(seen.size(), c.halfway.size());
        for (size_t i = 0; i < seen.size(); ++i)
            EXPECT_FLOAT_EQ(seen[i], c.halfway[i]) << i;
        // The tween is only half done here. Removing its target ends it, so the next case starts
        // with a new object and no leftover writer.
        GameObject::Destroy(&p.gameObject());
        h.Step();
    }
}

TEST_F(TweenFixture, PingPongLoopsPlayEverySecondTimeBackwards) {
    std::vector<float> seen;
    int completed = 0;
    Tween::Value(0, 1, 1, [&](float v) { seen.push_back(v); })
        .SetLoops(3, LoopType::PingPong)
        .OnComplete([&] { ++completed; });
    // Seven half-second steps cover 3.5 s, but three passes last 3 s. The seventh step must call
    // neither the setter nor the completion callback again.
    for (int i = 0; i < 7; ++i)
        h.StepBy(0.5);
    ASSERT_EQ(seen.size(), 6u) << "ends at the end of the third pass";
    // A step that lands exactly on a pass boundary reports the end of the pass just finished: 1 at
    // 1 s, 0 at 2 s and 1 at 3 s.
    const float expected[] = {0.5f, 1, 0.5f, 0, 0.5f, 1};
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_FLOAT_EQ(seen[i], expected[i]) << i;
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, RestartAndEndlessLoops) {
    float restart = -1;
    float endless = -1;
    Tween::Value(0, 1, 1, [&](float v) { restart = v; }).SetLoops(2);
    auto forever = Tween::Value(0, 1, 1, [&](float v) { endless = v; }).SetLoops(-1, LoopType::PingPong);
    // A step may cross a pass boundary: the 0.25 s beyond the first pass carries over into the
    // second, where a restarting loop reads 0.25 again.
    h.StepBy(1.25);
    EXPECT_FLOAT_EQ(restart, 0.25f);
    // One long step skips many passes. The two-pass tween stops at its target, while the endless
    // one has 11 full passes behind it and is 0.25 into a backwards one, so it reads 1 - 0.25 =
    // 0.75.
    h.StepBy(10);
    EXPECT_FLOAT_EQ(restart, 1);
    EXPECT_FLOAT_EQ(endless, 0.75f) << "11.25 s: the twelfth pass, backwards";
    EXPECT_TRUE(forever.IsActive());
    // Kill returns true only when it ended a running tween. The handle can still be queried after
    // that, and a second kill is a harmless false.
    EXPECT_TRUE(forever.Kill());
    EXPECT_FALSE(forever.IsActive());
    EXPECT_FALSE(forever.Kill());
}

TEST_F(TweenFixture, DestroyingTheTargetEndsItsTweensWithoutCallbacks) {
    auto& p = Make();
    int completed = 0;
    Tween::Move(p.gameObject(), Vector3{1, 0, 0}, 0.3f).OnComplete([&] { ++completed; });
    Tween::Value(p.gameObject(), 0, 1, 0.3f, [&](float) {}).OnComplete([&] { ++completed; });
    float freeValue = 0;
    // Belongs to no object, so it has to keep running when the target of the other two goes away.
    Tween::Value(0, 1, 10, [&](float v) { freeValue = v; });
    h.Step();
    EXPECT_TRUE(Tween::IsTweening(p.gameObject()));
    // Asked in the frame the tweens would finish: they must not complete in that frame's animation step.
    h.StepBy(0.1);
    GameObject::Destroy(&p.gameObject());
    // This step alone is longer than the 0.3 s duration. Had the request to destroy not stopped
    // them already, both tweens would complete here, before the object is removed at the end of
    // the frame.
    h.StepBy(0.5);
    h.Step(3);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tween::ActiveCount(), 1u) << "only the tween that belongs to no object is left";
    EXPECT_GT(freeValue, 0);
}

TEST_F(TweenFixture, KillByTargetStopsWhereItIs) {
    auto& a = Make("a");
    auto& b = Make("b");
    int completed = 0;
    Tween::Fade(a.gameObject(), 0, 1).OnComplete([&] { ++completed; });
    Tween::Rotate(a.gameObject(), 90, 1).OnComplete([&] { ++completed; });
    Tween::Fade(b.gameObject(), 0, 1);
    h.StepBy(0.5);
    // The count covers both of a's tweens and leaves b's out. Killing neither jumps to the end nor
    // rewinds: alpha stays at 0.5 and the rotation at 45.
    EXPECT_EQ(Tween::Kill(a.gameObject()), 2u);
    h.StepBy(1);
    EXPECT_FLOAT_EQ(a.alpha, 0.5f);
    EXPECT_FLOAT_EQ(a.rotationZ, 45);
    EXPECT_FLOAT_EQ(b.alpha, 0);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenFixture, DelayWaitsAndReadsTheStartValueWhenItEnds) {
    auto& p = Make();
    auto tween = Tween::Fade(p.gameObject(), 0, 1).SetDelay(1);
    h.StepBy(0.5);
    EXPECT_FLOAT_EQ(p.alpha, 1);
    // Changed while the delay is still running. A start value captured at creation would ignore
    // this and give 0.5 after half of the fade, instead of 0.8 * 0.5 = 0.4.
    p.alpha = 0.8f;
    h.StepBy(1.0); // 0.5 s of delay left, then 0.5 s of fading from 0.8
    EXPECT_FLOAT_EQ(p.alpha, 0.4f);
    EXPECT_TRUE(tween.IsActive());
    h.StepBy(0.5);
    EXPECT_FLOAT_EQ(p.alpha, 0);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenFixture, TimeScaleFreezesAllButTweensThatIgnoreIt) {
    float scaled = 0;
    float unscaled = 0;
    Tween::Value(0, 1, 1, [&](float v) { scaled = v; });
    Tween::Value(0, 1, 1, [&](float v) { unscaled = v; }).SetIgnoreTimeScale();
    Time::SetTimeScale(0);
    h.StepBy(0.5);
    // The scale is static state and not part of the fixture, so it is put back before the
    // expectations.
    Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenFixture, CompletionCanChainTheNextTween) {
    auto& p = Make();
    // The second tween is created while the first is being completed, so the list of tweens must
    // tolerate growing during its own update. It takes {1, 0, 0} as its start, and 0.25 s of 0.5 s
    // brings y to 0.5.
    Tween::Move(p.gameObject(), Vector3{1, 0, 0}, 0.5f).OnComplete([&] {
        Tween::Move(p.gameObject(), Vector3{1, 1, 0}, 0.5f);
    });
    h.StepBy(0.5);
    EXPECT_EQ(p.position, (Vector3{1, 0, 0}));
    h.StepBy(0.25);
    EXPECT_EQ(p.position, (Vector3{1, 0.5f, 0}));
}

TEST_F(TweenFixture, ObjectWithoutThePropertyGetsNoTween) {
    auto& bare = h.scene().CreateObject("bare");
    // Asking for a property that the object lacks is not an error: the caller gets a handle that
    // is simply inactive.
    auto tween = Tween::Fade(bare, 0, 1);
    h.Step();
    EXPECT_FALSE(tween.IsActive());
}

TEST(TweenLifetime, TweensEndWithTheirEngine) {
    int calls = 0;
    {
        // Uses no fixture because the test itself decides when each engine starts and ends. The
        // 100 s tween is nowhere near done when this one goes out of scope.
        test::Harness first;
        Tween::Value(0, 1, 100, [&](float) { ++calls; });
        first.Step();
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(Tween::ActiveCount(), 0u);
    test::Harness second;
    second.Step(3);
    EXPECT_EQ(calls, 1) << "a tween of the old engine never runs on the new one";
    float seen = 0;
    Tween::Value(0, 1, 1, [&](float v) { seen = v; });
    // Static bookkeeping left by the first engine must not keep the second from stepping its own
    // tweens.
    second.StepBy(0.5);
    EXPECT_FLOAT_EQ(seen, 0.5f) << "the new engine steps tweens again";
}

} // namespace
