/*
 * Builds white icons on a 128 by 128 canvas, with x growing to the right and y downwards. A table
 * pairs each file name with a function that returns the icon's shape; IconArt walks the table and
 * makes one picture per row, whose callback calls that function and fills the result. Since there
 * is only one colour, inner detail has to be a hole or a gap cut with Minus.
 */
#include "tests/support/ArtGroups.h"

#include "tests/support/ArtPalette.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace morvik::test {

using palette::kWhite;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A bust: round head over rounded shoulders.
ArtShape Person(float centreX, float top, float size) {
    const ArtShape head = ArtShape::Circle(centreX, top + size * 0.22f, size * 0.22f);
    // The rectangle keeps the upper half of an ellipse centred near the bottom edge. For
    // Person(64, 16, 100) the head ends at y 60 and the shoulders run from 74 to 114, so a gap
    // parts them.
    const ArtShape shoulders = ArtShape::Ellipse(centreX, top + size, size * 0.4f, size * 0.42f)
                                   .Intersect(ArtShape::Rect(centreX - size, top, 2 * size, size * 0.98f));
    return head.Union(shoulders);
}

ArtShape Gear() {
    ArtShape gear = ArtShape::Circle(64, 64, 36);
    // Each tooth starts upright from y 12 to 42 and is turned about the centre in steps of 45
    // degrees. The disc reaches up to y 28, so tooth and disc overlap.
    for (int i = 0; i < 8; ++i)
        gear = gear.Union(
            ArtShape::RoundedRect(55, 12, 18, 30, 5).Rotated(kPi / 4 * static_cast<float>(i), {64, 64}));
    return gear.Minus(ArtShape::Circle(64, 64, 15));
}

ArtShape Bag() {
    // With y downwards, pi to 2 pi is the upper half of a circle. The handle's ends at y 48 lie
    // inside the body, which starts at 46.
    return ArtShape::RoundedRect(24, 46, 80, 66, 12)
        .Union(ArtShape::Arc(64, 48, 20, kPi, 2 * kPi, 10))
        .Minus(ArtShape::Circle(50, 64, 5))
        .Minus(ArtShape::Circle(78, 64, 5));
}

ArtShape Friends() {
    const ArtShape front = Person(50, 36, 76);
    // Cutting the grown front figure out of the back one leaves a gap of 7 units; without it the
    // two white figures would run together.
    return Person(84, 20, 62).Minus(front.Grown(7)).Union(front);
}

ArtShape Shield() {
    return ArtShape::Polygon({{64, 12}, {106, 26}, {102, 70}, {64, 116}, {26, 70}, {22, 26}})
        .Minus(ArtShape::Polygon(ArtShape::RegularPoints({64, 60}, 5, 24, -kPi / 2, 10)));
}

ArtShape Podium() {
    return ArtShape::RoundedRect(14, 64, 32, 48, 4)
        .Union(ArtShape::RoundedRect(48, 36, 32, 76, 4))
        .Union(ArtShape::RoundedRect(82, 78, 32, 34, 4))
        .Union(ArtShape::Polygon(ArtShape::RegularPoints({64, 18}, 5, 14, -kPi / 2, 6)));
}

ArtShape Play() {
    return ArtShape::Polygon({{46, 32}, {96, 64}, {46, 96}}).Grown(8);
}

ArtShape Note() {
    // The stems end level with the middle of their note heads, at y 94 and 84, and are flush with
    // the heads' right edges at x 58 and 106.
    return ArtShape::Ellipse(42, 94, 16, 12)
        .Union(ArtShape::Ellipse(90, 84, 16, 12))
        .Union(ArtShape::Rect(48, 28, 10, 66))
        .Union(ArtShape::Rect(96, 18, 10, 66))
        .Union(ArtShape::Polygon({{48, 28}, {106, 16}, {106, 34}, {48, 46}}));
}

ArtShape Speaker() {
    return ArtShape::RoundedRect(14, 46, 26, 36, 4)
        .Union(ArtShape::Polygon({{34, 46}, {66, 20}, {66, 108}, {34, 82}}));
}

ArtShape Waves() {
    return ArtShape::Arc(66, 64, 22, -kPi / 4, kPi / 4, 10)
        .Union(ArtShape::Arc(66, 64, 42, -kPi / 4, kPi / 4, 10));
}

ArtShape Cross(ArtPoint centre, float half, float width) {
    return ArtShape::Line({centre.x - half, centre.y - half}, {centre.x + half, centre.y + half}, width)
        .Union(ArtShape::Line({centre.x + half, centre.y - half}, {centre.x - half, centre.y + half}, width));
}

// A thing with a slash through it, a gap cut along the slash so that it reads on any background.
ArtShape Slashed(const ArtShape& thing) {
    const ArtShape slash = ArtShape::Line({18, 18}, {110, 110}, 10);
    // The cut must come before the union, or it would remove the slash as well.
    return thing.Minus(slash.Grown(6)).Union(slash);
}

ArtShape Chat() {
    const ArtShape bubble =
        ArtShape::RoundedRect(14, 20, 100, 70, 22).Union(ArtShape::Polygon({{84, 80}, {104, 112}, {62, 86}}));
    return bubble.Minus(ArtShape::Circle(40, 55, 7))
        .Minus(ArtShape::Circle(64, 55, 7))
        .Minus(ArtShape::Circle(88, 55, 7));
}

// Points left: "forward" in a right-to-left interface.
ArtShape Send() {
    return ArtShape::Polygon({{14, 64}, {114, 18}, {92, 64}, {114, 110}})
        .Minus(ArtShape::Polygon({{54, 64}, {96, 60}, {96, 68}}));
}

ArtShape Microphone() {
    // From 0 to pi the arc passes below its centre; its lowest point, y 90, is where the stem
    // begins.
    return ArtShape::RoundedRect(46, 12, 36, 64, 18)
        .Union(ArtShape::Arc(64, 58, 32, 0, kPi, 9))
        .Union(ArtShape::Line({64, 90}, {64, 110}, 9))
        .Union(ArtShape::Line({44, 112}, {84, 112}, 9));
}

ArtShape Energy() {
    return ArtShape::Polygon({{76, 8}, {28, 72}, {60, 72}, {48, 120}, {100, 52}, {68, 52}}).Grown(2);
}

ArtShape Lock() {
    // The two plain rectangles lengthen the shackle: the arc ends at y 46, but the body starts at
    // 56.
    return ArtShape::RoundedRect(24, 56, 80, 60, 12)
        .Union(ArtShape::Arc(64, 46, 24, kPi, 2 * kPi, 12))
        .Union(ArtShape::Rect(34, 44, 12, 14))
        .Union(ArtShape::Rect(82, 44, 12, 14))
        .Minus(ArtShape::Circle(64, 80, 9))
        .Minus(ArtShape::RoundedRect(60, 82, 8, 20, 3));
}

ArtShape Check() {
    return ArtShape::Line({26, 66}, {52, 92}, 16).Union(ArtShape::Line({52, 92}, {102, 36}, 16));
}

ArtShape Plus() {
    return ArtShape::Line({64, 22}, {64, 106}, 16).Union(ArtShape::Line({22, 64}, {106, 64}, 16));
}

ArtShape Info() {
    return ArtShape::Circle(64, 64, 54)
        .Minus(ArtShape::Circle(64, 36, 8))
        .Minus(ArtShape::RoundedRect(57, 54, 14, 44, 6));
}

struct Icon {
    std::string_view name;
    // A plain function pointer, so a lambda used in the table cannot capture anything.
    ArtShape (*shape)();
};

const std::array kIcons = {
    Icon{"icon_settings", Gear},
    Icon{"icon_shop", Bag},
    Icon{"icon_friends", Friends},
    Icon{"icon_clan", Shield},
    Icon{"icon_leaderboard", Podium},
    Icon{"icon_profile", [] { return Person(64, 16, 100); }},
    Icon{"icon_play", Play},
    Icon{"icon_music_on", Note},
    Icon{"icon_music_off", [] { return Slashed(Note()); }},
    Icon{"icon_sound_on", [] { return Speaker().Union(Waves()); }},
    Icon{"icon_sound_off",
         [] {
             // The cross starts near x 80, clear of the cone's edge at 66, so no gap has to be cut
             // as in Slashed.
             return Speaker().Union(Cross({94, 64}, 14, 10));
         }},
    Icon{"icon_chat", Chat},
    Icon{"icon_send", Send},
    Icon{"icon_microphone", Microphone},
    Icon{"icon_energy", Energy},
    Icon{"icon_lock", Lock},
    Icon{"icon_check", Check},
    Icon{"icon_plus", Plus},
    Icon{"icon_info", Info},
};

} // namespace

std::vector<ArtPicture> IconArt() {
    constexpr ArtSize kSize{128, 128, 128};
    std::vector<ArtPicture> pictures;
    for (const Icon& icon : kIcons)
        pictures.push_back(ArtPicture::Make("UI", icon.name, kSize,
                                            [shape = icon.shape](ArtCanvas& c) { c.Fill(shape(), kWhite); }));
    return pictures;
}

} // namespace morvik::test
