#pragma once
// An axis-aligned rectangle: (x, y) is its minimum corner in the space it is given in. Screen rects
// (the safe area) have x to the right and y up from the screen's bottom left corner.

#include "engine/Vector2.h"

#include <algorithm>

namespace morvik::engine {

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

} // namespace morvik::engine
