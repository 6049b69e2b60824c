/*
 * Checks the shared random generator: a seed fixes the whole sequence, and draws respect their
 * bounds. State is global, so tests that depend on particular draws seed it first.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

using morvik::engine::Random;

namespace {

// Mixes the three kinds of draw, 150 values in all, so a change in how much state any of them
// consumes shifts the rest.
std::vector<float> Draws(uint32_t seed) {
    Random::InitState(seed);
    std::vector<float> draws;
    for (int i = 0; i < 50; ++i) {
        draws.push_back(static_cast<float>(Random::Range(0, 1000)));
        draws.push_back(Random::value());
        draws.push_back(Random::Range(-5.0f, 5.0f));
    }
    return draws;
}

TEST(Random, SameSeedSameSequence) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
    // Pinned so that a change of mapping, which would reshuffle every seeded game, is noticed.
    Random::InitState(7);
    std::vector<int> first;
    for (int i = 0; i < 5; ++i)
        first.push_back(Random::Range(0, 100));
    EXPECT_EQ(first, (std::vector<int>{15, 92, 21, 86, 83}));
}

TEST(Random, IntRangesStayInBoundsAndReachBothEnds) {
    Random::InitState(1);
    struct Case {
        int min;
        int max;
    };
    for (auto [min, max] : {Case{0, 2}, Case{-3, 4}, Case{INT_MIN, INT_MAX}, Case{INT_MAX - 1, INT_MAX}}) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int draw = Random::Range(min, max);
            ASSERT_GE(draw, min);
            ASSERT_LT(draw, max);
            seen.insert(draw);
        }
        // Widened before subtracting, since INT_MAX - INT_MIN overflows an int. Small ranges must
        // show every value: -3 to 4 has 7, from -3 to 3, as the maximum is excluded.
        if (static_cast<long long>(max) - min <= 8) {
            EXPECT_EQ(seen.size(), static_cast<size_t>(max - min)) << min << ".." << max;
        }
    }
}

TEST(Random, EmptyRangesGiveTheMinimum) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A reversed integer range yields its first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, FloatsStayInBounds) {
    Random::InitState(3);
    for (int i = 0; i < 2000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        // Reversed float bounds, by contrast, still span the interval between them.
        float r = Random::Range(10.0f, -10.0f);
        ASSERT_GE(r, -10.0f);
        ASSERT_LE(r, 10.0f);
    }
}

} // namespace
