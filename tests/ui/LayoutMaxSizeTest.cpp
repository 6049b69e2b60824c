/*
 * Checks that LayoutMaxSize cuts a box down to its limits and never enlarges it, with a limit of 0
 * meaning none. The component works on its own object, or on the box that `rt` points at.
 */
#include "ui/LayoutMaxSize.h"
#include "tests/support/UiBuild.h"

using namespace morvik;
using engine::ui::Vector2;
using ui::LayoutMaxSize;

namespace {

using LayoutMaxSizeTest = test::UiTest;

TEST_F(LayoutMaxSizeTest, ClampsOnlyWhatExceedsALimit) {
    struct Case {
        float maxWidth, maxHeight;
        Vector2 size, want;
    };
    const Case cases[] = {
        {0, 0, {320, 500}, {320, 500}},   // no limits
        {300, 0, {320, 500}, {300, 500}}, // width capped, height left alone
        {300, 0, {280, 500}, {280, 500}}, // under the limit
        {0, 100, {320, 150}, {320, 100}}, {300, 100, {320, 150}, {300, 100}},
    };
    // Width and height are limited independently: limits of 300 x 100 turn 320 x 150 into 300 x
    // 100, while 300 x 0 leaves the height of 500 alone.
    for (const Case& c : cases) {
        auto& box = test::AddRect(canvasObject(), "Box", c.size);
        auto& clamp = box.gameObject().AddComponent<LayoutMaxSize>();
        clamp.maxWidth = c.maxWidth;
        clamp.maxHeight = c.maxHeight;
        h.Step();
        EXPECT_EQ(box.rect().size(), c.want) << c.maxWidth << " x " << c.maxHeight;
        engine::GameObject::Destroy(&box.gameObject());
        // Lets the destroyed box go before the next case adds another one named "Box".
        h.Step();
    }
}

TEST_F(LayoutMaxSizeTest, CapsABoxItIsPointedAtEveryFrame) {
    auto& box = test::AddRect(canvasObject(), "Box", {200, 50});
    auto& clamp = canvasObject().AddComponent<LayoutMaxSize>();
    clamp.rt = engine::Handle<engine::ui::RectTransform>(box);
    clamp.maxWidth = 150;
    h.Step();
    EXPECT_EQ(box.rect().width, 150);
    // A size set after the first clamp has to be cut again, so clamping once at start would not
    // do.
    box.SetSizeDelta({400, 50});
    h.Step();
    EXPECT_EQ(box.rect().width, 150);
}

} // namespace
