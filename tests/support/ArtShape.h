#pragma once
// ArtShape: a region of the plane given by its signed distance (negative inside, in pixels) and a box
// that holds it, so that the canvas anti-aliases every edge by the distance at the pixel's centre and
// visits only the box. Shapes combine (union, cut, intersection), grow, turn into outlines and move.
// Values; any thread.

#include <functional>
#include <vector>

namespace morvik::test {

struct ArtPoint {
    float x = 0, y = 0;
};

struct ArtBox {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class ArtShape {
public:
    using Distance = std::function<float(float x, float y)>;

    ArtShape(ArtBox bounds, Distance distance);

    // Nothing; a neutral start for a union.
    static ArtShape Empty();
    static ArtShape Circle(float centreX, float centreY, float radius);
    static ArtShape Ellipse(float centreX, float centreY, float radiusX, float radiusY);
    static ArtShape RoundedRect(float x, float y, float width, float height, float radius);
    static ArtShape Rect(float x, float y, float width, float height) {
        return RoundedRect(x, y, width, height, 0);
    }
    // Corners in order, either winding.
    static ArtShape Polygon(std::vector<ArtPoint> points);
    // A stroke with round ends.
    static ArtShape Line(ArtPoint from, ArtPoint to, float width);
    // A round-ended stroke along a circle from one angle to another (radians, clockwise on screen).
    static ArtShape Arc(float centreX, float centreY, float radius, float fromAngle, float toAngle,
                        float width);
    // Corners of a regular polygon (or a star when `innerRadius` is given) around a centre.
    static std::vector<ArtPoint> RegularPoints(ArtPoint centre, int corners, float radius, float angle,
                                               float innerRadius = 0);

    ArtShape Union(const ArtShape& other) const;
    ArtShape Minus(const ArtShape& other) const;
    ArtShape Intersect(const ArtShape& other) const;
    // Every edge pushed out by `amount` (in by a negative one); corners round off.
    ArtShape Grown(float amount) const;
    // A band `width` wide centred on the edge.
    ArtShape Outline(float width) const;
    ArtShape Moved(float dx, float dy) const;
    // Turned by `angle` radians (clockwise on screen) about `centre`.
    ArtShape Rotated(float angle, ArtPoint centre) const;
    // Mirrored left to right about the vertical line at `axisX`.
    ArtShape MirroredX(float axisX) const;

    float DistanceAt(float x, float y) const { return m_distance(x, y); }
    const ArtBox& bounds() const { return m_bounds; }

private:
    ArtBox m_bounds;
    Distance m_distance;
};

} // namespace morvik::test
