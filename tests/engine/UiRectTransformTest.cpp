/*
 * Checks how anchors, pivot, size, position, scale and rotation combine into world and screen
 * rects, and how the canvas scales to the screen. Rects are read straight after the setters with
 * no frame stepped, so they have to reflect the current values at once. World y runs up from the
 * bottom-left corner, while screen y runs down from the top-left.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/UiBuild.h"

#include <gtest/gtest.h>

#include <string>

using namespace morvik;
using namespace morvik::engine::ui;

namespace {

// Allows 0.01 for float rounding, as from the quarter turn; `what` names the table row in a
// failure.
void ExpectRectNear(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

struct RectCase {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    // Added to the span between the anchors. "Stretched inset" spans 400x200, and -20 and -40 make
    // it 380x160; when the anchors coincide the span is 0 and this is the size itself.
    Vector2 sizeDelta;
    // Where the pivot lies from the anchor. "Top-left pivot" has its anchor at (340, 1060), so its
    // pivot is at (350, 1050) and, 50 high, its rect begins at y 1000.
    Vector2 anchoredPosition;
    // Applied about the pivot: 50x50 doubled from a bottom-left pivot grows to the right and up,
    // and the corner stays at (540, 960).
    Vector2 scale;
    float rotation;
    // The upright box around the result. A quarter turn makes 100x50 into 50x100 about the same
    // centre, so x is 540 - 25 = 515.
    Rect world;
};

// The parent is a 400x200 panel centred on a 1080x1920 canvas: world rect (340, 860, 400, 200).
constexpr RectCase kRectCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {1, 1}, 0, {490, 935, 100, 50}},
    {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {1, 1}, 0, {340, 860, 400, 200}},
    {"stretched inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {1, 1}, 0, {350, 880, 380, 160}},
    {"top-left pivot", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -10}, {1, 1}, 0, {350, 1000, 100, 50}},
    {"bottom-right pivot", {1, 0}, {1, 0}, {1, 0}, {80, 40}, {-5, 5}, {1, 1}, 0, {655, 865, 80, 40}},
    {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0}, {1, 1}, 0, {340, 1030, 400, 30}},
    {"middle half, pivot bottom-left",
     {0.25f, 0},
     {0.75f, 1},
     {0, 0},
     {0, 0},
     {0, 0},
     {1, 1},
     0,
     {440, 860, 200, 200}},
    {"scaled about pivot",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {50, 50},
     {0, 0},
     {2, 2},
     0,
     {540, 960, 100, 100}},
    {"rotated a quarter",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {100, 50},
     {0, 0},
     {1, 1},
     90,
     {515, 910, 50, 100}},
};

class UiRectTransform : public test::UiTest {};

TEST_F(UiRectTransform, WorldRectFollowsAnchorsPivotSizeAndPosition) {
    RectTransform& panel = test::AddRect(canvasObject(), "panel", {400, 200});
    // All the rows are computed from this rect, so a wrong panel is reported on its own first.
    ExpectRectNear(panel.WorldRect(), {340, 860, 400, 200}, "panel");
    for (const RectCase& c : kRectCases) {
        RectTransform& rect = test::AddRect(panel.gameObject(), c.name, {});
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.anchoredPosition);
        rect.SetLocalScale(c.scale);
        rect.SetRotation(c.rotation);
        ExpectRectNear(rect.WorldRect(), c.world, c.name);
    }
}

TEST_F(UiRectTransform, ScreenRectIsTopLeftOriginAndHitTestFollowsRotation) {
    RectTransform& panel = test::AddRect(canvasObject(), "panel", {400, 200});
    RectTransform& corner = test::AddRect(panel.gameObject(), "corner", {100, 50}, {10, -10});
    corner.SetAnchors({0, 1}, {0, 1});
    corner.SetPivot({0, 1});
    // The top edge is at world y 1060 - 10 = 1050, which is 1920 - 1050 = 870 down from the top of
    // the screen.
    ExpectRectNear(corner.ScreenRect(), {350, 870, 100, 50}, "screen rect");

    // A 200x20 bar turned upright covers a tall thin strip, not its unrotated footprint.
    RectTransform& bar = test::AddRect(canvasObject(), "bar", {200, 20});
    bar.SetRotation(90);
    // The bar reaches 100 from its centre lengthwise and 10 across. A point 90 above the centre is
    // inside once it is upright, and the point 90 to the side below would be inside only without
    // the rotation.
    EXPECT_TRUE(bar.ContainsScreenPoint({540, 960 - 90}));
    EXPECT_FALSE(bar.ContainsScreenPoint({540 + 90, 960}));
}

struct ScaleCase {
    Vector2 screen;
    // 0 follows the width ratio, 1 the height ratio, and values between blend the two.
    float match;
    float scale;
    Vector2 canvasSize;
};

// The canvas size is the screen divided by the scale: 1080 / 0.5625 = 1920. In the last row the
// ratios are 2 and 1, and halfway is the square root of 2, not the average 1.5, so the blend is by
// powers.
constexpr ScaleCase kScaleCases[] = {
    {{540, 960}, 0, 0.5f, {1080, 1920}},
    {{1080, 1080}, 0, 1, {1080, 1080}},
    {{1080, 1080}, 1, 0.5625f, {1920, 1920}},
    {{2160, 1920}, 0.5f, 1.41421f, {1527.35f, 1357.65f}},
};

TEST_F(UiRectTransform, CanvasScalesReferenceResolutionToTheScreen) {
    canvas().SetReferenceResolution({1080, 1920});
    RectTransform& corner = test::AddRect(canvasObject(), "corner", {100, 100}, {10, 10});
    corner.SetAnchors({0, 0}, {0, 0});
    corner.SetPivot({0, 0});
    for (const ScaleCase& c : kScaleCases) {
        std::string what = std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y) + " match " +
                           std::to_string(c.match);
        // The scale depends on both the screen size and the match value, so both are set before
        // anything is read.
        Canvas::SetScreenSize(c.screen);
        canvas().SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas().scaleFactor(), c.scale, 1e-4f) << what;
        EXPECT_NEAR(canvas().canvasSize().x, c.canvasSize.x, 0.05f) << what;
        EXPECT_NEAR(canvas().canvasSize().y, c.canvasSize.y, 0.05f) << what;
        ExpectRectNear(canvas().rectTransform().WorldRect(), {0, 0, c.screen.x, c.screen.y}, what + " root");
        // World units are screen pixels, so position and size both scale: at 0.5 the rect is (5,
        // 5, 50, 50).
        ExpectRectNear(corner.WorldRect(), {10 * c.scale, 10 * c.scale, 100 * c.scale, 100 * c.scale},
                       what + " child");
    }
}

} // namespace
