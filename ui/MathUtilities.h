#pragma once
// MathUtilities: the seat placement of a match. Static, no state; draws come from engine::Random, so
// a seeded Random gives the same placement every time. Main thread only (as Random is).

#include "platform/Result.h"

#include <vector>

namespace morvik::ui {

class MathUtilities {
public:
    MathUtilities() = delete;

    // The even numbers below maxID in ascending order, then count - maxID / 2 distinct odd numbers below
    // maxID in the order drawn (none when that is 0 or less). Asking for more draws than there are odd
    // numbers is an error.
    static Result<std::vector<int>> SkippedThenRandomPlacement(int count, int maxID);
    // The same values in ascending order, duplicates kept.
    static std::vector<int> Rearrange(std::vector<int> array);
};

} // namespace morvik::ui
