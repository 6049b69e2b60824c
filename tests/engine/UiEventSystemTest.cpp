/*
 * Sends simulated clicks, drags and key presses through the event system and checks which widget
 * reacts. A press is resolved from its screen position: the topmost hit is found by canvas order,
 * tree order, masks and groups, and then handled by the hit object or an ancestor. Buttons add
 * their names to a shared list, which the tests take and empty after each action, so a stray or
 * doubled click shows up.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/UiBuild.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace morvik;
using namespace morvik::engine;
using namespace morvik::engine::ui;

namespace {

class UiEventSystem : public test::UiTest {
protected:
    // Records which buttons were clicked, in order.
    Button& Recorded(Button& button) {
        // The name is copied into the listener when it is registered, while the list is reached
        // through the fixture, which therefore has to outlive any click.
        button.onClick.AddListener([this, name = button.gameObject().name()] { clicks.push_back(name); });
        return button;
    }
    // Hands over the recorded clicks and leaves the list empty, so each expectation covers only
    // what happened since the previous one.
    std::vector<std::string> TakeClicks() { return std::exchange(clicks, {}); }

    std::vector<std::string> clicks;
};

using Clicks = std::vector<std::string>;

TEST_F(UiEventSystem, ClickReachesOnlyTheTopmostInteractableButton) {
    Button& below = Recorded(test::AddButton(canvasObject(), "below", {200, 100}));
    Button& above = Recorded(test::AddButton(canvasObject(), "above", {200, 100}));
    h.Step();

    test::Click(h, "Canvas/above");
    EXPECT_EQ(TakeClicks(), Clicks{"above"}) << "the later sibling is on top";

    // Both buttons have the same size and place, so a click aimed at one path lands on whichever
    // is on top. The disabled button still takes the hit, and nothing falls through to the one
    // below.
    above.SetInteractable(false);
    test::Click(h, "Canvas/above");
    EXPECT_EQ(TakeClicks(), Clicks{}) << "a disabled button swallows the press";

    above.SetInteractable(true);
    auto& group = above.gameObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    test::Click(h, "Canvas/above");
    EXPECT_EQ(TakeClicks(), Clicks{}) << "a non-interactable group still blocks";

    group.SetBlocksRaycasts(false);
    test::Click(h, "Canvas/above");
    EXPECT_EQ(TakeClicks(), Clicks{"below"}) << "a group that does not block lets the press through";

    above.gameObject().SetActive(false);
    // Blocking is switched back on so that the inactive object, and not the group setting, is the
    // reason the press gets through.
    group.SetBlocksRaycasts(true);
    test::Click(h, "Canvas/below");
    EXPECT_EQ(TakeClicks(), Clicks{"below"}) << "inactive objects are not hit";
    (void)below;
}

TEST_F(UiEventSystem, LabelsPassTheClickToTheirButtonAndCanvasesStackBySortingOrder) {
    Button& button = Recorded(test::AddButton(canvasObject(), "button", {200, 100}));
    test::AddText(button.gameObject(), "label", "OK", {200, 100});

    // Built before the main canvas's button but sorted above it.
    Canvas& overlay = test::AddCanvas(h.scene(), "Overlay", 5);
    // Puts the overlay first among the roots, leaving sorting order 5 as the only reason for it to
    // be on top.
    h.scene().roots().back()->SetSiblingIndex(0);
    Recorded(test::AddButton(overlay.gameObject(), "cover", {200, 100}));
    h.Step();

    // The path only supplies a screen position. The cover lies over that point and receives the
    // click, although the label was named.
    test::Click(h, "Canvas/button/label");
    EXPECT_EQ(TakeClicks(), Clicks{"cover"});
    overlay.SetSortingOrder(-1);
    test::Click(h, "Canvas/button/label");
    EXPECT_EQ(TakeClicks(), Clicks{"button"})
        << "the label is hit; the button above it in the tree handles it";
}

TEST_F(UiEventSystem, MaskClipsHitsToItsRect) {
    Recorded(test::AddButton(canvasObject(), "beneath", {600, 100}));
    RectTransform& window = test::AddRect(canvasObject(), "window", {100, 100});
    window.gameObject().AddComponent<Mask>();
    Recorded(test::AddButton(window.gameObject(), "wide", {600, 100}));
    h.Step();

    Vector2 centre = h.Get("Canvas/window").GetComponent<RectTransform>()->ScreenRect().center();
    test::ClickAt(h, centre);
    EXPECT_EQ(TakeClicks(), Clicks{"wide"});
    // The window reaches 50 px from its centre and both buttons reach 300. At 200 px the wide
    // button is cut off by the mask, so the press goes to the button beneath.
    test::ClickAt(h, centre + Vector2{200, 0});
    EXPECT_EQ(TakeClicks(), Clicks{"beneath"}) << "the masked-off part of the wide button is not there";
}

TEST_F(UiEventSystem, DraggingPastTheThresholdScrollsInsteadOfClicking) {
    RectTransform& view = test::AddRect(canvasObject(), "scroll", {300, 300});
    view.gameObject().AddComponent<Image>();
    RectTransform& content = test::AddRect(view.gameObject(), "content", {300, 900});
    // Anchored and pivoted at the top edge, so an anchored y of 0 means that the content's top
    // meets the view's top, and scrolling down the content raises y.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 900});
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    // Clamping without inertia makes the result exact. The content is 900 high in a view of 300,
    // which leaves 600 to scroll, so a drag of 80 stays clear of the limit.
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    scroll.SetInertia(false);
    Button& item = Recorded(test::AddButton(content.gameObject(), "item", {300, 100}));
    item.rectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
    item.rectTransform().SetAnchoredPosition({0, -100});
    h.Step();

    test::Drag(h, "Canvas/scroll/content/item", {0, -5}, 2);
    EXPECT_EQ(TakeClicks(), Clicks{"item"}) << "a wobble under the threshold is still a click";
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, 0);

    test::Drag(h, "Canvas/scroll/content/item", {0, -80});
    EXPECT_EQ(TakeClicks(), Clicks{}) << "a drag is not a click";
    EXPECT_FALSE(item.pressed()) << "the button heard the release when the drag began";
    // The whole 80 counts, including the distance covered before the drag passed the threshold.
    EXPECT_NEAR(content.anchoredPosition().y, 80, 0.01f) << "dragging up moves the content up";
}

TEST_F(UiEventSystem, BackKeyIsSeenForOneFrame) {
    struct BackReader : Component {
        std::vector<bool> seen;
        // Samples the flag once per frame. One step, the frame in which Back is pressed and one
        // more step give false, true, false: the flag is already up when Update runs and is gone a
        // frame later.
        void Update() override { seen.push_back(EventSystem::current()->backPressedThisFrame()); }
    };
    auto& reader = h.scene().CreateObject("reader").AddComponent<BackReader>();
    int calls = 0;
    EventSystem::current()->onBack.AddListener([&] { ++calls; });
    h.Step();
    test::PressBack(h);
    h.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(reader.seen, (std::vector<bool>{false, true, false}));
}

TEST_F(UiEventSystem, ASecondEventSystemDestroysItself) {
    EventSystem* first = EventSystem::current();
    test::AddEventSystem(h.scene());
    // The duplicate needs a frame to remove itself; meanwhile the first one must stay current.
    h.Step();
    EXPECT_EQ(EventSystem::current(), first);
    EXPECT_EQ(h.scene().Find("EventSystem")->GetComponent<EventSystem>(), first);
    Button& button = Recorded(test::AddButton(canvasObject(), "button", {100, 100}));
    h.Step();
    // Two live event systems would both deliver this click and record the name twice.
    test::Click(h, "Canvas/button");
    EXPECT_EQ(TakeClicks(), Clicks{"button"}) << "handled once";
    (void)button;
}

} // namespace
