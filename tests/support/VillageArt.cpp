/*
 * Paints the village pictures: the day and night maps, the stand, the gallows and the tombs.
 * Shapes are filled from back to front, usually a ground shadow, then an ink silhouette, then the
 * coloured parts, so moving a fill changes what covers what. VillageArt() binds each drawing to a
 * name and a size; Map is bound twice with its night flag, and Tomb once for each row of kTombs.
 * Nothing here depends on the clock or on outside randomness: the stars come from a sequence with
 * a fixed seed, so repeated runs draw the same sky.
 */
#include "tests/support/ArtGroups.h"

#include "tests/support/ArtPalette.h"

#include <array>
#include <cstdint>
#include <numbers>
#include <string>

namespace morvik::test {

using namespace palette;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr std::string_view kGroup = "Village";
constexpr Rgba kEarth = Rgba::Hex(0x6b4f36);

enum class TombKind { Headstone, Cross, Obelisk, Slab };

struct TombLook {
    TombKind kind;
    Rgba stone;
};

// A row's index becomes the picture's name, tomb0 to tomb3, so reordering the rows changes which
// tomb a name shows.
constexpr std::array kTombs = {
    TombLook{TombKind::Headstone, kStone},
    TombLook{TombKind::Cross, Rgba::Hex(0xb8b0a0)},
    TombLook{TombKind::Obelisk, Rgba::Hex(0x8f98a8)},
    TombLook{TombKind::Slab, Rgba::Hex(0xa89a8a)},
};

// Each outline stands on y 140. Tomb then lays a base plate over it from y 136, which joins the
// stone to the ground, so a new shape should keep to that line. The headstone's radius of 34 is
// half its width of 68, which makes its top a half circle.
ArtShape TombShape(TombKind kind) {
    switch (kind) {
    case TombKind::Headstone:
        return ArtShape::RoundedRect(30, 40, 68, 100, 34).Intersect(ArtShape::Rect(0, 0, 128, 140));
    case TombKind::Cross:
        return ArtShape::RoundedRect(52, 22, 24, 118, 4).Union(ArtShape::RoundedRect(26, 50, 76, 22, 4));
    case TombKind::Obelisk:
        return ArtShape::Polygon({{46, 140}, {52, 36}, {64, 14}, {76, 36}, {82, 140}});
    case TombKind::Slab:
        return ArtShape::RoundedRect(18, 86, 92, 54, 10);
    }
    return ArtShape::Empty();
}

void Tomb(ArtCanvas& c, const TombLook& look) {
    c.Fill(ArtShape::Ellipse(64, 144, 56, 12), kEarth);
    c.Fill(ArtShape::Ellipse(64, 140, 50, 8), kEarth.Mix(kWhite, 0.12f));
    const ArtShape stone = TombShape(look.kind);
    c.Fill(stone.Grown(3), kInk);
    c.Fill(stone,
           ArtPaint::Linear({20, 0}, look.stone.Mix(kWhite, 0.15f), {108, 0}, look.stone.Darker(0.8f)));
    c.Fill(ArtShape::RoundedRect(16, 136, 96, 12, 4), look.stone.Darker(0.65f));
    if (look.kind == TombKind::Headstone)
        c.Fill(ArtShape::Rect(60, 62, 8, 44).Union(ArtShape::Rect(48, 74, 32, 8)), look.stone.Darker(0.6f));
    if (look.kind == TombKind::Slab)
        c.Fill(ArtShape::RoundedRect(38, 100, 52, 24, 4), look.stone.Darker(0.7f));
}

void Stand(ArtCanvas& c) {
    const ArtShape steps =
        ArtShape::RoundedRect(36, 210, 184, 30, 4).Union(ArtShape::RoundedRect(58, 188, 140, 26, 4));
    const ArtShape body = ArtShape::Polygon({{82, 96}, {174, 96}, {162, 192}, {94, 192}});
    const ArtShape top = ArtShape::RoundedRect(66, 80, 124, 22, 6);
    c.Fill(ArtShape::Ellipse(128, 242, 104, 10), kInk, 0.3f);
    // One ink fill behind all three parts leaves a contour round the stand but none where the
    // parts overlap, because their own fills cover the ink there.
    c.Fill(steps.Union(body).Union(top).Grown(3), kInk);
    c.Fill(steps, kWoodDark);
    c.Fill(ArtShape::Rect(36, 210, 184, 5).Union(ArtShape::Rect(58, 188, 140, 5)), kWoodLight, 0.5f);
    c.Fill(body, ArtPaint::Linear({82, 0}, kWoodLight, {174, 0}, kWood));
    c.Fill(ArtShape::Polygon({{98, 112}, {158, 112}, {150, 178}, {106, 178}}).Outline(4), kWoodDark, 0.6f);
    c.Fill(ArtShape::Circle(128, 144, 17), kAccent);
    c.Fill(ArtShape::Polygon(ArtShape::RegularPoints({128, 145}, 5, 11, -kPi / 2, 5)), kAccentDark);
    c.Fill(top, kWoodLight);
}

void Gallows(ArtCanvas& c) {
    const ArtShape wood = ArtShape::Rect(16, 256, 224, 22)
                              .Union(ArtShape::Rect(28, 278, 16, 36))
                              .Union(ArtShape::Rect(212, 278, 16, 36))
                              .Union(ArtShape::Rect(48, 26, 22, 232))
                              .Union(ArtShape::Rect(38, 20, 168, 20))
                              .Union(ArtShape::Line({58, 96}, {116, 30}, 14));
    // The rope leaves the beam's underside at y 40 and ends at y 150, exactly the top of the loop
    // (174 - 24). The knot, filled last from y 140 to 156, covers that joint.
    const ArtShape rope =
        ArtShape::Line({182, 40}, {182, 150}, 5).Union(ArtShape::Ellipse(182, 174, 15, 24).Outline(6));
    c.Fill(ArtShape::Ellipse(128, 314, 118, 6), kInk, 0.3f);
    c.Fill(wood.Union(rope).Grown(3), kInk);
    c.Fill(wood, kWood);
    c.Fill(ArtShape::Rect(16, 256, 224, 5).Union(ArtShape::Rect(38, 20, 168, 5)), kWoodLight);
    c.Fill(ArtShape::Rect(48, 40, 6, 216), kWoodDark, 0.5f);
    c.Fill(rope, kRope);
    c.Fill(ArtShape::RoundedRect(176, 140, 12, 16, 3), kRope.Darker(0.75f));
}

// Small deterministic numbers for the stars: a fixed linear congruential sequence.
class Sequence {
public:
    float Next() {
        // Unsigned arithmetic wraps modulo 2^32 by definition, so overflow is part of the method
        // here.
        m_state = m_state * 1664525u + 1013904223u;
        // Keeps the upper 24 bits: the low bits of such a generator are its least random ones, and
        // a float holds 24 bits exactly. The largest result is (2^24 - 1) / 2^24, so 1 is never
        // reached.
        return static_cast<float>(m_state >> 8) / static_cast<float>(1u << 24);
    }

private:
    uint32_t m_state = 20261229u;
};

struct Tree {
    float x, y, size;
};

// Drawn in this order, so where two trees overlap the later one is in front.
constexpr std::array kTrees = {
    Tree{70, 880, 1.0f},   Tree{1010, 960, 1.1f},  Tree{300, 800, 0.65f}, Tree{790, 820, 0.7f},
    Tree{40, 1380, 1.25f}, Tree{1050, 1480, 1.1f}, Tree{110, 1820, 1.2f}, Tree{980, 1860, 1.3f},
};

constexpr std::array kLamps = {ArtPoint{150, 1000}, ArtPoint{930, 1000}, ArtPoint{96, 1420},
                               ArtPoint{984, 1420}};

// The tree's x and y mark the foot of the trunk, and its size scales every offset from there. At
// size 1 the crown rises 212 above y and reaches 92 to either side; the tree at x 40 with size
// 1.25 therefore extends to x -75, past the canvas edge.
void TreeAt(ArtCanvas& c, const Tree& t, bool night) {
    const auto lit = [night](Rgba colour) { return night ? AtNight(colour) : colour; };
    const float s = t.size;
    c.Fill(ArtShape::Ellipse(t.x, t.y + 8 * s, 70 * s, 14 * s), kInk, 0.2f);
    c.Fill(ArtShape::RoundedRect(t.x - 12 * s, t.y - 80 * s, 24 * s, 88 * s, 6 * s), lit(kWoodDark));
    const ArtShape crown = ArtShape::Circle(t.x, t.y - 150 * s, 62 * s)
                               .Union(ArtShape::Circle(t.x - 46 * s, t.y - 100 * s, 46 * s))
                               .Union(ArtShape::Circle(t.x + 46 * s, t.y - 100 * s, 46 * s));
    c.Fill(crown, lit(kLeaf));
    c.Fill(ArtShape::Circle(t.x - 18 * s, t.y - 170 * s, 30 * s), lit(kLeafLight));
}

// One function draws both maps, so plaza, trees and lamps stand at the same places by day and by
// night. The layers go from back to front: sky, sun or moon, hills, ground, paving, trees, lamps.
// Surface colours pass through lit to dim at night; the moon and the lamp glass bypass it and stay
// bright.
void Map(ArtCanvas& c, bool night) {
    const auto lit = [night](Rgba colour) { return night ? AtNight(colour) : colour; };
    constexpr float kHorizon = 780;
    constexpr ArtPoint kSkyLight{840, 240}; // the sun or the moon
    const float w = c.Width(), h = c.Height();
    c.FillAll(night ? ArtPaint::Linear({0, 0}, kNightTop, {0, kHorizon}, kNightBottom)
                    : ArtPaint::Linear({0, 0}, kDayTop, {0, kHorizon}, kDayBottom));
    if (night) {
        Sequence random;
        for (int i = 0; i < 70; ++i) {
            // All four numbers are drawn before the moon test, so a skipped star does not shift
            // the ones after it. Stars stay above y 660, with sizes from 1.5 to 3.5. The test
            // compares squared distances: a star at (900, 300) gives 7200, under 10000, and is
            // dropped.
            const float x = random.Next() * w, y = random.Next() * (kHorizon - 120);
            const float size = 1.5f + 2 * random.Next(), opacity = 0.4f + 0.6f * random.Next();
            // None in front of the moon.
            if ((x - kSkyLight.x) * (x - kSkyLight.x) + (y - kSkyLight.y) * (y - kSkyLight.y) < 100 * 100)
                continue;
            c.Fill(ArtShape::Circle(x, y, size), kMoon, opacity);
        }
        c.Fill(ArtShape::Circle(kSkyLight.x, kSkyLight.y, 180),
               ArtPaint::Radial(kSkyLight, 180, kMoon.Faded(0.25f), kMoon.Faded(0)));
        // The circle taken away is shifted right and up, which leaves a crescent along the lower
        // left.
        c.Fill(ArtShape::Circle(kSkyLight.x, kSkyLight.y, 70)
                   .Minus(ArtShape::Circle(kSkyLight.x + 30, kSkyLight.y - 25, 62)),
               kMoon);
    } else {
        c.Fill(ArtShape::Circle(kSkyLight.x, kSkyLight.y, 200),
               ArtPaint::Radial(kSkyLight, 200, kSun.Faded(0.5f), kSun.Faded(0)));
        c.Fill(ArtShape::Circle(kSkyLight.x, kSkyLight.y, 80), kSun);
        for (const ArtPoint cloud : {ArtPoint{230, 300}, ArtPoint{600, 470}})
            c.Fill(ArtShape::Circle(cloud.x, cloud.y, 50)
                       .Union(ArtShape::Circle(cloud.x + 60, cloud.y + 10, 40))
                       .Union(ArtShape::Circle(cloud.x - 60, cloud.y + 14, 36))
                       .Union(ArtShape::RoundedRect(cloud.x - 96, cloud.y + 10, 196, 40, 20)),
                   kWhite, 0.9f);
    }
    const Rgba far = night ? kNightBottom.Mix(kLeaf, 0.35f) : kGrassDark.Mix(kDayBottom, 0.35f);
    c.Fill(ArtShape::Ellipse(180, kHorizon + 40, 420, 150)
               .Union(ArtShape::Ellipse(900, kHorizon + 30, 460, 170)),
           far);
    c.Fill(ArtShape::Ellipse(560, kHorizon + 60, 420, 120), far.Mix(lit(kGrass), 0.4f));
    // Comes after the hills to cut them at the horizon: the left one is centred at y 820, and only
    // its part from y 670 to 780 stays visible.
    c.Fill(ArtShape::Rect(0, kHorizon, w, h - kHorizon),
           ArtPaint::Linear({0, kHorizon}, lit(kGrass), {0, h}, lit(kGrassDark)));

    const ArtShape plaza = ArtShape::Ellipse(540, 1270, 440, 470);
    // The path begins at y 1700, inside the plaza, whose lowest point is y 1740, so the two join
    // without a gap. It runs 2 past the bottom of the canvas, so the dark border grown around it
    // cannot show as a line across the lower edge.
    const ArtShape path = ArtShape::Polygon({{460, 1700}, {620, 1700}, {720, h + 2}, {360, h + 2}});
    c.Fill(plaza.Union(path).Grown(10), lit(kPathDark));
    c.Fill(plaza.Union(path), lit(kPath));
    c.Fill(ArtShape::Ellipse(540, 1270, 150, 160).Outline(10), lit(kPathDark), 0.7f);
    c.Fill(ArtShape::Ellipse(540, 1270, 340, 370).Outline(6), lit(kPathDark), 0.35f);

    for (const Tree& tree : kTrees)
        TreeAt(c, tree, night);
    for (const ArtPoint lamp : kLamps) {
        // The glow comes before the post and lantern so that they stand in front of it, and after
        // the trees so that its light also falls on them.
        if (night)
            c.Fill(ArtShape::Circle(lamp.x, lamp.y - 110, 110),
                   ArtPaint::Radial({lamp.x, lamp.y - 110}, 110, kLamp.Faded(0.45f), kLamp.Faded(0)));
        c.Fill(ArtShape::RoundedRect(lamp.x - 6, lamp.y - 100, 12, 100, 4), lit(kInk.Mix(kStone, 0.3f)));
        c.Fill(ArtShape::RoundedRect(lamp.x - 16, lamp.y - 132, 32, 36, 8), night ? kLamp : lit(kStone));
        c.Fill(ArtShape::Polygon(
                   {{lamp.x - 22, lamp.y - 130}, {lamp.x, lamp.y - 150}, {lamp.x + 22, lamp.y - 130}}),
               lit(kInk.Mix(kStone, 0.3f)));
    }
}

ArtPicture Picture(std::string_view name, ArtSize size, std::function<void(ArtCanvas&)> draw) {
    return ArtPicture::Make(kGroup, name, size, std::move(draw));
}

} // namespace

std::vector<ArtPicture> VillageArt() {
    constexpr ArtSize kTomb{128, 160, 128}, kStand{256, 256, 256}, kGallows{256, 320, 256},
        kMap{1080, 1920, 1080};
    std::vector<ArtPicture> pictures = {
        Picture("map_day", kMap, [](ArtCanvas& c) { Map(c, false); }),
        Picture("map_night", kMap, [](ArtCanvas& c) { Map(c, true); }),
        Picture("stand", kStand, Stand),
        Picture("gallows", kGallows, Gallows),
    };
    for (size_t i = 0; i < kTombs.size(); ++i)
        pictures.push_back(
            Picture("tomb" + std::to_string(i), kTomb, [look = kTombs[i]](ArtCanvas& c) { Tomb(c, look); }));
    return pictures;
}

} // namespace morvik::test
