/*
 * Draws small scenes through the desktop renderer and checks the decoded picture pixel by pixel:
 * rects, tints, fills, rotation, masks and text. Each test adds its widgets to the fixture's
 * canvas, calls Picture once they are set up, then samples points with Shows or counts matching
 * pixels with Count. Expected places are worked out from the same boxes the widgets were given,
 * since one canvas unit is one pixel except where a test changes the reference resolution. Two
 * tests draw a second picture to see that textures and rendered texts are reused.
 */
#include "engine/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/desktop/RenderFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

using namespace morvik;
using namespace morvik::engine::ui;
using morvik::engine::GameObject;
using morvik::engine::PixelRect;
using morvik::engine::Sprite;
using morvik::engine::Texture;
using morvik::test::PixelBox;
using morvik::test::Rgb;

namespace {

// The tolerance applies to each channel by itself and leaves room for rounding in blending: half
// of 255 may come out as 127 or 128.
bool Near(Rgb a, Rgb b, int tolerance = 2) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(int{a[i]} - int{b[i]}) > tolerance)
            return false;
    return true;
}

::testing::AssertionResult Shows(const platform::DecodedImage& picture, int x, int y, Rgb expected) {
    Rgb got = test::RenderTest::At(picture, x, y);
    if (Near(got, expected))
        return ::testing::AssertionSuccess();
    // Carrying the place and both colours in the result lets a plain EXPECT_TRUE print them when
    // it fails.
    return ::testing::AssertionFailure()
           << "at (" << x << ", " << y << ") got " << int{got[0]} << "," << int{got[1]} << "," << int{got[2]}
           << " wanted " << int{expected[0]} << "," << int{expected[1]} << "," << int{expected[2]};
}

constexpr Rgb kBlack{0, 0, 0};

// Adds images to the render fixture and owns the sprites they show.
class Renderer : public test::RenderTest {
protected:
    // Without a texture the image has no sprite and is drawn as a plain coloured rect. A
    // `spriteRect` of width 0, the default, means the whole texture.
    Image& AddImage(GameObject& parent, std::string name, PixelBox box, Color colour,
                    std::shared_ptr<const Texture> texture = nullptr, PixelRect spriteRect = {}) {
        Image& image = Place(parent, std::move(name), box).gameObject().AddComponent<Image>();
        image.SetColor(colour);
        if (texture) {
            auto sprite =
                spriteRect.width > 0 ? Sprite::Create(texture, spriteRect) : Sprite::Create(texture);
            EXPECT_TRUE(sprite) << sprite.error();
            // The image gets a raw pointer, so the sprite must stay alive and in place while
            // pictures are drawn. Each one is allocated separately because a growing vector would
            // move sprites stored by value.
            m_sprites.push_back(std::make_unique<Sprite>(std::move(sprite).value()));
            image.sprite = m_sprites.back().get();
        }
        return image;
    }

private:
    std::vector<std::unique_ptr<Sprite>> m_sprites;
};

TEST_F(Renderer, ImagesOfKnownColoursFillExactlyTheirRects) {
    // `expected` is the colour on a black background after the sprite, the tint and the group's
    // alpha have been applied.
    struct Case {
        const char* name;
        PixelBox box;
        Rgb expected;
    };
    const Case cases[] = {
        {"plain rectangle", {20, 20, 100, 60}, {255, 0, 0}},
        {"sprite in white", {140, 20, 80, 80}, {0, 200, 0}},
        {"tint multiplies the sprite", {240, 20, 100, 50}, {0, 0, 255}},
        {"sprite rect counts from the bottom", {20, 120, 100, 60}, {0, 255, 255}},
        {"canvas group alpha", {140, 120, 80, 80}, {128, 128, 128}},
    };
    AddImage(canvasObject(), cases[0].name, cases[0].box, {1, 0, 0, 1});
    AddImage(canvasObject(), cases[1].name, cases[1].box, {1, 1, 1, 1},
             SolidTexture(4, 4, {0, 200, 0}, {0, 200, 0}));
    auto white = SolidTexture(4, 4, {255, 255, 255}, {255, 255, 255});
    AddImage(canvasObject(), cases[2].name, cases[2].box, {0, 0, 1, 1}, white);
    // The texture is yellow above and cyan below. The sprite takes 4 of its 8 rows starting at y
    // 0, and only a count from the bottom makes those the cyan ones; a count from the top would
    // show yellow.
    AddImage(canvasObject(), cases[3].name, cases[3].box, {1, 1, 1, 1},
             SolidTexture(8, 8, {255, 255, 0}, {0, 255, 255}), PixelRect{0, 0, 8, 4});
    // The group covers the whole screen from its corner, so its child's box still reads in screen
    // pixels. White at alpha 0.5 over black is 127.5, hence the expected 128.
    auto& group = Place(canvasObject(), "group", {0, 0, 360, 640}).gameObject();
    group.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    AddImage(group, cases[4].name, cases[4].box, {1, 1, 1, 1}, white);

    auto picture = Picture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PixelBox& b = c.box;
        EXPECT_TRUE(Shows(picture, b.x + b.width / 2, b.y + b.height / 2, c.expected));
        // The corner pixels are the last ones inside the rect. A box at x 20 with width 100 covers
        // 20 to 119, so 119 must be lit here and 19 and 120 must be black in the loop below.
        for (auto [x, y] : {std::pair{b.x, b.y},
                            {b.x + b.width - 1, b.y},
                            {b.x, b.y + b.height - 1},
                            {b.x + b.width - 1, b.y + b.height - 1}})
            EXPECT_TRUE(Shows(picture, x, y, c.expected));
        for (auto [x, y] :
             {std::pair{b.x - 1, b.y}, {b.x + b.width, b.y}, {b.x, b.y - 1}, {b.x, b.y + b.height}})
            EXPECT_TRUE(Shows(picture, x, y, kBlack));
    }

    uint64_t uploads = renderer->textures().uploads();
    // The green, white and two-coloured textures make three. The tinted image and the one in the
    // group use the same white texture, and the plain rectangle brings none of its own.
    EXPECT_EQ(uploads, 3u) << "one upload per texture, the white one shared";
    Picture();
    EXPECT_EQ(renderer->textures().uploads(), uploads) << "a second frame uploads nothing";
}

TEST_F(Renderer, PreserveAspectKeepsTheSpriteShapeAboutThePivot) {
    Image& image = AddImage(canvasObject(), "wide", {40, 40, 100, 100}, {1, 1, 1, 1},
                            SolidTexture(40, 20, {255, 0, 255}, {255, 0, 255}));
    // Place pivots at the top-left corner, so the free space goes below.
    image.SetPreserveAspect(true);

    auto picture = Picture();
    // The 40x20 sprite fits the 100x100 box at 100x50, so it covers y 40 to 89: 88 is still
    // inside, 92 is just past the edge and 138 is near the bottom of the box.
    EXPECT_TRUE(Shows(picture, 90, 42, {255, 0, 255}));
    EXPECT_TRUE(Shows(picture, 90, 88, {255, 0, 255}));
    EXPECT_TRUE(Shows(picture, 90, 92, kBlack)) << "a 2:1 sprite in a square is half as tall";
    EXPECT_TRUE(Shows(picture, 90, 138, kBlack));
}

TEST_F(Renderer, FillsShowTheirShareOfTheImage) {
    struct Case {
        const char* name;
        FillMethod method;
        // The meaning depends on the method: for horizontal fills 0 is left and 1 right, for
        // vertical ones 0 is bottom and 1 top, and for the radial ones here 0 is bottom and 2 top.
        int origin;
        float amount;
        bool clockwise;
        // Whether the image shows a white sprite or a plain white rect; both kinds have to honour
        // the fill.
        bool sprite;
        // Points as shares of the rect, y down.
        std::vector<Vector2> lit;
        std::vector<Vector2> dark;
    };
    // The radial points are the centres of the four quadrants, which a quarter fill covers or
    // misses whole. Clockwise from the bottom the first quadrant is the lower left, so (0.25,
    // 0.75) is lit; anticlockwise it is the lower right. Three quarters clockwise from the top
    // leave only the upper left dark.
    const std::vector<Case> cases = {
        {"horizontal from the left",
         FillMethod::Horizontal,
         0,
         0.5f,
         true,
         true,
         {{0.25f, 0.5f}},
         {{0.75f, 0.5f}}},
        {"horizontal from the right",
         FillMethod::Horizontal,
         1,
         0.25f,
         true,
         false,
         {{0.9f, 0.5f}},
         {{0.6f, 0.5f}, {0.1f, 0.5f}}},
        {"vertical from the bottom",
         FillMethod::Vertical,
         0,
         0.5f,
         true,
         true,
         {{0.5f, 0.75f}},
         {{0.5f, 0.25f}}},
        {"vertical from the top", FillMethod::Vertical, 1, 0.3f, true, false, {{0.5f, 0.1f}}, {{0.5f, 0.5f}}},
        {"radial quarter clockwise from the bottom",
         FillMethod::Radial360,
         0,
         0.25f,
         true,
         true,
         {{0.25f, 0.75f}},
         {{0.75f, 0.75f}, {0.25f, 0.25f}, {0.75f, 0.25f}}},
        {"radial quarter anticlockwise from the bottom",
         FillMethod::Radial360,
         0,
         0.25f,
         false,
         true,
         {{0.75f, 0.75f}},
         {{0.25f, 0.75f}, {0.25f, 0.25f}, {0.75f, 0.25f}}},
        {"radial three quarters from the top",
         FillMethod::Radial360,
         2,
         0.75f,
         true,
         false,
         {{0.75f, 0.25f}, {0.75f, 0.75f}, {0.25f, 0.75f}},
         {{0.25f, 0.25f}}},
        {"radial nothing", FillMethod::Radial360, 0, 0.0f, true, true, {}, {{0.5f, 0.5f}, {0.25f, 0.75f}}},
    };
    auto texture = SolidTexture(4, 4, {255, 255, 255}, {255, 255, 255});
    std::vector<PixelBox> boxes;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Four boxes to a row, 88 pixels apart and 70 wide, which leaves black gaps of 18 and ends
        // the row at x 344, inside the screen. Case 5 lands in column 1 of row 1, at (98, 98).
        PixelBox box{10 + static_cast<int>(i % 4) * 88, 10 + static_cast<int>(i / 4) * 88, 70, 70};
        boxes.push_back(box);
        Image& image = AddImage(canvasObject(), c.name, box, {1, 1, 1, 1}, c.sprite ? texture : nullptr);
        image.SetType(ImageType::Filled);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        image.SetFillClockwise(c.clockwise);
    }

    auto picture = Picture();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        auto point = [&](Vector2 share) {
            // The cast drops the fraction: a share of 0.25 in the first box is 10 + 17.5, read at
            // pixel 27.
            return std::pair{boxes[i].x + static_cast<int>(share.x * static_cast<float>(boxes[i].width)),
                             boxes[i].y + static_cast<int>(share.y * static_cast<float>(boxes[i].height))};
        };
        for (Vector2 share : cases[i].lit) {
            auto [x, y] = point(share);
            EXPECT_TRUE(Shows(picture, x, y, {255, 255, 255}));
        }
        for (Vector2 share : cases[i].dark) {
            auto [x, y] = point(share);
            EXPECT_TRUE(Shows(picture, x, y, kBlack));
        }
    }
}

TEST_F(Renderer, RotationTurnsAnticlockwiseAboutThePivot) {
    Image& bar = AddImage(canvasObject(), "bar", {0, 0, 120, 20}, {1, 1, 1, 1},
                          SolidTexture(4, 4, {255, 255, 255}, {255, 255, 255}));
    Image& plain = AddImage(canvasObject(), "plain", {0, 0, 120, 20}, {1, 1, 0, 1});
    // The textured and the untextured bar get the same turn at different heights, so that both
    // ways of drawing are checked.
    for (auto [image, centreY] : {std::pair{&bar, 200.0f}, {&plain, 450.0f}}) {
        RectTransform& rect = image->rectTransform();
        // With the pivot in the middle, the anchored position below names the bar's centre and the
        // bar turns about it. The anchors stay at the top-left corner, so the y is still negated.
        rect.SetPivot({0.5f, 0.5f});
        rect.SetAnchoredPosition({180, -centreY});
        rect.SetRotation(30);
    }

    auto picture = Picture();
    float reach = 50;
    // At 30 degrees a reach of 50 gives dx 43 and dy 25. The bar is 120 long, 60 to each side of
    // its centre, so the point lies well inside its end.
    int dx = static_cast<int>(std::lround(reach * std::cos(std::numbers::pi / 6)));
    int dy = static_cast<int>(std::lround(reach * std::sin(std::numbers::pi / 6)));
    for (auto [centreY, colour] : {std::pair{200, Rgb{255, 255, 255}}, {450, Rgb{255, 255, 0}}}) {
        EXPECT_TRUE(Shows(picture, 180, centreY, colour));
        EXPECT_TRUE(Shows(picture, 180 + dx, centreY - dy, colour)) << "the right end goes up";
        EXPECT_TRUE(Shows(picture, 180 - dx, centreY + dy, colour));
        EXPECT_TRUE(Shows(picture, 180 + dx, centreY + dy, kBlack));
        // A bar left unrotated would cover this point, as 55 is less than 60. Turned by 30
        // degrees, its axis passes about 27 pixels away, beyond the half thickness of 10.
        EXPECT_TRUE(Shows(picture, 180 + 55, centreY, kBlack));
    }
}

TEST_F(Renderer, MaskedChildrenAreClippedToTheIntersectionOfTheirMasks) {
    // On screen the outer mask covers 60 to 159 on both axes and the inner one 110 to 209, so they
    // share 110 to 159, a square of 50x50.
    const PixelBox outer{60, 60, 100, 100};
    auto& mask = AddImage(canvasObject(), "mask", outer, {0, 0, 1, 1}).gameObject();
    mask.AddComponent<Mask>().SetShowMaskGraphic(false);
    // Reaches past the mask on all four sides, from 30 to 229 on screen, so that each edge of the
    // mask has something to cut.
    AddImage(mask, "child", {-30, -30, 200, 200}, {1, 0, 0, 1});
    // Half inside the outer mask on each axis.
    auto& inner = AddImage(mask, "inner", {50, 50, 100, 100}, {1, 1, 1, 1}).gameObject();
    inner.AddComponent<Mask>().SetShowMaskGraphic(false);
    // Starts at 60 on screen and runs past both masks to the right and below, so the green area is
    // bounded by the masks and not by its own rect.
    AddImage(inner, "grandchild", {-50, -50, 300, 300}, {0, 1, 0, 1});
    AddImage(canvasObject(), "after", {200, 60, 40, 40}, {1, 1, 1, 1});

    auto picture = Picture();
    auto red = [](Rgb p) { return Near(p, {255, 0, 0}); };
    auto green = [](Rgb p) { return Near(p, {0, 255, 0}); };
    auto blue = [](Rgb p) { return Near(p, {0, 0, 255}); };
    const PixelBox all{0, 0, kWidth, kHeight};
    // Counting over the whole screen catches any leak outside the masks, and the count over the
    // shared square then shows that the 2500 pixels lie in the right place.
    EXPECT_EQ(Count(picture, all, green), 50 * 50) << "the grandchild shows only where both masks overlap";
    EXPECT_EQ(Count(picture, {110, 110, 50, 50}, green), 50 * 50);
    // The green square is drawn over the red child, so its 2500 pixels come off the mask's 10000.
    EXPECT_EQ(Count(picture, all, red), 100 * 100 - 50 * 50) << "the child shows only inside its mask";
    EXPECT_EQ(Count(picture, outer, red), 100 * 100 - 50 * 50);
    EXPECT_EQ(Count(picture, all, blue), 0) << "the mask's own graphic is hidden";
    EXPECT_TRUE(Shows(picture, 220, 80, {255, 255, 255})) << "clipping ends with the mask";
}

TEST_F(Renderer, PersianLabelDrawsInsideItsRectOnly) {
    const PixelBox box{40, 300, 280, 80};
    auto& label = Place(canvasObject(), "txt_hello", box).gameObject().AddComponent<Text>();
    label.SetText("سلام دنیا");
    label.SetRtl(true);
    label.SetFontSize(36);
    label.SetAlignment(Alignment::MiddleCenter);
    // An ASSERT, because the measurements below use the shaped text and mean nothing without it.
    ASSERT_NE(label.shownText(), label.text()) << "right-to-left text is shaped before it is drawn";

    auto picture = Picture();
    int inside = Count(picture, box, Lit);
    // Makes sure there is ink at all; otherwise the equality below would hold for an empty
    // picture, as 0 equals 0.
    EXPECT_GT(inside, 300);
    EXPECT_EQ(Count(picture, {0, 0, kWidth, kHeight}, Lit), inside) << "no ink outside the label's rect";

    // The ink spans the shaped text's width, centred in the rect.
    int minX = INT_MAX;
    // The extremes start reversed, so the first lit pixel sets all four.
    int maxX = INT_MIN;
    int minY = INT_MAX;
    int maxY = INT_MIN;
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x)
            if (Lit(At(picture, x, y))) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    float width = fonts->Width(label.shownText(), 36);
    // Both end columns count, hence the + 1. The tolerance is there because the ink need not fill
    // the measured width exactly, and faint edge pixels fall below the threshold in Lit.
    EXPECT_NEAR(maxX - minX + 1, width, 8);
    EXPECT_NEAR((minX + maxX) / 2.0, box.x + box.width / 2.0, 5);
    // Whichever face draws the letters, they stand on the line's baseline: nothing above the line, and
    // only the deeper Persian descenders (a fifth of an em at most) below it.
    float lineTop = static_cast<float>(box.y) + (static_cast<float>(box.height) - fonts->LineHeight(36)) / 2;
    // The line is centred in the box, so half of the height left over lies above it. Two pixels of
    // slack allow for rounding.
    EXPECT_GE(minY, lineTop - 2);
    // An integer division: 36 / 5 allows 7 pixels below the line.
    EXPECT_LE(maxY, lineTop + fonts->LineHeight(36) + 36 / 5);
}

TEST_F(Renderer, TextSizesScaleWithTheCanvas) {
    // Laid out at twice the screen's size, the canvas is drawn at half size, its texts included.
    canvasObject().GetComponent<Canvas>()->SetReferenceResolution({720, 1280});
    auto& label = Place(canvasObject(), "txt_big", {40, 200, 560, 160}).gameObject().AddComponent<Text>();
    label.SetText("Morvik");
    label.SetFontSize(72);

    auto picture = Picture();
    // The label's box at half size: 40, 200, 560 and 160 become 20, 100, 280 and 80.
    const PixelBox screenBox{20, 100, 280, 80};
    int inside = Count(picture, screenBox, Lit);
    EXPECT_GT(inside, 100);
    EXPECT_EQ(Count(picture, {0, 0, kWidth, kHeight}, Lit), inside);
    int minX = INT_MAX;
    int maxX = INT_MIN;
    for (int y = screenBox.y; y < screenBox.y + screenBox.height; ++y)
        for (int x = screenBox.x; x < screenBox.x + screenBox.width; ++x)
            if (Lit(At(picture, x, y))) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
    // The font size of 72 is halved as well, so the ink must match the width measured at 36. Text
    // that ignored the canvas scale would be about twice as wide.
    EXPECT_NEAR(maxX - minX + 1, fonts->Width("Morvik", 36), 6) << "drawn at size 36 on screen";
}

TEST_F(Renderer, ColourTagsColourTheirRunsAndTexturesAreKept) {
    const PixelBox box{20, 560, 320, 60};
    auto& label = Place(canvasObject(), "txt_tags", box).gameObject().AddComponent<Text>();
    label.SetText("<color=#FF0000>AAAA</color>BBBB");
    label.SetFontSize(40);
    label.SetAlignment(Alignment::MiddleLeft);

    auto picture = Picture();
    // Blended edge pixels that are neither clearly red nor clearly white match neither test, so
    // they cannot blur the border between the two runs.
    auto red = [](Rgb p) { return p[0] > 150 && p[1] < 60 && p[2] < 60; };
    auto white = [](Rgb p) { return p[0] > 150 && p[1] > 150 && p[2] > 150; };
    // Starting values for a maximum and a minimum. If a colour were missing they would satisfy the
    // comparison of the two below, which is why both colours are also counted.
    int lastRed = -1;
    int firstWhite = INT_MAX;
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x) {
            Rgb p = At(picture, x, y);
            if (red(p))
                lastRed = std::max(lastRed, x);
            if (white(p))
                firstWhite = std::min(firstWhite, x);
        }
    EXPECT_GT(Count(picture, box, red), 100);
    EXPECT_GT(Count(picture, box, white), 100);
    // The tagged run comes first in a left-to-right text, so its last column must lie before the
    // first white one.
    EXPECT_LT(lastRed, firstWhite) << "the tagged run is red, the rest in the label's colour";

    uint64_t renders = renderer->texts()->renders();
    // This label is the only text in the scene, and its two differently coloured runs take two
    // renders.
    EXPECT_EQ(renders, 2u);
    Picture();
    EXPECT_EQ(renderer->texts()->renders(), renders) << "an unchanged text is not rendered again";
}

} // namespace
