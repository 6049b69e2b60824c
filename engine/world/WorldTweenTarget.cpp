/*
 * Binds one object's Transform and sprite renderer to a TweenTarget as getter and setter lambdas.
 * Each lambda holds its own copy of a Handle and resolves it on every call, so once the component
 * is gone a getter answers a fixed default and a setter does nothing.
 */
#include "engine/world/WorldTweenTarget.h"

#include "engine/Handle.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/Transform.h"

namespace morvik::engine::world {

TweenTarget WorldTweenTarget(GameObject& object) {
    TweenTarget target;
    // Handles: a tween may outlive one of the parts within a frame.
    if (auto* transform = object.GetComponent<Transform>()) {
        Handle<Transform> t(transform);
        target.getPosition = [t] { return t.Get() ? t.Get()->localPosition : Vector3{}; };
        target.setPosition = [t](Vector3 p) {
            if (auto* at = t.Get())
                at->localPosition = p;
        };
        target.getScale = [t] { return t.Get() ? t.Get()->localScale : Vector3::One(); };
        target.setScale = [t](Vector3 s) {
            if (auto* at = t.Get())
                at->localScale = s;
        };
    }
    if (auto* renderer = object.GetComponent<SpriteRenderer>()) {
        Handle<SpriteRenderer> r(renderer);
        target.getColor = [r] { return r.Get() ? r.Get()->color : Color{}; };
        target.setColor = [r](Color c) {
            if (auto* at = r.Get())
                at->color = c;
        };
        target.getAlpha = [r] { return r.Get() ? r.Get()->color.a : 1.0f; };
        // Writes the alpha channel alone and keeps red, green and blue, whereas setColor replaces
        // alpha too, so when both run the later call decides alpha.
        target.setAlpha = [r](float a) {
            if (auto* at = r.Get())
                at->color.a = a;
        };
    }
    return target;
}

} // namespace morvik::engine::world
