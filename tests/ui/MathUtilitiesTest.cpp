/*
 * Checks how MathUtilities hands out seats and sorts them. A placement on 16 seats lists the eight
 * even seats first, then draws distinct odd ones for the players beyond eight, and asking for more
 * than there are is an error. Rearrange then puts a placement in ascending order.
 */
#include "ui/MathUtilities.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace morvik;
using ui::MathUtilities;

namespace {

const std::vector<int> kEvens{0, 2, 4, 6, 8, 10, 12, 14};

TEST(MathUtilities, EvenSeatsFirstThenDistinctRandomOddSeats) {
    struct Case {
        int count;
        size_t draws;
    };
    // The draws are the count minus the 8 even seats, but not below zero: 12 players need 4 odd
    // seats, while 5 players still get all 8 even ones.
    const Case cases[] = {{5, 0}, {8, 0}, {12, 4}, {16, 8}};
    for (const Case& c : cases) {
        for (uint32_t seed : {1u, 7u, 2024u}) {
            SCOPED_TRACE(testing::Message() << c.count << " players, seed " << seed);
            engine::Random::InitState(seed);
            auto placement = MathUtilities::SkippedThenRandomPlacement(c.count, 16);
            ASSERT_TRUE(placement) << placement.error();
            ASSERT_EQ(placement->size(), kEvens.size() + c.draws);
            EXPECT_EQ(std::vector<int>(placement->begin(), placement->begin() + 8), kEvens);

            std::set<int> odds(placement->begin() + 8, placement->end());
            // A set drops duplicates, so an equal size proves that no odd seat was drawn twice.
            EXPECT_EQ(odds.size(), c.draws);
            for (int seat : odds) {
                // Comparing with 1 also rules out negative seats, since -3 % 2 is -1 in C++.
                EXPECT_EQ(seat % 2, 1);
                EXPECT_LT(seat, 16);
            }
            // The same seed seats the same way.
            engine::Random::InitState(seed);
            EXPECT_EQ(MathUtilities::SkippedThenRandomPlacement(c.count, 16).value(), placement.value());

            std::vector<int> seats = MathUtilities::Rearrange(placement.value());
            EXPECT_TRUE(std::is_sorted(seats.begin(), seats.end()));
            // With 16 players all odd seats are drawn, so the sorted result must be exactly 0 to
            // 15.
            if (c.count == 16) {
                for (int i = 0; i < 16; ++i)
                    EXPECT_EQ(seats[static_cast<size_t>(i)], i);
            }
        }
    }
}

TEST(MathUtilities, MoreDrawsThanOddSeatsAreRefused) {
    // 17 players would need 9 odd seats, one more than the 8 there are.
    auto placement = MathUtilities::SkippedThenRandomPlacement(17, 16);
    ASSERT_FALSE(placement);
    // Searching backwards from position 0 can match at the very start alone, so this tests the
    // prefix.
    EXPECT_EQ(placement.error().rfind("MathUtilities: ", 0), 0u) << placement.error();
    EXPECT_NE(placement.error().find("8 odd seats"), std::string::npos) << placement.error();
    EXPECT_TRUE(MathUtilities::SkippedThenRandomPlacement(0, 0));
}

TEST(MathUtilities, RearrangeSortsAndKeepsDuplicates) {
    EXPECT_EQ(MathUtilities::Rearrange({3, 1, 3, 2}), (std::vector<int>{1, 2, 3, 3}));
    EXPECT_EQ(MathUtilities::Rearrange({}), std::vector<int>{});
    EXPECT_EQ(MathUtilities::Rearrange({5, -1, 5, 5, 0}), (std::vector<int>{-1, 0, 5, 5, 5}));
}

} // namespace
