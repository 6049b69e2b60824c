#pragma once
// A straight-line change over time for the menu's small animations: apply(t) runs once a frame with t
// growing from 0 to 1 over `seconds` of game time, and last with exactly 1 (at once when seconds <= 0).

#include "engine/Routine.h"

#include <functional>

namespace morvik::menu {

engine::Routine TimedBlend(float seconds, std::function<void(float)> apply);

} // namespace morvik::menu
