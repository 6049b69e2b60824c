#pragma once
// ImageGeometry: the shapes an Image command covers on screen, worked out apart from SDL so they can be
// checked by themselves. All in screen space (y down); source rects are in texture pixels, top row 0.
//
// Horizontal and vertical fills cut the source and the destination by the same share, so the part of
// the sprite shown is not squashed. A radial fill is a fan around the rect's centre: in the unit square
// over the rect the sweep starts at the origin's side (bottom, right, top, left) and turns clockwise on
// screen, or anticlockwise, by fillAmount of a full turn. Between the square's corners its edge is
// straight, so the fan's corners are the sweep's two ends and the square's corners inside the sweep,
// and the fan is exact, not an approximation by segments. Pure functions.

#include "engine/ui/DrawList.h"

#include <vector>

namespace morvik::desktop {

struct FillCut {
    engine::ui::Rect source;
    engine::ui::Rect dest;
};

class ImageGeometry {
public:
    ImageGeometry() = delete;

    // The largest rect of the sprite's aspect (width / height) inside `dest`, placed in the free space
    // the way the widget's pivot (a screen point) sits in `dest`.
    static engine::ui::Rect PreserveAspect(const engine::ui::Rect& dest, engine::ui::Vector2 pivot,
                                           float aspect);
    // The shown part of a Horizontal or Vertical fill.
    static FillCut LinearFill(const engine::ui::ImageDraw& image, const engine::ui::Rect& source,
                              const engine::ui::Rect& dest);
    // The Radial360 fan in the unit square (0..1, y down): the centre first, then the edge points from
    // the start of the sweep to its end. Empty when nothing is shown.
    static std::vector<engine::ui::Vector2> RadialFan(const engine::ui::ImageDraw& image);
    // The texture coordinates (in pixels) a sprite may be sampled within. Linear filtering at a pixel
    // centre on the sprite's edge reads half a texel beyond it, which in an atlas is the neighbour's;
    // so edges inside the texture are pulled in by half a texel. Edges on the texture's border are
    // clamped by the sampler anyway and stay.
    static engine::ui::Rect SampleBounds(const engine::ui::Rect& sprite, int textureWidth, int textureHeight);
    // A point turned `degrees` anticlockwise (as seen on screen) about `pivot`.
    static engine::ui::Vector2 Rotate(engine::ui::Vector2 point, engine::ui::Vector2 pivot, float degrees);
};

} // namespace morvik::desktop
