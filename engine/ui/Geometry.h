#pragma once
// Value types of the widget layer.
//
// Two spaces are used. World space is y-up with its origin at the bottom-left of the screen, in screen
// pixels: RectTransform anchors, pivots and positions live there, with the usual game-engine meaning
// (anchor (0,0) is the parent's bottom-left corner). Screen space is y-down with its origin at the
// top-left, as the host's window delivers pointer positions and as the draw list is given to the
// renderer. Canvas::ScreenToWorld and Canvas::WorldToScreen convert between them.

#include <algorithm>
#include <cmath>
#include <numbers>

namespace morvik::engine::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr float operator[](Axis axis) const { return axis == Axis::Horizontal ? x : y; }
    constexpr float& operator[](Axis axis) { return axis == Axis::Horizontal ? x : y; }
    constexpr bool operator==(const Vector2&) const = default;
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(Vector2 a) {
    return {-a.x, -a.y};
}
constexpr Vector2 operator*(Vector2 a, float s) {
    return {a.x * s, a.y * s};
}
// Component-wise, as anchors and pivots scale sizes.
constexpr Vector2 operator*(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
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

// An axis-aligned rectangle: (x, y) is its minimum corner in the space it is given in.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool Overlaps(const Rect& o) const {
        return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
    }
    // The overlap of two rectangles; empty (zero size) when they do not meet.
    constexpr Rect Intersect(const Rect& o) const {
        float x0 = std::max(x, o.x);
        float y0 = std::max(y, o.y);
        float x1 = std::max(x0, std::min(x + width, o.x + o.width));
        float y1 = std::max(y0, std::min(y + height, o.y + o.height));
        return {x0, y0, x1 - x0, y1 - y0};
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Straight (not premultiplied) colour, each channel 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color operator*(Color p, Color q) {
    return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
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
