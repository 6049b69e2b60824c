/*
 * Paints the interface pictures in code, each as a stack of filled shapes where a later fill
 * covers an earlier one, so the order of the fills is part of the drawing. UiArt() gathers them:
 * it passes a name, a size and a drawing function to Picture, which adds the group. The fixed
 * pieces come first, then one picture for each row of the button and medal tables. Button and
 * Panel measure the canvas; the other drawings use plain coordinates laid out for the sizes in
 * UiArt(), so a changed size means redrawing them.
 */
#include "tests/support/ArtGroups.h"

#include "tests/support/ArtPalette.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace morvik::test {

using namespace palette;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr std::string_view kGroup = "UI";

struct ButtonLook {
    std::string_view name;
    Rgba colour;
};

// A new row here is enough for a new button, as UiArt() walks the table.
constexpr std::array kButtons = {
    ButtonLook{"button_primary", kAccent},
    ButtonLook{"button_secondary", kSecondary},
    ButtonLook{"button_danger", kDanger},
};

struct MedalLook {
    std::string_view name;
    Rgba metal;
    Rgba dark;
    int points; // of the star
};

constexpr std::array kMedals = {
    MedalLook{"medal_bronze", Rgba::Hex(0xcd8146), Rgba::Hex(0x8e5226), 5},
    MedalLook{"medal_silver", Rgba::Hex(0xcdd3dc), Rgba::Hex(0x858e9e), 5},
    MedalLook{"medal_gold", kGold, kGoldDark, 5},
    MedalLook{"medal_diamond", Rgba::Hex(0x8fe3f5), Rgba::Hex(0x3a8fb5), 6},
};

// A dozen dots round a circle, growing and brightening clockwise, the brightest at the top: turned
// clockwise it reads as a chase.
void Spinner(ArtCanvas& c) {
    constexpr int kDots = 12;
    for (int i = 0; i < kDots; ++i) {
        // Both t and the angle use i + 1, so the first dot sits one step past the top with t =
        // 1/12 (radius 4.5, opacity about 0.22), and the last, i = 11, comes full circle to the
        // top with t = 1 (radius 10, opacity 1).
        const float t = static_cast<float>(i + 1) / kDots;
        const float angle = -kPi / 2 + 2 * kPi * static_cast<float>(i + 1) / kDots;
        c.Fill(ArtShape::Circle(64 + 46 * std::cos(angle), 64 + 46 * std::sin(angle), 4 + 6 * t), kAccent,
               0.15f + 0.85f * t);
    }
}

void Button(ArtCanvas& c, Rgba colour) {
    const float w = c.Width(), h = c.Height(), r = h * 0.32f;
    // The darker shape goes down first and shows as a lip: on a 96-high canvas it ends at y 92 and
    // the face at y 86, which leaves 6 visible below.
    c.Fill(ArtShape::RoundedRect(4, 8, w - 8, h - 12, r), colour.Darker(0.62f));
    const ArtShape face = ArtShape::RoundedRect(4, 4, w - 8, h - 14, r);
    c.Fill(face, ArtPaint::Linear({0, 4}, colour.Mix(kWhite, 0.18f), {0, h - 10}, colour));
    c.Fill(ArtShape::RoundedRect(r * 0.6f, 10, w - r * 1.2f, 8, 4), kWhite, 0.22f);
}

void Panel(ArtCanvas& c, Rgba fill, float radius, float edge) {
    // Inset by edge on each side, so a 512 canvas with edge 4 gets a 504 square body.
    const ArtShape body =
        ArtShape::RoundedRect(edge, edge, c.Width() - 2 * edge, c.Height() - 2 * edge, radius);
    c.Fill(body, ArtPaint::Linear({0, 0}, fill.Mix(kWhite, 0.05f), {0, c.Height()}, fill.Darker(0.9f)));
    c.Fill(body.Outline(edge), kPanelEdge);
}

void Badge(ArtCanvas& c) {
    c.Fill(ArtShape::Circle(32, 32, 30), kInk);
    c.Fill(ArtShape::Circle(32, 32, 26),
           ArtPaint::Linear({0, 6}, kAccent.Mix(kWhite, 0.2f), {0, 58}, kAccent));
}

// Points right: "back" in a right-to-left interface.
void BackArrow(ArtCanvas& c) {
    c.Fill(ArtShape::Line({28, 64}, {98, 64}, 14)
               .Union(ArtShape::Line({98, 64}, {68, 34}, 14))
               .Union(ArtShape::Line({98, 64}, {68, 94}, 14)),
           kWhite);
}

void Close(ArtCanvas& c) {
    c.Fill(ArtShape::Line({34, 34}, {94, 94}, 14).Union(ArtShape::Line({94, 34}, {34, 94}, 14)), kWhite);
}

void Coin(ArtCanvas& c) {
    c.Fill(ArtShape::Circle(64, 68, 56), kGoldDark);
    // Sits 6 higher than the dark disc, whose lower rim stays visible as the coin's thickness. The
    // gradient runs from 6 to 118, the face's own top and bottom.
    c.Fill(ArtShape::Circle(64, 62, 56), ArtPaint::Linear({0, 6}, kGold.Mix(kWhite, 0.25f), {0, 118}, kGold));
    c.Fill(ArtShape::Circle(64, 62, 42).Outline(5), kGoldDark, 0.7f);
    c.Fill(ArtShape::Polygon(ArtShape::RegularPoints({64, 64}, 5, 26, -kPi / 2, 11)), kGoldDark);
    c.Fill(ArtShape::Arc(64, 62, 48, kPi * 1.1f, kPi * 1.4f, 6), kWhite, 0.5f);
}

// The facets share the corners (48, 54), (80, 54) and (64, 30). Move one in each polygon that uses
// it, or the facets no longer meet.
void Gem(ArtCanvas& c) {
    const ArtPoint top[] = {{40, 30}, {88, 30}, {110, 54}, {18, 54}};
    const ArtPoint tip{64, 112};
    c.Fill(ArtShape::Polygon({top[0], top[1], top[2], tip, top[3]}).Grown(4), kGemDark.Darker(0.7f));
    c.Fill(ArtShape::Polygon({top[0], top[1], top[2], top[3]}), kGemLight);
    c.Fill(ArtShape::Polygon({top[3], {48, 54}, tip}), kGem.Mix(kWhite, 0.2f));
    c.Fill(ArtShape::Polygon({{48, 54}, {80, 54}, tip}), kGem);
    c.Fill(ArtShape::Polygon({{80, 54}, top[2], tip}), kGemDark);
    c.Fill(ArtShape::Polygon({top[0], {48, 54}, {64, 30}}), kWhite, 0.5f);
    c.Fill(ArtShape::Polygon({{64, 30}, {80, 54}, top[1]}), kGem.Mix(kWhite, 0.5f));
}

void Medal(ArtCanvas& c, const MedalLook& look) {
    c.Fill(ArtShape::Polygon({{30, 4}, {58, 4}, {74, 60}, {46, 60}}), kDanger.Darker(0.8f));
    c.Fill(ArtShape::Polygon({{70, 4}, {98, 4}, {82, 60}, {54, 60}}), kDanger);
    // The ribbons must already be drawn: they run down to y 60, and the disc, which starts at y
    // 36, covers their lower ends.
    c.Fill(ArtShape::Circle(64, 80, 44), look.dark);
    c.Fill(ArtShape::Circle(64, 78, 40),
           ArtPaint::Linear({0, 38}, look.metal.Mix(kWhite, 0.3f), {0, 118}, look.metal));
    c.Fill(ArtShape::Circle(64, 78, 31).Outline(3), look.dark, 0.6f);
    c.Fill(ArtShape::Polygon(ArtShape::RegularPoints({64, 79}, look.points, 22, -kPi / 2, 10)), look.dark);
}

ArtPicture Picture(std::string_view name, ArtSize size, std::function<void(ArtCanvas&)> draw) {
    return ArtPicture::Make(kGroup, name, size, std::move(draw));
}

} // namespace

std::vector<ArtPicture> UiArt() {
    // This kPanel is a size and hides the palette's colour of the same name inside the function,
    // which is why the panel's lambda spells out palette::kPanel.
    constexpr ArtSize kIcon{128, 128, 128}, kButton{256, 96, 256}, kPanel{512, 512, 512},
        kCard{384, 256, 384}, kBadge{64, 64, 64};
    std::vector<ArtPicture> pictures = {
        Picture("spinner", kIcon, Spinner),
        Picture("panel", kPanel, [](ArtCanvas& c) { Panel(c, palette::kPanel, 40, 4); }),
        Picture("card", kCard, [](ArtCanvas& c) { Panel(c, kPanelRaised, 24, 3); }),
        Picture("badge", kBadge, Badge),
        Picture("back", kIcon, BackArrow),
        Picture("close", kIcon, Close),
        Picture("coin", kIcon, Coin),
        Picture("gem", kIcon, Gem),
    };
    for (const ButtonLook& look : kButtons)
        pictures.push_back(
            Picture(look.name, kButton, [colour = look.colour](ArtCanvas& c) { Button(c, colour); }));
    for (const MedalLook& look : kMedals)
        pictures.push_back(Picture(look.name, kIcon, [look](ArtCanvas& c) { Medal(c, look); }));
    return pictures;
}

} // namespace morvik::test
