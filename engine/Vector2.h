#pragma once
// A 2D vector of floats: positions on the canvas, pivots, sizes, anchors.

namespace morvik::engine {

enum class Axis { Horizontal = 0, Vertical = 1 };

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr float operator[](Axis axis) const { return axis == Axis::Horizontal ? x : y; }
    constexpr float& operator[](Axis axis) { return axis == Axis::Horizontal ? x : y; }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    // Component-wise, as anchors and pivots scale sizes.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr bool operator==(Vector2 a, Vector2 b) = default;

    // Unclamped, so overshooting curves (OutBack, OutElastic) pass through.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

} // namespace morvik::engine
