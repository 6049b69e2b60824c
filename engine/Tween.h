#pragma once
// Tween: moves a property of an object from where it is to a value over time, with an easing curve, an
// optional delay, loops and a completion callback. Stepped once a frame at the animation phase, on scaled
// time unless told to ignore the time scale.
//
// A tween belongs to its target object: destroying the object ends its tweens, and no callback of theirs
// runs afterwards. Properties are reached through AnimatedProperties, so an object whose components offer
// no such property gets no tween (logged when it would start). A tween reads its start value when it
// starts (after its delay), and does not advance in the frame it was made in. Tweens run whether or not
// their object is active; kill them if that is not wanted. Main thread only.

#include "engine/Color.h"
#include "engine/TweenHandle.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

#include <cstddef>
#include <functional>

namespace morvik::engine {

class GameObject;

class Tween {
public:
    static TweenHandle Move(GameObject& target, Vector3 to, float seconds);
    // Moves in x and y; z stays as it is.
    static TweenHandle Move(GameObject& target, Vector2 to, float seconds);
    static TweenHandle Scale(GameObject& target, Vector3 to, float seconds);
    static TweenHandle Scale(GameObject& target, float uniform, float seconds);
    // Degrees about the z axis.
    static TweenHandle Rotate(GameObject& target, float degrees, float seconds);
    static TweenHandle Fade(GameObject& target, float alpha, float seconds);
    static TweenHandle Color(GameObject& target, engine::Color to, float seconds);
    // Calls onUpdate with the eased value every frame. Without an owner it runs until it ends or is killed
    // by id; with one, it ends with the owner like any other tween.
    static TweenHandle Value(float from, float to, float seconds, std::function<void(float)> onUpdate);
    static TweenHandle Value(GameObject& owner, float from, float to, float seconds,
                             std::function<void(float)> onUpdate);

    // Kills without completion callbacks. Returns how many were running.
    static size_t Kill(GameObject& target);
    static bool Kill(TweenId id);
    static void KillAll();

    static bool IsTweening(const GameObject& target);
    static size_t ActiveCount();
};

} // namespace morvik::engine
