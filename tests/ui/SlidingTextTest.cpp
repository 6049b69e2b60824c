/*
 * Checks a text that slides across its box in repeated passes when it is at least as wide as the
 * box, and stays where the layout put it otherwise. Build creates the box, text and component and
 * starts StartSlide on the canvas, so the tests begin with the first pass just set up. From there
 * they advance the clock and compare the text's local x with constant-speed motion.
 */
#include "ui/SlidingText.h"
#include "engine/Tween.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "tests/support/UiBuild.h"
#include "ui/LocalPosition.h"

using namespace morvik;
using namespace morvik::engine::ui;
using engine::Handle;
using ui::LocalPosition;
using ui::SlidingText;

namespace {

class SlidingTextTest : public test::UiTest {
protected:
    void Build(float textWidth) {
        box = &test::AddRect(canvasObject(), "Box", {300, 60});
        auto& group = box->gameObject().AddComponent<HorizontalLayoutGroup>();
        // The group must not resize the text, since its own width decides whether it slides.
        group.SetChildControlWidth(false);
        group.SetChildForceExpandWidth(false);
        text =
            &test::AddText(box->gameObject(), "txt_winner", "a long name", {textWidth, 60}).rectTransform();
        sliding = &box->gameObject().AddComponent<SlidingText>();
        sliding->rect = Handle<RectTransform>(box);
        sliding->textRect = Handle<RectTransform>(text);
        sliding->layoutGroup = Handle<LayoutGroup>(&group);
        // One pass across a 300 box with a 300 text: 600 * 0.5 / 60 = 5 s.
        sliding->speed = 60;
        h.Step();
        // The owner (the end screen) runs the routine.
        (void)canvas().StartRoutine(sliding->StartSlide());
        h.Step(4);
    }

    RectTransform* box = nullptr;
    RectTransform* text = nullptr;
    SlidingText* sliding = nullptr;
};

TEST_F(SlidingTextTest, ATextAsWideAsItsBoxSlidesAcrossItEndlessly) {
    Build(300);
    EXPECT_TRUE(sliding->isSliding);
    EXPECT_TRUE(sliding->isActive);
    EXPECT_FLOAT_EQ(sliding->maxWidth, 300);
    EXPECT_FLOAT_EQ(sliding->textWidth, 300);
    EXPECT_FLOAT_EQ(sliding->duration, 5);
    EXPECT_FLOAT_EQ(LocalPosition::X(*text), -300);

    // 600 units in 5 s: one 60 Hz frame is 2 units.
    h.Advance(2.5);
    EXPECT_NEAR(LocalPosition::X(*text), 0, 2.5);
    h.Advance(2.5);
    // The pass ended, jumped back and the next one began.
    EXPECT_NEAR(LocalPosition::X(*text), -300, 2.5);
    h.Advance(2.5);
    // The tolerance is wider here because rounding at the end of the first pass adds to that of
    // the second.
    EXPECT_NEAR(LocalPosition::X(*text), 0, 4.5);

    // The second pass still has 2.5 s to run. Waiting 3 s covers its end, after which no new tween
    // may start and the text rests at its starting x.
    sliding->isSliding = false;
    h.Advance(3);
    EXPECT_FALSE(sliding->isActive);
    EXPECT_FALSE(engine::Tween::IsTweening(text->gameObject()));
    EXPECT_FLOAT_EQ(LocalPosition::X(*text), -300);
}

TEST_F(SlidingTextTest, ANarrowerTextStaysPut) {
    // One unit narrower than the box of 300 is already enough to prevent sliding.
    Build(299);
    float placed = LocalPosition::X(*text);
    EXPECT_FALSE(sliding->isSliding);
    EXPECT_FALSE(sliding->isActive);
    h.Advance(3);
    EXPECT_FLOAT_EQ(LocalPosition::X(*text), placed);
    EXPECT_FALSE(engine::Tween::IsTweening(text->gameObject()));
}

} // namespace
