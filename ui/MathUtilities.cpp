/*
 * Builds a seat list from the even numbers below a limit and a random pick of the odd ones, and
 * sorts lists of numbers.
 */
#include "ui/MathUtilities.h"

#include "engine/Random.h"

#include <algorithm>
#include <string>

namespace morvik::ui {

Result<std::vector<int>> MathUtilities::SkippedThenRandomPlacement(int count, int maxID) {
    std::vector<int> result;
    std::vector<int> odds;
    for (long long n = 0; n < maxID; n += 2)
        result.push_back(static_cast<int>(n));
    for (long long n = 1; n < maxID; n += 2)
        odds.push_back(static_cast<int>(n));

    // With count 10 and maxID 12 the evens fill 6 seats, leaving 10 - 6 = 4 draws from the 6 odds.
    // A negative result skips the loop below.
    long long draws = static_cast<long long>(count) - maxID / 2;
    if (draws > static_cast<long long>(odds.size()))
        return MakeError("MathUtilities: " + std::to_string(count) + " seats asked of " +
                         std::to_string(maxID) + ", but only " + std::to_string(odds.size()) +
                         " odd seats to draw " + std::to_string(draws) + " from");
    for (long long i = 0; i < draws; ++i) {
        int pick = engine::Random::Range(0, static_cast<int>(odds.size()));
        result.push_back(odds[static_cast<size_t>(pick)]);
        // Removing the drawn number keeps the draws distinct; the check above keeps the list from
        // running empty before the last draw.
        odds.erase(odds.begin() + pick);
    }
    return result;
}

std::vector<int> MathUtilities::Rearrange(std::vector<int> array) {
    // Stable, as taking the first smallest value each time is.
    std::stable_sort(array.begin(), array.end());
    return array;
}

} // namespace morvik::ui
