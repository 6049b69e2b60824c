#pragma once
// Layout: the pass that lets layout groups place their children and content size fitters size their
// objects, and the size queries they use.
//
// When it runs: each live Canvas lays out its dirty subtrees once a frame in FramePhase::Animation
// (after LateUpdate, so the frame's changes are in), and again on demand before the event system
// raycasts and before the draw list is built, if anything became dirty since. ForceRebuild lays out
// one subtree at once, for code that needs the sizes in the same frame.
//
// What marks dirty: size, anchor and pivot changes of a RectTransform, a RectTransform coming or going,
// changed settings of a layout component, a Text's content or size, a layout group's children list
// changing (checked by the group each frame). A dirty rect marks the topmost of its chain of layout
// group parents, and the whole subtree under that is laid out: first widths (children's sizes, then
// placement from the top down), then heights, so heights may depend on widths. Main thread only.

#include "engine/ui/Geometry.h"

namespace morvik::engine::ui {

class RectTransform;

class Layout {
public:
    Layout() = delete;

    static void MarkDirty(RectTransform& rect);
    // Lays out the subtree at `rect` now.
    static void ForceRebuild(RectTransform& rect);
    // Lays out every dirty subtree below (and at) `root`.
    static void RebuildDirty(RectTransform& root);
    static bool rebuilding() { return s_rebuilding; }

    // The sizes a layout group asks of its children: from a LayoutElement where it sets them, else the
    // larger of what a layout group or a Text on the object wants, else 0.
    static float GetMinSize(const RectTransform& rect, Axis axis);
    static float GetPreferredSize(const RectTransform& rect, Axis axis);
    static float GetFlexibleSize(const RectTransform& rect, Axis axis);

private:
    static void Rebuild(RectTransform& root);
    static void CalculateInputs(RectTransform& rect, Axis axis);
    static void Control(RectTransform& rect, Axis axis, bool last);

    static inline bool s_rebuilding = false;
};

} // namespace morvik::engine::ui
