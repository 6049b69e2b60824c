#pragma once
// Value types of the widget layer.
//
// Two spaces are used. World space is y-up with its origin at the bottom-left of the screen, in screen
// pixels: RectTransform anchors, pivots and positions live there, with the usual game-engine meaning
// (anchor (0,0) is the parent's bottom-left corner). Screen space is y-down with its origin at the
// top-left, as the host's window delivers pointer positions and as the draw list is given to the
// renderer. Canvas::ScreenToWorld and Canvas::WorldToScreen convert between them.

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace morvik::engine::ui {

// The engine's value types, shared with animators, tweens and the screen.
using engine::Axis;
using engine::Color;
using engine::Rect;
using engine::Vector2;

inline float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {Lerp(a.x, b.x, t.x), Lerp(a.y, b.y, t.y)};
}
constexpr float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Matrix2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Matrix2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Counter-clockwise in world space (y-up), in degrees.
    static Matrix2D Rotation(float degrees) {
        float r = degrees * std::numbers::pi_v<float> / 180.0f;
        float cs = std::cos(r);
        float sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This map after `o`: (this * o)(p) == this(o(p)).
    constexpr Matrix2D operator*(const Matrix2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // The inverse map; a degenerate map (zero scale) inverts to one that sends everything to the origin.
    constexpr Matrix2D Inverse() const {
        float det = a * d - b * c;
        if (det == 0)
            return {0, 0, 0, 0, 0, 0};
        float inv = 1 / det;
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
    // The bounding box of a rectangle after the map.
    Rect MapRect(const Rect& r) const {
        Vector2 p0 = Apply(r.min());
        Vector2 p1 = Apply({r.x + r.width, r.y});
        Vector2 p2 = Apply(r.max());
        Vector2 p3 = Apply({r.x, r.y + r.height});
        Vector2 lo{std::min({p0.x, p1.x, p2.x, p3.x}), std::min({p0.y, p1.y, p2.y, p3.y})};
        Vector2 hi{std::max({p0.x, p1.x, p2.x, p3.x}), std::max({p0.y, p1.y, p2.y, p3.y})};
        return Rect::FromMinMax(lo, hi);
    }
};

} // namespace morvik::engine::ui
