/*
 * Wraps an object's widget components in getter and setter functions that a tween can call without
 * knowing the component types. Components are looked up once, when the target is built; one added
 * later is not picked up. A property whose component is absent keeps whatever TweenTarget starts
 * with.
 */
#include "engine/ui/WidgetTweenTarget.h"

#include "engine/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace morvik::engine::ui {

TweenTarget WidgetTweenTarget(GameObject& object) {
    TweenTarget target;
    // Handles: a tween may outlive one of the parts within a frame.
    if (auto* rect = object.GetComponent<RectTransform>()) {
        Handle<RectTransform> r(rect);
        // The handle is captured by value and resolved on each call. Once the component is gone,
        // getters return a neutral value and setters do nothing.
        target.getPosition = [r] {
            auto* t = r.Get();
            return t ? Vector3{t->anchoredPosition().x, t->anchoredPosition().y, 0} : Vector3{};
        };
        target.setPosition = [r](Vector3 p) {
            if (auto* t = r.Get())
                t->SetAnchoredPosition({p.x, p.y});
        };
        target.getScale = [r] {
            auto* t = r.Get();
            // Scale is two-dimensional here: z reads as 1 and is dropped on writing.
            return t ? Vector3{t->localScale().x, t->localScale().y, 1} : Vector3{1, 1, 1};
        };
        target.setScale = [r](Vector3 s) {
            if (auto* t = r.Get())
                t->SetLocalScale({s.x, s.y});
        };
        target.getRotationZ = [r] { return r.Get() ? r.Get()->rotation() : 0.0f; };
        target.setRotationZ = [r](float degrees) {
            if (auto* t = r.Get())
                t->SetRotation(degrees);
        };
    }
    auto* graphic = object.GetComponent<Graphic>();
    if (graphic) {
        Handle<Graphic> g(graphic);
        target.getColor = [g] { return g.Get() ? g.Get()->color() : Color{}; };
        target.setColor = [g](Color c) {
            if (auto* x = g.Get())
                x->SetColor(c);
        };
    }
    // One alpha source is chosen for the life of the target. With a canvas group present, fading
    // leaves the graphic's own colour alone.
    if (auto* group = object.GetComponent<CanvasGroup>()) {
        Handle<CanvasGroup> c(group);
        target.getAlpha = [c] { return c.Get() ? c.Get()->alpha() : 1.0f; };
        target.setAlpha = [c](float a) {
            if (auto* x = c.Get())
                x->SetAlpha(a);
        };
    } else if (graphic) {
        Handle<Graphic> g(graphic);
        target.getAlpha = [g] { return g.Get() ? g.Get()->color().a : 1.0f; };
        target.setAlpha = [g](float a) {
            if (auto* x = g.Get()) {
                // Reads the current colour first, so red, green and blue survive, including
                // changes made by setColor in the meantime.
                Color c = x->color();
                c.a = a;
                x->SetColor(c);
            }
        };
    }
    return target;
}

} // namespace morvik::engine::ui
