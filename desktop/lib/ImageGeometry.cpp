/*
 * Computes the rectangles, fans and turned points needed to draw an image, from the arguments
 * alone. Fill amounts are clamped to 0..1 before use. A radial fan is built in the unit square, so
 * the caller has to scale it to the destination first and turn it afterwards; its angles belong to
 * the square and not to the stretched rect on screen.
 */
#include "desktop/lib/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace morvik::desktop {

using engine::ui::FillMethod;
using engine::ui::Rect;
using engine::ui::Vector2;

namespace {

// Screen angles (degrees, y down, so increasing turns clockwise) of the radial origins: bottom, right,
// top, left.
constexpr std::array<float, 4> kRadialOriginAngles = {90, 0, 270, 180};
// RadialFan indexes the table by fillOrigin, so it needs one angle for each origin of the method.
static_assert(kRadialOriginAngles.size() ==
              static_cast<size_t>(engine::ui::kFillOriginCount[static_cast<size_t>(FillMethod::Radial360)]));

// Where a ray from the centre at `degrees` leaves the unit square.
Vector2 EdgePoint(float degrees) {
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    float dx = std::cos(radians);
    float dy = std::sin(radians);
    // Stretches the ray until its longer component is 0.5, which puts it on the square's edge. At
    // 45 degrees both are about 0.707, so the point is the corner (1, 1); at 0 degrees it is (1,
    // 0.5).
    float reach = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * reach, 0.5f + dy * reach};
}

} // namespace

Rect ImageGeometry::PreserveAspect(const Rect& dest, Vector2 pivot, float aspect) {
    // Written as a negation so that a NaN aspect is turned away too.
    if (!(aspect > 0) || dest.width <= 0 || dest.height <= 0)
        return dest;
    Rect fitted = dest;
    // A 200 by 100 rect with aspect 1 is wider than the sprite, so its width becomes 100. With the
    // pivot in the middle, half of the 100 left over goes to the left side.
    if (dest.width / dest.height > aspect)
        fitted.width = dest.height * aspect;
    else
        fitted.height = dest.width / aspect;
    // The share is clamped, so a pivot outside the rect still leaves the fitted one inside it.
    float shareX = engine::ui::Clamp01((pivot.x - dest.x) / dest.width);
    float shareY = engine::ui::Clamp01((pivot.y - dest.y) / dest.height);
    fitted.x += (dest.width - fitted.width) * shareX;
    fitted.y += (dest.height - fitted.height) * shareY;
    return fitted;
}

FillCut ImageGeometry::LinearFill(const engine::ui::ImageDraw& image, const Rect& source, const Rect& dest) {
    float amount = engine::ui::Clamp01(image.fillAmount);
    // Other fill methods get this uncut pair back. For a Horizontal fill of 0.25, a source 40 wide
    // and a destination 100 wide become 10 and 25; from the right they also start 30 and 75
    // further along.
    FillCut cut{source, dest};
    if (image.fillMethod == FillMethod::Horizontal) {
        cut.source.width = source.width * amount;
        cut.dest.width = dest.width * amount;
        if (image.fillOrigin == 1) { // from the right
            cut.source.x = source.x + source.width - cut.source.width;
            cut.dest.x = dest.x + dest.width - cut.dest.width;
        }
    } else if (image.fillMethod == FillMethod::Vertical) {
        cut.source.height = source.height * amount;
        cut.dest.height = dest.height * amount;
        if (image.fillOrigin == 0) { // from the bottom, which is the far end in y-down space
            cut.source.y = source.y + source.height - cut.source.height;
            cut.dest.y = dest.y + dest.height - cut.dest.height;
        }
    }
    return cut;
}

std::vector<Vector2> ImageGeometry::RadialFan(const engine::ui::ImageDraw& image) {
    float amount = engine::ui::Clamp01(image.fillAmount);
    if (amount <= 0)
        return {};
    int origin = std::clamp(image.fillOrigin, 0, static_cast<int>(kRadialOriginAngles.size()) - 1);
    float start = kRadialOriginAngles[static_cast<size_t>(origin)];
    float sweep = 360.0f * amount * (image.fillClockwise ? 1.0f : -1.0f);

    std::vector<Vector2> fan;
    // The most a fan can hold: the centre, the two ends of the sweep and four corners.
    fan.reserve(7);
    fan.push_back({0.5f, 0.5f});
    fan.push_back(EdgePoint(start));
    // The square's corners sit at 45 + 90k degrees; take those strictly inside the sweep, in its order.
    float step = image.fillClockwise ? 90.0f : -90.0f;
    // The first corner past the start in the direction of the sweep. From 90 degrees, clockwise
    // gives 0 * 90 + 135 = 135 and anticlockwise 1 * 90 - 45 = 45.
    float corner = image.fillClockwise ? std::floor((start - 45.0f) / 90.0f) * 90.0f + 135.0f
                                       : std::ceil((start - 45.0f) / 90.0f) * 90.0f - 45.0f;
    // A quarter turn clockwise from 90 takes the corner at 135 and stops before 225, so the fan is
    // the centre and the edge points at 90, 135 and 180.
    for (; std::abs(corner - start) < std::abs(sweep); corner += step)
        fan.push_back(EdgePoint(corner));
    fan.push_back(EdgePoint(start + sweep));
    return fan;
}

Rect ImageGeometry::SampleBounds(const Rect& sprite, int textureWidth, int textureHeight) {
    constexpr float kHalfTexel = 0.5f;
    // A sprite from 32 to 48 in a texture 64 wide may be sampled from 32.5 to 47.5.
    float x0 = sprite.x > 0 ? sprite.x + kHalfTexel : sprite.x;
    float y0 = sprite.y > 0 ? sprite.y + kHalfTexel : sprite.y;
    float x1 = sprite.x + sprite.width < static_cast<float>(textureWidth)
                   ? sprite.x + sprite.width - kHalfTexel
                   : sprite.x + sprite.width;
    float y1 = sprite.y + sprite.height < static_cast<float>(textureHeight)
                   ? sprite.y + sprite.height - kHalfTexel
                   : sprite.y + sprite.height;
    // A sprite one texel wide has no room to pull in: sample its centre.
    if (x1 < x0)
        x0 = x1 = sprite.x + sprite.width / 2;
    if (y1 < y0)
        y0 = y1 = sprite.y + sprite.height / 2;
    return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 ImageGeometry::Rotate(Vector2 point, Vector2 pivot, float degrees) {
    if (degrees == 0)
        return point;
    // With the pivot at the origin, 90 degrees takes (1, 0) to (0, -1), which is up on the screen.
    float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(radians);
    float sn = std::sin(radians);
    float dx = point.x - pivot.x;
    float dy = point.y - pivot.y;
    // Anticlockwise on a y-down screen.
    return {pivot.x + dx * cs + dy * sn, pivot.y - dx * sn + dy * cs};
}

} // namespace morvik::desktop
