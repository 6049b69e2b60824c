/*
 * Holds the palette as compile-time constants, inline so that all sources including the header
 * share one definition of each. AtNight derives the night colours from the daylight ones, so a
 * scene needs no second set of constants.
 */
#pragma once
// The colours every generated picture shares: a night-village palette with one accent (lamp amber),
// team colours, metals and materials. Change a colour here and every picture follows.

#include "tests/support/Rgba.h"

namespace morvik::test::palette {

inline constexpr Rgba kInk = Rgba::Hex(0x1b1d2e);
inline constexpr Rgba kWhite = Rgba::Hex(0xffffff);
inline constexpr Rgba kText = Rgba::Hex(0xf4efe4);

// The dark variant is lower than its base in each channel, as with the other Dark colours below;
// keep that order when changing either, or shading drawn with the pair turns round.
inline constexpr Rgba kAccent = Rgba::Hex(0xf5b642);
inline constexpr Rgba kAccentDark = Rgba::Hex(0xc98a1c);
inline constexpr Rgba kSecondary = Rgba::Hex(0x5a6299);
inline constexpr Rgba kDanger = Rgba::Hex(0xd9534f);

// These three rise in brightness from panel to raised panel to edge, which is what sets the layers
// apart.
inline constexpr Rgba kPanel = Rgba::Hex(0x242944);
inline constexpr Rgba kPanelRaised = Rgba::Hex(0x313760);
inline constexpr Rgba kPanelEdge = Rgba::Hex(0x4b5387);

// Both skies, night and day, have a top darker than their bottom in each channel.
inline constexpr Rgba kNightTop = Rgba::Hex(0x0e1229);
inline constexpr Rgba kNightBottom = Rgba::Hex(0x2d3163);
inline constexpr Rgba kNightShade = Rgba::Hex(0x1d2147); // what colours go towards at night
inline constexpr Rgba kDayTop = Rgba::Hex(0x6fbbe6);
inline constexpr Rgba kDayBottom = Rgba::Hex(0xd4eef7);
inline constexpr Rgba kMoon = Rgba::Hex(0xf3ead2);
inline constexpr Rgba kSun = Rgba::Hex(0xffe28a);

inline constexpr Rgba kGrass = Rgba::Hex(0x79b25b);
inline constexpr Rgba kGrassDark = Rgba::Hex(0x5b9448);
inline constexpr Rgba kPath = Rgba::Hex(0xd8c08c);
inline constexpr Rgba kPathDark = Rgba::Hex(0xbfa26c);
inline constexpr Rgba kLeaf = Rgba::Hex(0x3f8a4a);
inline constexpr Rgba kLeafLight = Rgba::Hex(0x56a85c);
// Wood comes in three steps, dark, base and light, ordered the same way in each channel.
inline constexpr Rgba kWood = Rgba::Hex(0x8a5a34);
inline constexpr Rgba kWoodDark = Rgba::Hex(0x5e3a20);
inline constexpr Rgba kWoodLight = Rgba::Hex(0xb07a4a);
inline constexpr Rgba kStone = Rgba::Hex(0xa3a3ad);
inline constexpr Rgba kStoneDark = Rgba::Hex(0x6d6d7c);
inline constexpr Rgba kRope = Rgba::Hex(0xcfae74);
inline constexpr Rgba kLamp = Rgba::Hex(0xffd66b);
inline constexpr Rgba kPane = Rgba::Hex(0xa9d8f0);

inline constexpr Rgba kVillage = Rgba::Hex(0x4caf7a);
inline constexpr Rgba kMafia = Rgba::Hex(0xc9413f);
inline constexpr Rgba kNeutral = Rgba::Hex(0x9b7fd1);

inline constexpr Rgba kGold = Rgba::Hex(0xf2c14e);
inline constexpr Rgba kGoldDark = Rgba::Hex(0xb8861b);
inline constexpr Rgba kGem = Rgba::Hex(0x52c7ef);
inline constexpr Rgba kGemDark = Rgba::Hex(0x2380b8);
inline constexpr Rgba kGemLight = Rgba::Hex(0xc0f0ff);

// Night version of a daylight colour.
inline Rgba AtNight(Rgba colour) {
    // The shade weighs slightly more than the colour itself. Pass the daylight colour: a second
    // call on the result would move it further towards the shade.
    return colour.Mix(kNightShade, 0.55f);
}

} // namespace morvik::test::palette
