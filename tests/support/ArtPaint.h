#pragma once
// ArtPaint: the colour a shape is filled with at each point: one colour, a linear gradient between two
// points or a radial one from a centre out to a radius (clamped past either end). Values; any thread.

#include "tests/support/ArtShape.h"
#include "tests/support/Rgba.h"

namespace morvik::test {

class ArtPaint {
public:
    // One colour, so a bare Rgba can be passed where a paint is wanted.
    ArtPaint(Rgba colour) : m_from(colour), m_to(colour) {} // NOLINT(google-explicit-constructor)

    static ArtPaint Linear(ArtPoint from, Rgba fromColour, ArtPoint to, Rgba toColour);
    static ArtPaint Radial(ArtPoint centre, float radius, Rgba inner, Rgba outer);

    Rgba At(float x, float y) const;

private:
    enum class Kind { Solid, Linear, Radial };

    ArtPaint(Kind kind, Rgba from, Rgba to, ArtPoint start, ArtPoint end, float radius)
        : m_kind(kind), m_from(from), m_to(to), m_start(start), m_end(end), m_radius(radius) {}

    Kind m_kind = Kind::Solid;
    Rgba m_from, m_to;
    ArtPoint m_start, m_end;
    float m_radius = 0;
};

} // namespace morvik::test
