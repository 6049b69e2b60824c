#pragma once
// Nine-way alignment of text in its rect and of children in a layout group.

#include <array>
#include <cstddef>

namespace morvik::engine::ui {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
    Count
};

// Share of the free space put before the item: horizontally from the left, vertically from the top.
struct AlignmentFactors {
    float horizontal;
    float vertical;
};

inline constexpr std::array<AlignmentFactors, static_cast<size_t>(Alignment::Count)> kAlignmentFactors = {{
    {0.0f, 0.0f},
    {0.5f, 0.0f},
    {1.0f, 0.0f},
    {0.0f, 0.5f},
    {0.5f, 0.5f},
    {1.0f, 0.5f},
    {0.0f, 1.0f},
    {0.5f, 1.0f},
    {1.0f, 1.0f},
}};
static_assert(kAlignmentFactors.size() == static_cast<size_t>(Alignment::Count));

constexpr AlignmentFactors FactorsOf(Alignment alignment) {
    return kAlignmentFactors[static_cast<size_t>(alignment)];
}

} // namespace morvik::engine::ui
