/*
 * Checks that LoadingRotator turns by elapsed time and not by frame, and keeps its angle within 0
 * to 360 degrees.
 */
#include "ui/LoadingRotator.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace morvik;

namespace {

class LoadingRotatorRate : public ::testing::TestWithParam<int> {};

TEST_P(LoadingRotatorRate, NinetyDegreesASecondAtAnyFrameRate) {
    const int fps = GetParam();
    test::Harness h(1.0 / fps);
    engine::GameObject& spinner = h.scene().CreateObject("img_Loading");
    auto& rect = spinner.AddComponent<engine::ui::RectTransform>();
    spinner.AddComponent<ui::LoadingRotator>();
    h.Step();
    // Measured after the first step, so it does not matter whether that step already turned the
    // spinner.
    float start = rect.rotation();

    h.Step(2 * fps);
    EXPECT_NEAR(rect.rotation() - start, 180, 0.01);
    // Past a whole turn the angle wraps.
    h.Step(3 * fps);
    // Five seconds make 450 degrees, one turn and 90. Adding 360 keeps the fmod argument from
    // going negative when the angle has wrapped below the start.
    EXPECT_NEAR(std::fmod(rect.rotation() - start + 360, 360), 90, 0.01);
    EXPECT_GE(rect.rotation(), 0);
    EXPECT_LT(rect.rotation(), 360);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, LoadingRotatorRate, ::testing::Values(4, 15, 30, 60, 144));

} // namespace
