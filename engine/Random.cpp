#include "engine/Random.h"

#include <algorithm>
#include <random>

namespace morvik::engine {

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

} // namespace

void Random::InitState(uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // At most 2^32 - 1 values. Draws above the last whole multiple of the span are redrawn, so every
    // value is equally likely.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t draw;
    do {
        draw = Generator()();
    } while (draw >= limit);
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(draw % span));
}

float Random::Range(float min, float max) {
    // Rounding may step just past an end; the result stays between the two.
    return std::clamp(min + (max - min) * value(), std::min(min, max), std::max(min, max));
}

float Random::value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1.0 itself.
    constexpr float kLargest = static_cast<float>((1u << 24) - 1);
    return static_cast<float>(Generator()() >> 8) / kLargest;
}

} // namespace morvik::engine
