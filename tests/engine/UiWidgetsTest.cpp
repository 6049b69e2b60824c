/*
 * Drives toggles, sliders, buttons, events and tweens in a running scene and checks the state they
 * end in. The widget tests build objects under the fixture's canvas, step a frame before sending
 * input, then click, drag or post pointer events and read back values, fill widths, tints and
 * recorded callbacks. Names given at creation matter, because later clicks find their target by
 * its path under the canvas. The tween test loads a scene of its own instead of using the fixture.
 */
#include "engine/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"
#include "tests/support/UiBuild.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace morvik;
using namespace morvik::engine;
using namespace morvik::engine::ui;

namespace {

class UiWidgets : public test::UiTest {
protected:
    // The box is what a click hits, and the "check" image below it is the graphic whose visibility
    // follows the toggle's state. The group is set before the listener is added, so anything that
    // joining changes at once is not recorded.
    Toggle& AddToggle(ToggleGroup& group, const std::string& name, float y) {
        Image& box = test::AddImage(group.gameObject(), name, {80, 80}, {0, y});
        auto& toggle = box.gameObject().AddComponent<Toggle>();
        toggle.SetGraphic(&test::AddImage(box.gameObject(), "check", {60, 60}));
        toggle.SetGroup(&group);
        // The name is captured by copy because the listener outlives this call's reference
        // parameter.
        toggle.onValueChanged.AddListener(
            [this, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
        return toggle;
    }

    // Toggle changes in the order they were heard, as the name plus "+" for on or "-" for off.
    // Tests clear it before the action they want to observe.
    std::vector<std::string> changes;
};

TEST_F(UiWidgets, ToggleGroupKeepsExactlyOneOn) {
    auto& group = test::AddRect(canvasObject(), "group", {400, 400}).gameObject().AddComponent<ToggleGroup>();
    Toggle& a = AddToggle(group, "a", 100);
    Toggle& b = AddToggle(group, "b", 0);
    Toggle& c = AddToggle(group, "c", -100);
    h.Step();
    EXPECT_TRUE(a.isOn()) << "a group that may not be empty starts with its first toggle on";
    EXPECT_TRUE(test::IsShown(h, "Canvas/group/a/check"));
    EXPECT_FALSE(test::IsShown(h, "Canvas/group/b/check"));
    changes.clear();

    test::Click(h, "Canvas/group/b");
    // The order counts: the old toggle reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"a-", "b+"}));
    EXPECT_TRUE(test::IsShown(h, "Canvas/group/b/check"));
    EXPECT_FALSE(test::IsShown(h, "Canvas/group/a/check"));
    test::Click(h, "Canvas/group/b");
    EXPECT_TRUE(b.isOn()) << "clicking the one that is on keeps it on";
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{&b}));

    // With switching off allowed, the same click that had no effect on b above now turns it off
    // and leaves the group empty.
    group.SetAllowSwitchOff(true);
    changes.clear();
    test::Click(h, "Canvas/group/b");
    EXPECT_EQ(changes, (std::vector<std::string>{"b-"}));
    EXPECT_FALSE(group.AnyTogglesOn());

    // The group is empty and b is off here, so nothing but the lost interactivity keeps this click
    // from turning c on.
    c.SetInteractable(false);
    test::Click(h, "Canvas/group/c");
    EXPECT_FALSE(c.isOn());
}

TEST_F(UiWidgets, SliderClampsRoundsAndFollowsThePointer) {
    // The background is what the pointer hits.
    RectTransform& track = test::AddImage(canvasObject(), "slider", {400, 40}).rectTransform();
    auto& slider = track.gameObject().AddComponent<Slider>();
    RectTransform& fillArea = test::AddRect(track.gameObject(), "fillArea", {});
    fillArea.Stretch();
    RectTransform& fill = test::AddImage(fillArea.gameObject(), "fill", {}).rectTransform();
    // With no extra size of its own the fill is exactly as wide as the share of the area the
    // slider gives it, which the width checks below depend on.
    fill.SetSizeDelta({0, 0});
    slider.SetFillRect(&fill);
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    h.Step();

    // 3.4 rounds to 3 and is heard; 3.2 also rounds to 3, which is no change; 42 is clamped to 10
    // and is heard.
    slider.SetValue(3.4f);
    slider.SetValue(3.2f);
    slider.SetValue(42);
    EXPECT_EQ(values, (std::vector<float>{3, 10})) << "rounded, clamped, and only real changes are heard";
    // A half rounds up here: 2.5 becomes 3, and 3/10 of 400 is 120.
    slider.SetValue(2.5f);
    EXPECT_FLOAT_EQ(fill.WorldRect().width, 120) << "the fill spans 3/10 of the track";

    // 0.76 of the width on a range of 10 is 7.6, which rounds to 8.
    Rect onScreen = track.ScreenRect();
    test::ClickAt(h, {onScreen.x + onScreen.width * 0.76f, onScreen.center().y});
    EXPECT_FLOAT_EQ(slider.value(), 8);
    // The value comes from where the pointer is, not from how far it moved: from the track's
    // centre at 200, the drag ends at 30 of 400, so 0.75 rounds to 1. Moving on from the old value
    // of 8 would give 3.
    test::Drag(h, "Canvas/slider", {-170, 0}, 3);
    EXPECT_FLOAT_EQ(slider.value(), 1) << "the handle follows the finger without a threshold";

    slider.SetDirection(Slider::Direction::RightToLeft);
    slider.SetValue(10);
    slider.SetValue(0);
    EXPECT_FLOAT_EQ(fill.WorldRect().width, 0);
    // A quarter from the left is three quarters from the right, so 7.5 rounds to 8. Counted from
    // the left it would be 3.
    test::ClickAt(h, {onScreen.x + onScreen.width * 0.25f, onScreen.center().y});
    EXPECT_FLOAT_EQ(slider.value(), 8) << "right to left counts from the right edge";
}

TEST_F(UiWidgets, ListenersDieWithTheirOwnerAndMayRemoveThemselves) {
    UiEvent<int> event;
    std::vector<std::string> heard;
    auto& owner = h.scene().CreateObject("owner").AddComponent<Component>();
    event.AddListener(owner, [&](int v) { heard.push_back("owned " + std::to_string(v)); });
    event.AddListener([&](int v) { heard.push_back("once " + std::to_string(v)); }, ListenerFlags::OneShot);
    // Declared ahead of the listener and captured by reference, since the id exists only once
    // AddListener has returned, while the callback needs it later.
    UiEvent<int>::ListenerId self = 0;
    self = event.AddListener([&](int v) {
        heard.push_back("self " + std::to_string(v));
        // The callback removes itself while it is running and still uses its captures on the next
        // line, so the event has to keep the callable alive until it returns.
        event.RemoveListener(self);
        // A listener added during an Invoke is not called by that same Invoke: "late 1" is missing
        // from the first check.
        event.AddListener([&](int w) { heard.push_back("late " + std::to_string(w)); });
    });

    event.Invoke(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"owned 1", "once 1", "self 1"}));
    heard.clear();
    GameObject::Destroy(&owner.gameObject());
    // The step lets the destruction take effect before the second Invoke.
    h.Step();
    event.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"late 2"}));
    EXPECT_EQ(event.listenerCount(), 1u);
}

} // namespace

namespace {

TEST(UiTween, TweensMoveAndFadeWidgets) {
    morvik::test::Harness h;
    morvik::engine::ui::Image* image = nullptr;
    h.LoadScene(0, [&](morvik::engine::Scene& s) {
        auto& canvas = morvik::engine::ui::AddCanvas(s, "Canvas");
        image = &morvik::engine::ui::AddImage(canvas.gameObject(), "img", {100, 100});
    });
    morvik::engine::Tween::Move(image->gameObject(), morvik::engine::Vector2{200, 0}, 1.0);
    morvik::engine::Tween::Fade(image->gameObject(), 0.0f, 1.0);
    // Runs past the one-second duration, so the exact end values show that a tween stops at its
    // target: 200, not 220.
    h.Advance(1.1);
    EXPECT_FLOAT_EQ(image->GetComponent<morvik::engine::ui::RectTransform>()->anchoredPosition().x, 200);
    EXPECT_FLOAT_EQ(image->color().a, 0);
}

TEST_F(UiWidgets, ButtonsTintWhileHoveredPressedAndDisabled) {
    Button& play = test::AddButton(canvasObject(), "play", {300, 120}, {0, 200});
    Button& covered = test::AddButton(canvasObject(), "covered", {300, 120}, {0, -200});
    // Added after the covered button, at the same place and larger, so it lies on top and takes
    // the pointer there.
    test::AddImage(canvasObject(), "cover", {400, 200}, {0, -200});
    h.Step();
    const ColorBlock& colours = play.colors();
    auto tint = [](Button& button) { return button.targetGraphic()->tint(); };
    // Posts one event at the centre of the named object, then steps a frame so that the event
    // system handles it before the tint is read. Pointer 0 acts as the mouse; the test uses 3 for
    // a finger.
    auto pointer = [&](PointerEvent::Kind kind, const char* path, int pointerId = 0) {
        Vector2 at = h.Get(path).GetComponent<RectTransform>()->ScreenRect().center();
        EventSystem::current()->Post(PointerEvent{kind, at, pointerId});
        h.Step();
    };
    using Kind = PointerEvent::Kind;
    EXPECT_EQ(tint(play), colours.normal);

    pointer(Kind::Move, "Canvas/play");
    EXPECT_EQ(tint(play), colours.highlighted) << "the mouse over it";
    pointer(Kind::Down, "Canvas/play");
    EXPECT_EQ(tint(play), colours.pressed);
    pointer(Kind::Move, "Canvas/cover");
    EXPECT_EQ(tint(play), colours.pressed) << "held, it stays pressed off the button";
    // The release happens off the button and over the cover, so play drops both its pressed and
    // its hovered state.
    pointer(Kind::Up, "Canvas/cover");
    EXPECT_EQ(tint(play), colours.normal);
    EXPECT_EQ(tint(covered), colours.normal) << "a button under another graphic is not hovered";

    pointer(Kind::Move, "Canvas/play");
    // Interactivity changes the tint at once, with no step in between, and the hover is remembered
    // underneath: enabling the button again brings back the highlight.
    play.SetInteractable(false);
    EXPECT_EQ(tint(play), colours.disabled) << "disabled wins over hovered";
    play.SetInteractable(true);
    EXPECT_EQ(tint(play), colours.highlighted);
    play.gameObject().SetActive(false);
    play.gameObject().SetActive(true);
    EXPECT_EQ(tint(play), colours.normal) << "switched off, it forgot the mouse";
    pointer(Kind::Move, "Canvas/play");
    EXPECT_EQ(tint(play), colours.highlighted) << "until the mouse moves again";
    // Takes the mouse off play first, so that a leftover hover cannot colour the finger checks
    // that follow.
    pointer(Kind::Move, "Canvas/cover");
    EXPECT_EQ(tint(play), colours.normal);

    pointer(Kind::Down, "Canvas/play", 3);
    pointer(Kind::Move, "Canvas/play", 3);
    EXPECT_EQ(tint(play), colours.pressed) << "a finger presses";
    pointer(Kind::Up, "Canvas/play", 3);
    EXPECT_EQ(tint(play), colours.normal) << "but never hovers";
}

} // namespace
