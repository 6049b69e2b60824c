#include "tests/support/ArtGroups.h"

#include "tests/support/ArtPalette.h"

#include <array>
#include <string>

namespace morvik::test {

using namespace palette;

namespace {

// Seven segments: top, top right, bottom right, bottom, bottom left, top left, middle.
enum Segment { kTop, kTopRight, kBottomRight, kBottom, kBottomLeft, kTopLeft, kMiddle, kSegments };

// The lit segments of each digit, one bit per Segment.
constexpr std::array<unsigned, 10> kDigitSegments = {
    0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
    0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111,
};

ArtShape SegmentShape(int segment) {
    constexpr float kLeft = 16, kRight = 48, kTopY = 16, kMidY = 48, kBottomY = 80, kWidth = 7;
    switch (segment) {
    case kTop:
        return ArtShape::Line({kLeft, kTopY}, {kRight, kTopY}, kWidth);
    case kTopRight:
        return ArtShape::Line({kRight, kTopY}, {kRight, kMidY}, kWidth);
    case kBottomRight:
        return ArtShape::Line({kRight, kMidY}, {kRight, kBottomY}, kWidth);
    case kBottom:
        return ArtShape::Line({kLeft, kBottomY}, {kRight, kBottomY}, kWidth);
    case kBottomLeft:
        return ArtShape::Line({kLeft, kMidY}, {kLeft, kBottomY}, kWidth);
    case kTopLeft:
        return ArtShape::Line({kLeft, kTopY}, {kLeft, kMidY}, kWidth);
    default:
        return ArtShape::Line({kLeft, kMidY}, {kRight, kMidY}, kWidth);
    }
}

// A digit on a card, leaning a little and crossed by a faint line, so it reads for a person.
void DigitPicture(ArtCanvas& c, int digit) {
    c.Fill(ArtShape::RoundedRect(2, 2, 60, 92, 10), kPanelRaised);
    ArtShape glyph = ArtShape::Empty();
    for (int s = 0; s < kSegments; ++s)
        if (kDigitSegments[digit] >> s & 1u)
            glyph = glyph.Union(SegmentShape(s));
    const float lean = digit % 2 == 0 ? 0.12f : -0.12f;
    glyph = glyph.Rotated(lean, {32, 48});
    c.Fill(glyph.Grown(2), kInk, 0.6f);
    c.Fill(glyph, kAccent);
    c.Fill(ArtShape::Line({6, 30.0f + 4 * digit}, {58, 66.0f - 3 * digit}, 2), kText, 0.35f);
}

} // namespace

std::vector<ArtPicture> CaptchaArt() {
    constexpr ArtSize kSize{64, 96, 64};
    std::vector<ArtPicture> pictures;
    for (int digit = 0; digit < 10; ++digit)
        pictures.push_back(ArtPicture::Make("Captcha", "digit" + std::to_string(digit), kSize,
                                            [digit](ArtCanvas& c) { DigitPicture(c, digit); }));
    return pictures;
}

} // namespace morvik::test
