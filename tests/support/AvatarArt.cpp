/*
 * Paints eight round portraits of 256 by 256 pixels from one table of colours and styles. Each
 * entry becomes a picture whose paint function runs Avatar, which lays shapes one over another:
 * backdrop, hair behind, shirt, neck, head, ears, hair in front, face, rim. A later shape hides
 * what lies under it, so the order of these calls is what makes the portrait. The helpers share no
 * state but use the same fixed coordinates, centred on x = 128, so moving the head means moving
 * hair and face with it.
 */
#include "tests/support/ArtGroups.h"

#include "tests/support/ArtPalette.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace morvik::test {

using namespace palette;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

enum class Hair { Short, Long, Bun, Bald, Curly, Cap, Scarf, Spiky };
enum class Extra { None, Glasses, Beard, Moustache };

struct Portrait {
    Rgba background;
    Rgba skin;
    // Also the cloth colour of a cap or scarf, and the base colour of a beard or moustache.
    Rgba hair;
    Rgba shirt;
    Hair style;
    Extra extra;
};

// The position in this array becomes the number in the picture's name, so an entry put in the
// middle renames those after it.
constexpr std::array kPortraits = {
    Portrait{Rgba::Hex(0x3f5aa8), Rgba::Hex(0xf1c7a1), Rgba::Hex(0x4a2c1a), kDanger, Hair::Short,
             Extra::None},
    Portrait{Rgba::Hex(0x8a4f9e), Rgba::Hex(0xd9a074), Rgba::Hex(0x1e1a1a), kAccent, Hair::Long, Extra::None},
    Portrait{Rgba::Hex(0x2f8f83), Rgba::Hex(0xa86b45), Rgba::Hex(0x2a1a12), Rgba::Hex(0xe8e2d0), Hair::Curly,
             Extra::Glasses},
    Portrait{Rgba::Hex(0xb8574a), Rgba::Hex(0xf1c7a1), Rgba::Hex(0x8a8a8a), kSecondary, Hair::Bald,
             Extra::Beard},
    Portrait{Rgba::Hex(0x5b7f3a), Rgba::Hex(0x6e452b), Rgba::Hex(0x15110f), Rgba::Hex(0x3a7bd5), Hair::Bun,
             Extra::None},
    Portrait{Rgba::Hex(0xc4862c), Rgba::Hex(0xd9a074), Rgba::Hex(0x2f4f8f), Rgba::Hex(0x2d2f3a), Hair::Cap,
             Extra::Moustache},
    Portrait{Rgba::Hex(0x4a3f7a), Rgba::Hex(0xf1c7a1), Rgba::Hex(0x2e6b5a), Rgba::Hex(0xd88fa8), Hair::Scarf,
             Extra::None},
    Portrait{Rgba::Hex(0x9e3f5a), Rgba::Hex(0xa86b45), Rgba::Hex(0x3a2414), Rgba::Hex(0x4caf7a), Hair::Spiky,
             Extra::Glasses},
};

// Hair behind the head, drawn before it.
void BackHair(ArtCanvas& c, const Portrait& p) {
    switch (p.style) {
    case Hair::Long:
        c.Fill(ArtShape::RoundedRect(58, 66, 140, 150, 60).Intersect(ArtShape::Circle(128, 128, 120)),
               p.hair);
        break;
    case Hair::Bun:
        c.Fill(ArtShape::Circle(128, 50, 26), p.hair);
        break;
    case Hair::Scarf:
        c.Fill(ArtShape::Ellipse(128, 128, 70, 84)
                   .Union(ArtShape::RoundedRect(62, 130, 132, 110, 40))
                   .Intersect(ArtShape::Circle(128, 128, 120)),
               p.hair);
        break;
    default:
        break;
    }
}

// Hair over the head, drawn after it.
void FrontHair(ArtCanvas& c, const Portrait& p) {
    // The ellipse spans y 54 to 154 and the rectangle keeps only what lies above 102, so the hair
    // ends clear of the eyes, whose tops are at 117.
    const ArtShape cap = ArtShape::Ellipse(128, 104, 58, 50).Intersect(ArtShape::Rect(60, 40, 136, 62));
    switch (p.style) {
    case Hair::Short:
    case Hair::Long:
    case Hair::Bun:
        c.Fill(cap.Union(ArtShape::Ellipse(150, 96, 34, 16)), p.hair);
        break;
    case Hair::Curly: {
        ArtShape curls = ArtShape::Circle(128, 68, 22);
        for (int i = 0; i < 7; ++i) {
            // The angle runs from pi to two pi, where the sine is negative or zero, so the curls
            // follow the upper half of an ellipse: i = 0 lies at (74, 112), i = 3 at (128, 62) and
            // i = 6 at (182, 112).
            const float a = kPi + kPi * static_cast<float>(i) / 6;
            curls = curls.Union(ArtShape::Circle(128 + 54 * std::cos(a), 112 + 50 * std::sin(a), 20));
        }
        c.Fill(curls, p.hair);
        break;
    }
    case Hair::Cap:
        c.Fill(cap.Grown(4), p.hair);
        c.Fill(ArtShape::RoundedRect(100, 92, 100, 14, 7), p.hair.Darker(0.75f));
        break;
    case Hair::Scarf:
        c.Fill(ArtShape::Ellipse(128, 124, 72, 86).Minus(ArtShape::Ellipse(128, 136, 52, 62)),
               p.hair.Mix(kWhite, 0.12f));
        break;
    case Hair::Spiky: {
        std::vector<ArtPoint> spikes = {{76, 84}};
        for (int i = 0; i <= 8; ++i) {
            const float x = 76 + 104 * static_cast<float>(i) / 8;
            // Odd steps are valleys at y 66; even ones are tips that rise toward the middle: 46,
            // 40, 34, 40, 46.
            spikes.push_back({x, i % 2 ? 66.f : 34.f + 3 * std::abs(static_cast<float>(i) - 4)});
        }
        spikes.push_back({180, 84});
        // A ragged fringe, so that the spikes read as hair.
        const ArtShape fringe = ArtShape::Circle(100, 106, 13)
                                    .Union(ArtShape::Circle(128, 108, 13))
                                    .Union(ArtShape::Circle(156, 106, 13));
        c.Fill(cap.Union(ArtShape::Polygon(spikes)).Minus(fringe), p.hair);
        break;
    }
    case Hair::Bald:
        c.Fill(ArtShape::Ellipse(78, 116, 10, 18).Union(ArtShape::Ellipse(178, 116, 10, 18)), p.hair);
        break;
    }
}

void Face(ArtCanvas& c, const Portrait& p) {
    c.Fill(ArtShape::Circle(104, 124, 7).Union(ArtShape::Circle(152, 124, 7)), kInk);
    // Angles grow clockwise on screen, so 0.2 to 0.8 pi lies below the centre and turns up at the
    // ends as a smile.
    c.Fill(ArtShape::Arc(128, 140, 20, kPi * 0.2f, kPi * 0.8f, 5), kInk.Mix(p.skin, 0.25f));
    c.Fill(ArtShape::Circle(92, 146, 9).Union(ArtShape::Circle(164, 146, 9)), kDanger, 0.25f);
    switch (p.extra) {
    case Extra::Glasses:
        c.Fill(ArtShape::Circle(104, 124, 16)
                   .Outline(5)
                   .Union(ArtShape::Circle(152, 124, 16).Outline(5))
                   .Union(ArtShape::Line({120, 122}, {136, 122}, 5)),
               kInk);
        break;
    case Extra::Beard:
        // Painted after the mouth, so the small ellipse is cut out to keep the beard from covering
        // it.
        c.Fill(ArtShape::Ellipse(128, 158, 52, 40)
                   .Intersect(ArtShape::Rect(60, 144, 136, 80))
                   .Minus(ArtShape::Ellipse(128, 158, 18, 8)),
               p.hair);
        break;
    case Extra::Moustache:
        c.Fill(ArtShape::Ellipse(114, 150, 16, 7).Union(ArtShape::Ellipse(142, 150, 16, 7)),
               p.hair.Darker(0.5f));
        break;
    case Extra::None:
        break;
    }
}

void Avatar(ArtCanvas& c, const Portrait& p) {
    const ArtShape frame = ArtShape::Circle(128, 128, 124);
    c.Fill(frame,
           ArtPaint::Linear({0, 0}, p.background.Mix(kWhite, 0.15f), {0, 256}, p.background.Darker(0.8f)));
    BackHair(c, p);
    // The centre lies below the canvas, so only the shoulders show, from y 184 down, trimmed to
    // the round frame.
    c.Fill(ArtShape::Ellipse(128, 262, 96, 78).Intersect(frame), p.shirt);
    c.Fill(ArtShape::RoundedRect(110, 160, 36, 40, 12), p.skin.Darker(0.85f));
    c.Fill(ArtShape::Ellipse(128, 120, 56, 66), p.skin);
    c.Fill(ArtShape::Ellipse(70, 126, 10, 14).Union(ArtShape::Ellipse(186, 126, 10, 14)),
           p.skin.Darker(0.92f));
    FrontHair(c, p);
    Face(c, p);
    // The outline covers radii 122 to 126; taking a pixel off both its edges leaves 123 to 125.
    c.Fill(frame.Outline(4).Grown(-1), kInk, 0.35f);
}

} // namespace

std::vector<ArtPicture> AvatarArt() {
    constexpr ArtSize kSize{256, 256, 256};
    std::vector<ArtPicture> pictures;
    for (size_t i = 0; i < kPortraits.size(); ++i)
        pictures.push_back(ArtPicture::Make("UI", "avatar" + std::to_string(i), kSize,
                                            [p = kPortraits[i]](ArtCanvas& c) { Avatar(c, p); }));
    return pictures;
}

} // namespace morvik::test
