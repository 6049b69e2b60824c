/*
 * Tweens one property of an object's rect to an absolute target. The public calls differ only in
 * the get and set pair they hand to TweenRect, which does the rest: an object without a rect logs
 * a warning and yields an empty handle, and a time of 0 or less writes the target at once and also
 * yields an empty handle.
 */
#include "ui/RectTweens.h"

#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/RectTransform.h"
#include "ui/LocalPosition.h"

#include <functional>
#include <memory>
#include <optional>

namespace morvik::ui {

using engine::GameObject;
using engine::Handle;
using engine::TweenHandle;
using engine::Vector2;
using engine::ui::RectTransform;

namespace {

// A value of the rect, read and written through these two; T is float or Vector2.
template <typename T>
struct RectProperty {
    std::function<T(const RectTransform&)> get;
    std::function<void(RectTransform&, T)> set;
};

template <typename T>
TweenHandle TweenRect(GameObject& object, T to, float seconds, RectProperty<T> property) {
    auto* found = object.GetComponent<RectTransform>();
    if (!found) {
        engine::Log::Warning("RectTweens: " + object.Path() + " has no rect to move");
        return {};
    }
    if (seconds <= 0) {
        property.set(*found, to);
        return {};
    }
    Handle<RectTransform> rect(found);
    // The start value is read on the first tick, not when the tween is made, so a change in
    // between is taken in. It sits behind a shared_ptr because the callback cannot write to its
    // own captures, and copies of it must agree on one start.
    auto from = std::make_shared<std::optional<T>>();
    return engine::Tween::Value(object, 0, 1, seconds, [rect, from, to, property](float t) {
        auto* r = rect.Get();
        if (!r)
            return;
        if (!*from)
            *from = property.get(*r);
        // From 10 to 50, t 0.25 gives 10 + 40 * 0.25 = 20.
        property.set(*r, **from + (to - **from) * t);
    });
}

RectProperty<float> AnchoredAxis(RectAxis axis) {
    if (axis == RectAxis::X)
        return {[](const RectTransform& r) { return r.anchoredPosition().x; },
                [](RectTransform& r, float v) {
                    // Writes back the y of this moment, so a tween on the other axis can run at
                    // the same time.
                    r.SetAnchoredPosition({v, r.anchoredPosition().y});
                }};
    return {[](const RectTransform& r) { return r.anchoredPosition().y; },
            [](RectTransform& r, float v) {
                r.SetAnchoredPosition({r.anchoredPosition().x, v});
            }};
}

const RectProperty<float> kLocalX{[](const RectTransform& r) { return LocalPosition::X(r); },
                                  [](RectTransform& r, float v) { LocalPosition::SetX(r, v); }};

} // namespace

TweenHandle RectTweens::Anchored(GameObject& object, RectAxis axis, float to, float seconds) {
    return TweenRect(object, to, seconds, AnchoredAxis(axis));
}

TweenHandle RectTweens::LocalX(GameObject& object, float to, float seconds) {
    return TweenRect(object, to, seconds, kLocalX);
}

TweenHandle RectTweens::Size(GameObject& object, Vector2 to, float seconds) {
    return TweenRect<Vector2>(object, to, seconds,
                              {[](const RectTransform& r) { return r.sizeDelta(); },
                               [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); }});
}

void RectTweens::SetLocalX(GameObject& object, float x) {
    // Relies on a time of 0 being written at once, with no tween left to run.
    LocalX(object, x, 0);
}

} // namespace morvik::ui
