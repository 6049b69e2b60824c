#pragma once
// Rgba: one straight-alpha colour of the pictures drawn in code.

#include <cstdint>

namespace morvik::test {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    // Opaque colour from 0xRRGGBB.
    static constexpr Rgba Hex(uint32_t rgb) {
        return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb),
                255};
    }

    // Each channel scaled by `factor` (0..1), alpha kept.
    Rgba Darker(float factor) const;
    // `t` (0..1) of the way towards `other`, alpha included.
    Rgba Mix(Rgba other, float t) const;
    // The same colour with alpha scaled by `factor` (0..1).
    Rgba Faded(float factor) const;
};

} // namespace morvik::test
