// The drawing primitives under the generated art: signed distances of the shapes and their
// combinations, and the canvas's anti-aliased edges and "over" blending.

#include "tests/support/ArtCanvas.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

using namespace morvik::test;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Negative is inside, zero on the edge, positive outside; the size is how far the nearest edge
// lies.
TEST(ArtShape, DistancesAreSignedAndMeasuredInPixels) {
    struct Case {
        std::string what;
        ArtShape shape;
        ArtPoint at;
        float distance;
    };
    const ArtShape square = ArtShape::Rect(0, 0, 10, 10);
    // Past the square's corner the point is 3 right and 4 below, hence 5. The rounded corner's
    // circle is centred on (7, 7), 4.2426 from (10, 10), less its radius of 3. A line of width 4
    // reaches 2 to each side, so (5, 5) is 3 away. The arc of width 2 reaches 1 to each side, and
    // (0, -10) is nearest to its end at (10, 0), 14.142 away.
    const std::vector<Case> cases = {
        {"circle centre", ArtShape::Circle(5, 5, 4), {5, 5}, -4},
        {"beside a circle", ArtShape::Circle(5, 5, 4), {12, 5}, 3},
        {"ellipse edge", ArtShape::Ellipse(0, 0, 8, 4), {8, 0}, 0},
        {"beside an ellipse's long side", ArtShape::Ellipse(0, 0, 8, 4), {0, 6}, 2},
        {"inside a square", square, {5, 2}, -2},
        {"past a square's corner", square, {13, 14}, 5},
        {"past a rounded corner", ArtShape::RoundedRect(0, 0, 10, 10, 3), {10, 10}, 4.2426f - 3},
        {"inside a triangle", ArtShape::Polygon({{0, 0}, {10, 0}, {0, 10}}), {1, 2}, -1},
        {"outside a triangle, either winding", ArtShape::Polygon({{0, 0}, {0, 10}, {10, 0}}), {-3, 5}, 3},
        {"beside a line", ArtShape::Line({0, 0}, {10, 0}, 4), {5, 5}, 3},
        {"past a line's round end", ArtShape::Line({0, 0}, {10, 0}, 4), {13, 4}, 3},
        {"union takes the nearer", square.Union(ArtShape::Circle(30, 5, 2)), {26, 5}, 2},
        {"a cut-out hole is outside", square.Minus(ArtShape::Circle(5, 5, 2)), {5, 5}, 2},
        {"intersection takes the farther", square.Intersect(ArtShape::Rect(5, 0, 10, 10)), {2, 5}, 3},
        {"grown", ArtShape::Circle(0, 0, 4).Grown(2), {7, 0}, 1},
        {"outline band", ArtShape::Circle(0, 0, 10).Outline(2), {0, 0}, 9},
        {"moved", ArtShape::Circle(0, 0, 1).Moved(10, 0), {10, 0}, -1},
        // A quarter turn clockwise on screen takes the point right of the centre below it.
        {"turned", ArtShape::Circle(10, 0, 1).Rotated(kPi / 2, {0, 0}), {0, 10}, -1},
        {"mirrored", ArtShape::Circle(2, 0, 1).MirroredX(5), {8, 0}, -1},
        {"arc, on its sweep", ArtShape::Arc(0, 0, 10, 0, kPi / 2, 2), {0, 10}, -1},
        {"arc, off its sweep", ArtShape::Arc(0, 0, 10, 0, kPi / 2, 2), {0, -10}, 14.142f - 1},
        {"nothing", ArtShape::Empty().Union(ArtShape::Circle(0, 0, 1)), {0, 0}, -1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.shape.DistanceAt(c.at.x, c.at.y), c.distance, 0.01f) << c.what;
}

TEST(ArtShape, BoundsHoldTheShapeAfterEveryChange) {
    // The quarter turn maps (x, y) to (-y, x), so the bar of 20 by 4 becomes 4 wide, left of the
    // origin, and 20 tall, below it.
    const ArtShape turned = ArtShape::Rect(0, 0, 20, 4).Rotated(kPi / 2, {0, 0});
    EXPECT_NEAR(turned.bounds().left, -4, 0.01f);
    EXPECT_NEAR(turned.bounds().bottom, 20, 0.01f);
    // The outline reaches 1 past the radius of 2 and growing adds 1 more, which puts the right
    // side at 4.
    const ArtBox grown = ArtShape::Circle(0, 0, 2).Outline(2).Grown(1).bounds();
    EXPECT_FLOAT_EQ(grown.right, 4);
    // An empty shape must add nothing to the box. Counted as a point at the origin, it would pull
    // left to 0.
    const ArtBox both = ArtShape::Empty().Union(ArtShape::Rect(3, 4, 1, 1)).bounds();
    EXPECT_FLOAT_EQ(both.left, 3);
    EXPECT_FLOAT_EQ(both.bottom, 5);
}

// Takes image pixels, not design units, and checks no range. Rows follow each other, four bytes to
// a pixel, with alpha as channel 3: in an image 8 wide, (3, 1) alpha is byte (1 * 8 + 3) * 4 + 3 =
// 47.
uint8_t At(const ArtCanvas& c, int x, int y, int channel) {
    return c.image()
        .rgba[(static_cast<size_t>(y) * static_cast<size_t>(c.image().width) + static_cast<size_t>(x)) * 4 +
              static_cast<size_t>(channel)];
}

TEST(ArtCanvas, EdgesCoverPixelsByTheShareInsideAndBlendOver) {
    ArtCanvas c(8, 4);
    // The edge at x = 3.5 halves column 3.
    c.Fill(ArtShape::Rect(0, 0, 3.5f, 4), Rgba{255, 0, 0});
    EXPECT_EQ(At(c, 2, 1, 3), 255);
    // Half of 255 is 127.5, rounded up.
    EXPECT_EQ(At(c, 3, 1, 3), 128);
    EXPECT_EQ(At(c, 3, 1, 0), 255) << "straight alpha keeps the colour";
    EXPECT_EQ(At(c, 4, 1, 3), 0);
    // Half-transparent white over opaque red is pink, still opaque.
    c.Fill(ArtShape::Rect(0, 0, 8, 4), Rgba{255, 255, 255, 255}, 0.5f);
    // Green shows the mix, as red is 255 in both colours: half of 255 over 0 gives 128.
    EXPECT_EQ(At(c, 1, 1, 1), 128);
    EXPECT_EQ(At(c, 1, 1, 3), 255);
    // Over a transparent pixel the colour is the source's and the alpha is the opacity.
    EXPECT_EQ(At(c, 6, 1, 0), 255);
    EXPECT_EQ(At(c, 6, 1, 3), 128);
}

TEST(ArtCanvas, DesignUnitsScaleToPixelsAndPaintsFollowThem) {
    // A picture of 16 pixels drawn in 8 units: every unit is two pixels.
    ArtCanvas c(16, 2, 2);
    EXPECT_FLOAT_EQ(c.Width(), 8);
    c.FillAll(ArtPaint::Linear({0, 0}, Rgba{0, 0, 0}, {8, 0}, Rgba{200, 0, 0}));
    // Paint is sampled at pixel centres: pixel 0 lies 0.25 units along, 200 * 0.25 / 8, about 6,
    // and pixel 15 lies 7.75 along, about 194.
    EXPECT_LT(At(c, 0, 0, 0), 10);
    EXPECT_NEAR(At(c, 8, 0, 0), 106, 1) << "the middle pixel's centre is 4.25 units along";
    EXPECT_GT(At(c, 15, 0, 0), 190);
    ArtCanvas radial(9, 9);
    radial.FillAll(ArtPaint::Radial({4.5f, 4.5f}, 4, Rgba{255, 255, 255}, Rgba{0, 0, 0}));
    // The centre of pixel (4, 4) is the gradient's own centre. That of pixel (0, 0) is about 5.66
    // away, past the radius of 4, so it takes the outer colour.
    EXPECT_EQ(At(radial, 4, 4, 0), 255);
    EXPECT_EQ(At(radial, 0, 0, 0), 0) << "clamped past the radius";
}

} // namespace
