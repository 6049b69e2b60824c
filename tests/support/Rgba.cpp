/*
 * Colour arithmetic done per channel in float and brought back to 8 bits, by truncation in Darker
 * and by rounding and clamping in Mix and Faded.
 */
#include "tests/support/Rgba.h"

#include <algorithm>
#include <cmath>

namespace morvik::test {

namespace {

// Rounds half away from zero, then clamps: 254.5 gives 255 and -3 gives 0.
uint8_t Channel(float value) {
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0l, 255l));
}

} // namespace

Rgba Rgba::Darker(float factor) const {
    const auto scale = [factor](uint8_t c) { return static_cast<uint8_t>(static_cast<float>(c) * factor); };
    return {scale(r), scale(g), scale(b), a};
}

Rgba Rgba::Mix(Rgba other, float t) const {
    const auto mix = [t](uint8_t from, uint8_t to) {
        return Channel(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t);
    };
    return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
}

Rgba Rgba::Faded(float factor) const {
    return {r, g, b, Channel(static_cast<float>(a) * factor)};
}

} // namespace morvik::test
