/*
 * Computes a paint's colour at a point by reducing the point to a position t between two colours.
 */
#include "tests/support/ArtPaint.h"

#include <algorithm>
#include <cmath>

namespace morvik::test {

ArtPaint ArtPaint::Linear(ArtPoint from, Rgba fromColour, ArtPoint to, Rgba toColour) {
    return {Kind::Linear, fromColour, toColour, from, to, 0};
}

// The centre fills both points, but At reads only the start.
ArtPaint ArtPaint::Radial(ArtPoint centre, float radius, Rgba inner, Rgba outer) {
    return {Kind::Radial, inner, outer, centre, centre, radius};
}

Rgba ArtPaint::At(float x, float y) const {
    float t = 0;
    switch (m_kind) {
    case Kind::Solid:
        return m_from;
    case Kind::Linear: {
        const float ex = m_end.x - m_start.x, ey = m_end.y - m_start.y;
        const float length2 = ex * ex + ey * ey;
        // Projects the point onto the gradient's line: from (0, 0) to (10, 0), x = 2.5 gives 0.25
        // at any y. Coincident ends give the first colour.
        t = length2 > 0 ? ((x - m_start.x) * ex + (y - m_start.y) * ey) / length2 : 0.f;
        break;
    }
    case Kind::Radial:
        t = m_radius > 0
                ? std::sqrt((x - m_start.x) * (x - m_start.x) + (y - m_start.y) * (y - m_start.y)) / m_radius
                : 0.f;
        break;
    }
    return m_from.Mix(m_to, std::clamp(t, 0.f, 1.f));
}

} // namespace morvik::test
