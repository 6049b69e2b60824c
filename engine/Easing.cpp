/*
 * Maps progress to a curve value by calling a function from a table indexed by the enum. Evaluate
 * clamps progress first, and both public methods find their row through Row, which also copes with
 * values outside the table. A new curve needs an enum value before Count and a row at the same
 * position.
 */
#include "engine/Easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace morvik::engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Overshoot of the Back curves: about 10% past the end.
constexpr float kBackC1 = 1.70158f;
// One more than kBackC1, so that InBack ends at kBackC3 - kBackC1 = 1.
constexpr float kBackC3 = kBackC1 + 1;
// A third of a turn for each tenth of progress, so one full wave takes 0.3 of the progress.
constexpr float kElasticC4 = 2 * kPi / 3;

float Linear(float t) {
    return t;
}
float InQuad(float t) {
    return t * t;
}
float OutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}
float InOutQuad(float t) {
    // The halves meet in the middle: at 0.5 the second one gives 1 - 1 / 2 = 0.5, where the first
    // one also arrives.
    return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
}
float InCubic(float t) {
    return t * t * t;
}
float OutCubic(float t) {
    return 1 - std::pow(1 - t, 3.0f);
}
float InOutCubic(float t) {
    return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
}
float InSine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float OutSine(float t) {
    return std::sin(t * kPi / 2);
}
float InOutSine(float t) {
    return -(std::cos(kPi * t) - 1) / 2;
}
float InBack(float t) {
    return kBackC3 * t * t * t - kBackC1 * t * t;
}
float OutBack(float t) {
    return 1 + kBackC3 * std::pow(t - 1, 3.0f) + kBackC1 * std::pow(t - 1, 2.0f);
}
// Four arcs of one parabola, each touching 1 where the next begins. n1 is d1 squared, so the first
// arc reaches 1 at t = 1 / d1.
float OutBounce(float t) {
    constexpr float n1 = 7.5625f;
    constexpr float d1 = 2.75f;
    if (t < 1 / d1)
        return n1 * t * t;
    if (t < 2 / d1) {
        // Measures t from the middle of this arc, where the curve dips to 0.75. At t = 2 / d1 the
        // shifted value is 0.5 / d1, which gives 0.25 + 0.75 = 1.
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}
// The elastic curves are pinned at both ends: the formula alone misses 0 and 1 by a hair.
float InElastic(float t) {
    if (t <= 0 || t >= 1)
        return t;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kElasticC4);
}
float OutElastic(float t) {
    if (t <= 0 || t >= 1)
        return t;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * kElasticC4) + 1;
}

struct EaseRow {
    Ease ease;
    std::string_view name;
    float (*function)(float);
};

// The size comes from Ease::Count: a row too many does not compile, and a missing one is
// zero-filled, reads as Linear and fails the order check below.
constexpr std::array<EaseRow, static_cast<size_t>(Ease::Count)> kEases = {{
    {Ease::Linear, "Linear", Linear},
    {Ease::InQuad, "InQuad", InQuad},
    {Ease::OutQuad, "OutQuad", OutQuad},
    {Ease::InOutQuad, "InOutQuad", InOutQuad},
    {Ease::InCubic, "InCubic", InCubic},
    {Ease::OutCubic, "OutCubic", OutCubic},
    {Ease::InOutCubic, "InOutCubic", InOutCubic},
    {Ease::InSine, "InSine", InSine},
    {Ease::OutSine, "OutSine", OutSine},
    {Ease::InOutSine, "InOutSine", InOutSine},
    {Ease::InBack, "InBack", InBack},
    {Ease::OutBack, "OutBack", OutBack},
    {Ease::OutBounce, "OutBounce", OutBounce},
    {Ease::InElastic, "InElastic", InElastic},
    {Ease::OutElastic, "OutElastic", OutElastic},
}};

constexpr bool RowsInEnumOrder() {
    for (size_t i = 0; i < kEases.size(); ++i)
        if (static_cast<size_t>(kEases[i].ease) != i)
            return false;
    return true;
}
static_assert(RowsInEnumOrder(), "kEases rows must follow the order of Ease");

// Count and values cast from outside the enum get row 0, Linear; a negative value turns into a
// huge index and lands there too.
const EaseRow& Row(Ease ease) {
    auto index = static_cast<size_t>(ease);
    return kEases[index < kEases.size() ? index : 0];
}

} // namespace

float Easing::Evaluate(Ease ease, float t) {
    return Row(ease).function(std::clamp(t, 0.0f, 1.0f));
}

std::string_view Easing::Name(Ease ease) {
    return Row(ease).name;
}

} // namespace morvik::engine
