/*
 * Plays a wiggle twice and checks its turning points: 2 units right of rest, 2 units left, then a
 * bounce back. The harness steps straight to the end of each leg, so the x read there is the leg's
 * target.
 */
#include "ui/Wiggler.h"
#include "engine/Tween.h"
#include "tests/support/UiBuild.h"

using namespace morvik;
using engine::Handle;
using engine::ui::RectTransform;

namespace {

using WigglerTest = test::UiTest;

TEST_F(WigglerTest, OutRightOverLeftAndBounceBackToRest) {
    auto& element = test::AddRect(canvasObject(), "Row", {200, 50}, {10, 30});
    auto& wiggler = element.gameObject().AddComponent<ui::Wiggler>();
    wiggler.rect = Handle<RectTransform>(element);
    h.Step();
    EXPECT_FLOAT_EQ(wiggler.startX, 10);

    // The first round is cut off during the bounce, away from rest. The second must still reach 12
    // and 8, which shows that the legs are measured from startX, not from the current position.
    for (int round = 0; round < 2; ++round) {
        wiggler.WiggleWiggle();
        h.StepBy(0.2); // the end of the first leg
        EXPECT_NEAR(element.anchoredPosition().x, 12, 1e-3);
        h.StepBy(0.3); // the end of the second
        EXPECT_NEAR(element.anchoredPosition().x, 8, 1e-3);
        h.StepBy(0.5); // bouncing back
        EXPECT_GT(element.anchoredPosition().x, 8);
        if (round == 0)
            continue; // a new wiggle starts over from rest
        h.StepBy(0.5);
        EXPECT_FLOAT_EQ(element.anchoredPosition().x, 10);
        EXPECT_FLOAT_EQ(element.anchoredPosition().y, 30);
        h.Step(5);
        EXPECT_FALSE(engine::Tween::IsTweening(element.gameObject()));
    }
}

} // namespace
