#pragma once
// What animators and tweens move on a world object: its Transform's local position and scale, and its
// sprite renderer's colour and alpha.

#include "engine/AnimatedProperties.h"

namespace morvik::engine::world {

TweenTarget WorldTweenTarget(GameObject& object);

} // namespace morvik::engine::world
