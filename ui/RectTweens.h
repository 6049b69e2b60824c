#pragma once
// RectTweens: the tweens the screen animators need beyond engine/Tween: one axis of a rect's anchored
// position, its local x, and its size. Each reads its start value when it starts (after its delay), like
// the engine's own, and belongs to the rect's object. A zero time writes the value at once.

#include "engine/GameObject.h"
#include "engine/TweenHandle.h"
#include "engine/Vector2.h"

namespace morvik::ui {

enum class RectAxis { X, Y };

class RectTweens {
public:
    RectTweens() = delete;

    static engine::TweenHandle Anchored(engine::GameObject& object, RectAxis axis, float to, float seconds);
    static engine::TweenHandle LocalX(engine::GameObject& object, float to, float seconds);
    static engine::TweenHandle Size(engine::GameObject& object, engine::Vector2 to, float seconds);
    static void SetLocalX(engine::GameObject& object, float x);
};

} // namespace morvik::ui
