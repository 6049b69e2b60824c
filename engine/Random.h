#pragma once
// Random: the game's one source of gameplay randomness (shuffles, pick-one-of), a Mersenne Twister
// seeded from the system on first use. The same InitState seed gives the same sequence on every
// machine: the draws are mapped to ranges here, not by the standard library's distributions, whose
// results differ between implementations. Not for ids or keys. Main thread only.

#include <cstdint>

namespace morvik::engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform between min and max, both included.
    static float Range(float min, float max);
    // Uniform in [0, 1], both included.
    static float value();
};

} // namespace morvik::engine
