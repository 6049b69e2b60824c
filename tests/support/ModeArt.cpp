/*
 * Paints two pictures for each row of a mode table, a wide banner and a square logo, from shapes
 * laid over each other in order. The row's sky value picks the banner's gradient and its day or
 * dark colours, while the row's own colour marks the banner's bottom strip and the logo's disc.
 */
#include "tests/support/ArtGroups.h"

#include "tests/support/ArtPalette.h"

#include <array>
#include <string>
#include <string_view>

namespace morvik::test {

using namespace palette;

namespace {

enum class Sky { Day, Dusk, Night };

// One row per mode the local server lists: its key names the files.
struct Mode {
    std::string_view key;
    Rgba colour;
    Sky sky;
};

constexpr std::array kModes = {
    Mode{"Simple", kVillage, Sky::Day},
    Mode{"Classic", kMafia, Sky::Dusk},
    Mode{"Night", kSecondary, Sky::Night},
};

void SkyBand(ArtCanvas& c, const Mode& mode, float width, float height) {
    const Rgba top = mode.sky == Sky::Day ? kDayTop : mode.sky == Sky::Dusk ? kAccentDark : kNightTop;
    const Rgba bottom = mode.sky == Sky::Day ? kDayBottom : mode.sky == Sky::Dusk ? kDanger : kNightBottom;
    c.Fill(ArtShape::RoundedRect(0, 0, width, height, 24),
           ArtPaint::Linear({0, 0}, top, {0, height}, bottom));
}

// A row of houses on a hill under the mode's sky, with its colour along the bottom edge.
void Banner(ArtCanvas& c, const Mode& mode) {
    constexpr float kW = 768, kH = 256;
    SkyBand(c, mode, kW, kH);
    // Dusk has its own gradient in SkyBand but shares the moon and the darkened hill and houses
    // with Night.
    const bool dark = mode.sky != Sky::Day;
    c.Fill(ArtShape::Circle(640, 70, 36), dark ? kMoon : kSun);
    c.Fill(ArtShape::Ellipse(384, 300, 520, 120), dark ? kGrassDark.Mix(kNightShade, 0.5f) : kGrass);
    for (int i = 0; i < 5; ++i) {
        const float x = 120 + i * 120.0f;
        // Every other house stands 12 units higher. The walls end at y 202 or 190, just below the
        // hill's curve, so none floats: at x 120 the hill's top is near 197.
        const float y = 150 - (i % 2) * 12.0f;
        const ArtShape house = ArtShape::Polygon({{x - 40, y}, {x, y - 40}, {x + 40, y}})
                                   .Union(ArtShape::Rect(x - 32, y, 64, 52));
        // The grown shape goes down first; the house then covers all but a rim of 3 units.
        c.Fill(house.Grown(3), kInk, 0.6f);
        c.Fill(house, dark ? kWood.Mix(kNightShade, 0.4f) : kWoodLight);
        c.Fill(ArtShape::RoundedRect(x - 10, y + 14, 20, 20, 3), dark ? kLamp : kInk.Mix(kWhite, 0.4f));
    }
    c.Fill(ArtShape::Rect(0, kH - 18, kW, 18), mode.colour);
}

// The mode's colour in a ring round a lantern.
void Logo(ArtCanvas& c, const Mode& mode) {
    c.Fill(ArtShape::Circle(128, 128, 120),
           ArtPaint::Linear({0, 0}, mode.colour.Mix(kWhite, 0.25f), {0, 256}, mode.colour.Darker(0.6f)));
    c.Fill(ArtShape::Circle(128, 128, 108).Outline(6), kText, 0.5f);
    const ArtShape lantern =
        ArtShape::RoundedRect(92, 84, 72, 100, 18).Union(ArtShape::Rect(108, 64, 40, 20));
    c.Fill(lantern.Grown(4), kInk, 0.6f);
    c.Fill(lantern, kInk.Mix(kPanel, 0.5f));
    c.Fill(ArtShape::Ellipse(128, 134, 24, 34), kLamp);
    c.Fill(ArtShape::Line({128, 40}, {128, 64}, 6), kText);
}

} // namespace

std::vector<ArtPicture> ModeArt() {
    std::vector<ArtPicture> pictures;
    for (const Mode& mode : kModes) {
        const std::string key(mode.key);
        // Each callback keeps its own copy of the row, so it does not depend on the loop variable.
        pictures.push_back(ArtPicture::Make("Modes", key + "_banner", {768, 256, 768},
                                            [mode](ArtCanvas& c) { Banner(c, mode); }));
        pictures.push_back(ArtPicture::Make("Modes", key + "_logo", {256, 256, 256},
                                            [mode](ArtCanvas& c) { Logo(c, mode); }));
    }
    return pictures;
}

} // namespace morvik::test
