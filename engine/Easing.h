#pragma once
// Easing curves for tweens and animator keys: each maps progress 0..1 to a curve value that starts at 0
// and ends at 1 (the Back and Elastic curves overshoot in between). The curves are one constexpr table in
// Easing.cpp, one row per Ease value, in the order of the enum.

#include <string_view>

namespace morvik::engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    InElastic,
    OutElastic,
    Count
};

class Easing {
public:
    // Progress outside 0..1 is clamped first.
    static float Evaluate(Ease ease, float t);
    static std::string_view Name(Ease ease);
};

} // namespace morvik::engine
