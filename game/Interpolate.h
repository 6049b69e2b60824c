#pragma once
// Interpolate: a routine that steps `apply` once a frame with t rising linearly from 0 over `seconds` of
// game time, and ends with apply(1) exactly, so whatever it moves lands on its target. Zero or fewer
// seconds: apply(1) at once.

#include "engine/Routine.h"

#include <functional>

namespace morvik::game {

engine::Routine Interpolate(float seconds, std::function<void(float)> apply);

// The point a fraction t of the way; `to` itself, exactly, at the end.
template <typename T>
T Between(T from, T to, float t) {
    return t >= 1 ? to : from + (to - from) * t;
}

} // namespace morvik::game
