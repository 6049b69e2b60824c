/*
 * Builds flat shapes as a bounding box plus a function giving the signed distance to the edge:
 * negative inside, 0 on it, positive outside. Factories make the basic shapes; the combining and
 * moving methods leave their operands unchanged and wrap copies of their distance functions in a
 * new one. ArtCanvas::Fill visits only pixels around the box, so a box that is too small cuts the
 * shape off, while one that is too large merely costs time.
 */
#include "tests/support/ArtShape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace morvik::test {

namespace {

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Distance to the nearest point of the segment, found by projecting onto it and clamping t to its
// ends. For a segment from (0, 0) to (10, 0), the point (13, 4) clamps to t = 1 and is 5 away.
// Coincident ends give the distance to that point.
float SegmentDistance(ArtPoint a, ArtPoint b, float x, float y) {
    const float ex = b.x - a.x, ey = b.y - a.y, wx = x - a.x, wy = y - a.y;
    const float length2 = ex * ex + ey * ey;
    const float t = length2 > 0 ? std::clamp((wx * ex + wy * ey) / length2, 0.f, 1.f) : 0.f;
    return Length(wx - ex * t, wy - ey * t);
}

ArtBox Around(float centreX, float centreY, float radiusX, float radiusY) {
    return {centreX - radiusX, centreY - radiusY, centreX + radiusX, centreY + radiusY};
}

ArtBox Widened(ArtBox box, float amount) {
    return {box.left - amount, box.top - amount, box.right + amount, box.bottom + amount};
}

ArtBox Joined(ArtBox a, ArtBox b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

} // namespace

ArtShape::ArtShape(ArtBox bounds, Distance distance) : m_bounds(bounds), m_distance(std::move(distance)) {}

ArtShape ArtShape::Empty() {
    // The box is inverted on purpose: Joined with any ordinary box it yields that box, so an empty
    // shape can start a chain of Union calls.
    constexpr float kFar = std::numeric_limits<float>::max();
    return {{kFar, kFar, -kFar, -kFar}, [](float, float) { return kFar; }};
}

ArtShape ArtShape::Circle(float centreX, float centreY, float radius) {
    return {Around(centreX, centreY, radius, radius),
            [=](float x, float y) { return Length(x - centreX, y - centreY) - radius; }};
}

ArtShape ArtShape::Ellipse(float centreX, float centreY, float radiusX, float radiusY) {
    // The distance of the implicit function over its gradient: exact enough near the edge, which is all
    // that anti-aliasing reads.
    return {Around(centreX, centreY, radiusX, radiusY), [=](float x, float y) {
                // Both radii are divisors and must not be 0.
                const float px = (x - centreX) / radiusX, py = (y - centreY) / radiusY;
                const float k0 = Length(px, py);
                const float k1 = Length(px / radiusX, py / radiusY);
                // With radii 4 and 2, a point 5 to the right of the centre has k0 = 1.25 and k1 =
                // 0.3125, giving 1. At the centre both are 0, so the smaller radius stands in as
                // the depth.
                return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(radiusX, radiusY);
            }};
}

ArtShape ArtShape::RoundedRect(float x, float y, float width, float height, float radius) {
    const float halfX = width / 2, halfY = height / 2, centreX = x + halfX, centreY = y + halfY;
    // Capped so that opposite corners cannot overlap: a 10 by 4 rectangle asked for radius 5 gets
    // 2.
    radius = std::min({radius, halfX, halfY});
    return {{x, y, x + width, y + height}, [=](float px, float py) {
                // abs folds the four quarters into one, and qx and qy are measured from the centre
                // of that quarter's corner arc.
                const float qx = std::abs(px - centreX) - halfX + radius;
                const float qy = std::abs(py - centreY) - halfY + radius;
                // The first term counts beyond the arc centres, the second within them. In the
                // middle of a 10 by 10 square with radius 1, both q are -4 and the result is -4 -
                // 1 = -5.
                return Length(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) -
                       radius;
            }};
}

// Needs at least one point, because front() is read before anything else. The outline closes
// itself from the last point to the first.
ArtShape ArtShape::Polygon(std::vector<ArtPoint> points) {
    ArtBox box{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const ArtPoint& p : points)
        box = Joined(box, {p.x, p.y, p.x, p.y});
    return {box, [points = std::move(points)](float x, float y) {
                float nearest = SegmentDistance(points.back(), points.front(), x, y);
                bool inside = false;
                // j trails i by one and starts at the last point, so the closing edge is counted
                // too.
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const ArtPoint a = points[j], b = points[i];
                    nearest = std::min(nearest, SegmentDistance(a, b, x, y));
                    // Counts edges crossed by a ray to the right; an odd number means inside. The
                    // strict comparison on one side only counts a shared corner once, and it also
                    // rejects horizontal edges before their zero height could be a divisor.
                    if ((b.y > y) != (a.y > y) && x < (a.x - b.x) * (y - b.y) / (a.y - b.y) + b.x)
                        inside = !inside;
                }
                return inside ? -nearest : nearest;
            }};
}

ArtShape ArtShape::Line(ArtPoint from, ArtPoint to, float width) {
    const float half = width / 2;
    const ArtBox box = Widened(Joined({from.x, from.y, from.x, from.y}, {to.x, to.y, to.x, to.y}), half);
    // Taking half the width off the distance to a segment gives round ends, which the widened box
    // leaves room for.
    return {box, [=](float x, float y) { return SegmentDistance(from, to, x, y) - half; }};
}

// Angles are in radians and, with y pointing down, grow clockwise on the screen. Their order does
// not matter, since only the middle and half the spread are used.
ArtShape ArtShape::Arc(float centreX, float centreY, float radius, float fromAngle, float toAngle,
                       float width) {
    const float half = width / 2, middle = (fromAngle + toAngle) / 2,
                spread = std::abs(toAngle - fromAngle) / 2;
    const ArtPoint ends[] = {{centreX + radius * std::cos(fromAngle), centreY + radius * std::sin(fromAngle)},
                             {centreX + radius * std::cos(toAngle), centreY + radius * std::sin(toAngle)}};
    // The box holds the full circle whatever the sweep, which is loose but never cuts.
    return {Around(centreX, centreY, radius + half, radius + half), [=](float x, float y) {
                float off = std::atan2(y - centreY, x - centreX) - middle;
                // Brings the difference back within half a turn. For an arc from 3 to 4, a point
                // at angle -2.6 is 6.1 below the middle of 3.5, which becomes about 0.18 and lies
                // inside the spread of 0.5.
                off = std::remainder(off, 2 * std::numbers::pi_v<float>);
                if (std::abs(off) <= spread)
                    return std::abs(Length(x - centreX, y - centreY) - radius) - half;
                // Outside the sweep the nearer end point counts, which rounds the ends.
                return std::min(Length(x - ends[0].x, y - ends[0].y), Length(x - ends[1].x, y - ends[1].y)) -
                       half;
            }};
}

// With an inner radius, odd points take it and the result is a star: 5 corners give ten points, 36
// degrees apart. Without one it is a regular polygon. The first point lies at the given angle.
std::vector<ArtPoint> ArtShape::RegularPoints(ArtPoint centre, int corners, float radius, float angle,
                                              float innerRadius) {
    std::vector<ArtPoint> points;
    const int count = innerRadius > 0 ? corners * 2 : corners;
    for (int i = 0; i < count; ++i) {
        const float r = innerRadius > 0 && i % 2 == 1 ? innerRadius : radius;
        const float a =
            angle + 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        points.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return points;
}

ArtShape ArtShape::Union(const ArtShape& other) const {
    return {Joined(m_bounds, other.m_bounds),
            [a = m_distance, b = other.m_distance](float x, float y) { return std::min(a(x, y), b(x, y)); }};
}

// Negating the other distance swaps its inside and outside. Cutting cannot enlarge a shape, so its
// own box still fits.
ArtShape ArtShape::Minus(const ArtShape& other) const {
    return {m_bounds,
            [a = m_distance, b = other.m_distance](float x, float y) { return std::max(a(x, y), -b(x, y)); }};
}

// Boxes that do not meet give an inverted box, which Fill skips. Since the larger distance counts,
// Grown keeps the corners where the two edges cross sharp.
ArtShape ArtShape::Intersect(const ArtShape& other) const {
    const ArtBox box{std::max(m_bounds.left, other.m_bounds.left), std::max(m_bounds.top, other.m_bounds.top),
                     std::min(m_bounds.right, other.m_bounds.right),
                     std::min(m_bounds.bottom, other.m_bounds.bottom)};
    return {box,
            [a = m_distance, b = other.m_distance](float x, float y) { return std::max(a(x, y), b(x, y)); }};
}

// A negative amount shrinks the shape but leaves the box as it was, which still holds it.
ArtShape ArtShape::Grown(float amount) const {
    return {Widened(m_bounds, std::max(amount, 0.f)),
            [d = m_distance, amount](float x, float y) { return d(x, y) - amount; }};
}

// The stroke straddles the edge: width 2 on a circle of radius 10 covers 9 to 11.
ArtShape ArtShape::Outline(float width) const {
    return {Widened(m_bounds, width / 2),
            [d = m_distance, half = width / 2](float x, float y) { return std::abs(d(x, y)) - half; }};
}

ArtShape ArtShape::Moved(float dx, float dy) const {
    const ArtBox box{m_bounds.left + dx, m_bounds.top + dy, m_bounds.right + dx, m_bounds.bottom + dy};
    // The shape moves by asking the original about the point shifted back.
    return {box, [d = m_distance, dx, dy](float x, float y) { return d(x - dx, y - dy); }};
}

// The new box encloses the four turned corners, so it can outgrow the shape: a square box of side
// 10 turned by 45 degrees becomes about 14.1 wide, and repeated turns add up.
ArtShape ArtShape::Rotated(float angle, ArtPoint centre) const {
    const float c = std::cos(angle), s = std::sin(angle);
    ArtBox box{};
    const ArtPoint corners[] = {{m_bounds.left, m_bounds.top},
                                {m_bounds.right, m_bounds.top},
                                {m_bounds.left, m_bounds.bottom},
                                {m_bounds.right, m_bounds.bottom}};
    for (size_t i = 0; i < std::size(corners); ++i) {
        const float x = centre.x + (corners[i].x - centre.x) * c - (corners[i].y - centre.y) * s;
        const float y = centre.y + (corners[i].x - centre.x) * s + (corners[i].y - centre.y) * c;
        // The first corner replaces the initial box, which would otherwise be joined in as if it
        // belonged to the shape.
        box = i == 0 ? ArtBox{x, y, x, y} : Joined(box, {x, y, x, y});
    }
    // The point's place before the turn, by the inverse rotation.
    return {box, [d = m_distance, c, s, centre](float x, float y) {
                const float dx = x - centre.x, dy = y - centre.y;
                return d(centre.x + dx * c + dy * s, centre.y - dx * s + dy * c);
            }};
}

ArtShape ArtShape::MirroredX(float axisX) const {
    // Left and right change places to keep the box upright: about axis 10, a box from 2 to 5
    // becomes 15 to 18.
    const ArtBox box{2 * axisX - m_bounds.right, m_bounds.top, 2 * axisX - m_bounds.left, m_bounds.bottom};
    return {box, [d = m_distance, axisX](float x, float y) { return d(2 * axisX - x, y); }};
}

} // namespace morvik::test
