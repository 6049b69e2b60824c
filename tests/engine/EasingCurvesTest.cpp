#include "engine/Easing.h"

#include <gtest/gtest.h>

#include <algorithm>

using morvik::engine::Ease;
using morvik::engine::Easing;

namespace {

// The screen animators' curves at their ends and midpoint, from Penner's formulas worked out by hand.
TEST(EasingCurves, NamedCurvesAtStartMiddleAndEnd) {
    struct Case {
        Ease ease;
        float atHalf;
    };
    const Case cases[] = {
        {Ease::OutBack, 1.0876975f}, {Ease::OutSine, 0.7071068f}, {Ease::InSine, 0.2928932f},
        {Ease::InOutSine, 0.5f},     {Ease::InOutQuad, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Easing::Name(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0), 0, 1e-6);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 1), 1, 1e-6);
    }
}

TEST(EasingCurves, OutBackOvershootsBeforeSettling) {
    float peak = 0;
    float peakAt = 0;
    for (int i = 0; i <= 1000; ++i) {
        const float t = static_cast<float>(i) / 1000;
        const float v = Easing::Evaluate(Ease::OutBack, t);
        if (v > peak) {
            peak = v;
            peakAt = t;
        }
    }
    EXPECT_GT(peak, 1.09f);
    EXPECT_LT(peak, 1.11f);
    EXPECT_LT(peakAt, 0.9f);
    // Past the peak it comes back down to exactly 1.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.9f), Easing::Evaluate(Ease::OutBack, 0.99f));
}

} // namespace
