/*
 * Scrolls a tall content inside a shorter viewport by normalized position, drag, fling and wheel,
 * and checks where the content comes to rest. The fixture builds the view once per test, and the
 * tests read the result mainly from the content's vertical offset. Input goes through the event
 * system and takes effect when a frame is stepped, so offsets are read after a step.
 */
#include "engine/ui/ScrollRect.h"
#include "tests/support/UiBuild.h"

#include <gtest/gtest.h>

#include <string>

using namespace morvik;
using namespace morvik::engine;
using namespace morvik::engine::ui;

namespace {

// A 300x400 viewport over a 300x1000 content pinned at its top: 600 units are hidden.
class UiScrollRect : public test::UiTest {
protected:
    UiScrollRect() {
        view = &test::AddRect(canvasObject(), "scroll", {300, 400});
        view->gameObject().AddComponent<Image>();
        // The anchors set next span the view's width, so the 0 becomes 300 wide, while 1000 is the
        // full height.
        content = &test::AddRect(view->gameObject(), "content", {0, 1000});
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        scroll = &view->gameObject().AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        h.Step();
    }

    // 0 with the content's top at the view's top, 600 with its bottom at the view's bottom; it
    // grows as the content moves up.
    float offset() const { return content->anchoredPosition().y; }

    // The scene holds these objects; the constructor fills in the pointers before a test body
    // runs.
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(UiScrollRect, NormalizedPositionMapsToContentOffset) {
    struct Case {
        float normalized;
        float offset;
    };
    // Position 1 is the top and 0 the bottom, so the offset is (1 - normalized) * 600: 0.25 gives
    // 450.
    constexpr Case cases[] = {{1, 0}, {0, 600}, {0.25f, 450}, {0.75f, 150}};
    for (const Case& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(offset(), c.offset, 0.01f) << "set " << c.normalized;
        // Moves the content directly, so the reading below is worked out from where it is and not
        // from the value last set.
        content->SetAnchoredPosition({0, c.offset});
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-4f) << "read at " << c.offset;
    }
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0)
        << "content as wide as the view shows its left edge";
}

TEST_F(UiScrollRect, ClampedStopsAtTheEdges) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // With inertia on, the content could move on after release and the exact offsets below would
    // not hold.
    scroll->SetInertia(false);
    test::Drag(h, "Canvas/scroll", {0, 300});
    EXPECT_FLOAT_EQ(offset(), 0) << "cannot pull the top down";
    test::Drag(h, "Canvas/scroll", {40, -150});
    EXPECT_NEAR(offset(), 150, 0.01f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0) << "horizontal scrolling is off";
    // Asks for 150 + 2000 = 2150, far past the 600 available.
    test::Drag(h, "Canvas/scroll", {0, -2000}, 4);
    EXPECT_NEAR(offset(), 600, 0.01f) << "cannot push the bottom past the view";

    // Maps to 1.5 * 600 = 900, beyond the end; the setter accepts it and the next frame brings it
    // back.
    scroll->SetVerticalNormalizedPosition(-0.5f);
    h.Step();
    EXPECT_NEAR(offset(), 600, 0.01f) << "clamped back in the next frame";
}

TEST_F(UiScrollRect, ElasticStretchesLessThanTheDragAndSpringsBack) {
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    auto& events = *EventSystem::current();
    Vector2 start = view->ScreenRect().center();
    // The events are posted one by one so that the offset can be read while the finger is still
    // down, before the spring acts.
    events.Post(PointerEvent{PointerEvent::Kind::Down, start, 0});
    h.Step();
    events.Post(PointerEvent{PointerEvent::Kind::Move, start + Vector2{0, 200}, 0});
    h.Step();
    EXPECT_LT(offset(), 0) << "pulled past the top";
    EXPECT_GT(offset(), -200) << "but less than the finger moved";
    events.Post(PointerEvent{PointerEvent::Kind::Up, start + Vector2{0, 200}, 0});
    h.Advance(1.0);
    EXPECT_NEAR(offset(), 0, 0.5f);
}

TEST_F(UiScrollRect, InertiaCarriesAFlingAndSlowsDown) {
    int changes = 0;
    scroll->onValueChanged.AddListener([&](Vector2) { ++changes; });
    // Starts at offset 300, so the content has room to move before it meets an edge.
    scroll->SetVerticalNormalizedPosition(0.5f);
    h.Step();
    float released = 0;
    {
        auto& events = *EventSystem::current();
        Vector2 start = view->ScreenRect().center();
        events.Post(PointerEvent{PointerEvent::Kind::Down, start, 0});
        h.Step();
        // One move of 15 upwards per frame gives the scroll rect a steady speed to carry on with.
        for (int i = 1; i <= 4; ++i) {
            events.Post(PointerEvent{PointerEvent::Kind::Move,
                                     start + Vector2{0, -15.0f * static_cast<float>(i)}, 0});
            h.Step();
        }
        // Lifts at the place of the last move, 4 * 15 = 60, so the release itself adds no
        // movement.
        events.Post(PointerEvent{PointerEvent::Kind::Up, start + Vector2{0, -60}, 0});
        h.Step();
        released = offset();
    }
    EXPECT_GT(scroll->velocity().y, 0);
    float speed = scroll->velocity().y;
    h.Step(10);
    EXPECT_GT(offset(), released) << "keeps moving after release";
    EXPECT_LT(scroll->velocity().y, speed) << "slowing down";
    h.Advance(5);
    // Exactly zero, so the speed has to be cut off at some point and not just shrink from frame to
    // frame.
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0) << "and stops";
    EXPECT_GT(changes, 5);
}

TEST_F(UiScrollRect, TheWheelScrollsTheScrollRectUnderThePointerInStepsUpToItsEdges) {
    // An item of the list under the view's centre, and a sideways list beside it.
    test::AddImage(content->gameObject(), "item", {300, 300}, {0, 350});
    // Centred 400 to the right, so with both views 300 wide there is a gap of 100 between them and
    // a wheel event lands on one list.
    RectTransform& otherView = test::AddRect(canvasObject(), "other", {300, 400}, {400, 0});
    otherView.gameObject().AddComponent<Image>();
    RectTransform& wide = test::AddRect(otherView.gameObject(), "wide", {800, 0});
    // Pinned to the left edge and stretched in height, 800 wide in a view of 300: x runs from 0
    // down to -500.
    wide.SetAnchors({0, 0}, {0, 1});
    wide.SetPivot({0, 0.5f});
    auto& sideways = otherView.gameObject().AddComponent<ScrollRect>();
    sideways.SetContent(&wide);
    sideways.SetVertical(false);
    h.Step();
    // Positive y notches turn the wheel up, negative ones down; the step makes the scroll take
    // effect before the check.
    auto wheel = [&](Vector2 at, Vector2 notches) {
        EventSystem::current()->Post(PointerEvent{PointerEvent::Kind::Scroll, at, 0, notches});
        h.Step();
    };
    // This point is 200 below the content's top, and the item covers the first 300, so the wheel
    // event meets the item first.
    Vector2 list = view->ScreenRect().center();
    Vector2 beside = otherView.ScreenRect().center();

    wheel(list, {0, 1});
    EXPECT_FLOAT_EQ(offset(), 0) << "turning up at the top does nothing";
    wheel(list, {0, -1});
    EXPECT_NEAR(offset(), ScrollRect::kWheelStep, 0.01f) << "a notch down through the item scrolls its list";
    EXPECT_FLOAT_EQ(wide.anchoredPosition().x, 0) << "the other list stays";
    wheel(list, {0, -10});
    EXPECT_NEAR(offset(), 600, 0.01f) << "stops at the bottom, with no rubber band";
    // A spring or leftover speed would show itself within these frames.
    h.Step(30);
    EXPECT_NEAR(offset(), 600, 0.01f);
    wheel(list, {0, 0.5f});
    EXPECT_NEAR(offset(), 600 - ScrollRect::kWheelStep / 2, 0.01f) << "a touchpad's part notch";

    wheel(beside, {0, -1});
    EXPECT_NEAR(wide.anchoredPosition().x, -ScrollRect::kWheelStep, 0.01f)
        << "the plain wheel scrolls a sideways list to the right";
    // Five notches back against the one scrolled before, so the movement has to stop at the left
    // edge.
    wheel(beside, {-5, 0});
    EXPECT_NEAR(wide.anchoredPosition().x, 0, 0.01f) << "and back, to its left edge";

    float before = offset();
    // Screen y grows downwards and the view ends 200 below its centre, so 700 is well below it but
    // still on the screen.
    wheel(view->ScreenRect().center() + Vector2{0, 700}, {0, -1});
    EXPECT_FLOAT_EQ(offset(), before) << "over no scroll rect nothing moves";
}

} // namespace
