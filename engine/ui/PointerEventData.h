#pragma once
// PointerEventData: what a pointer handler is told about one press, drag or release.

#include "engine/ui/Geometry.h"

namespace morvik::engine::ui {

struct PointerEventData {
    int pointerId = 0;
    // Screen space (top-left origin), as the host delivered it.
    Vector2 screenPosition{};
    // The same point in world space (y-up), for RectTransform::WorldToLocal.
    Vector2 position{};
    // Where the press began, in world space.
    Vector2 pressPosition{};
    // World-space movement since the previous event of this pointer.
    Vector2 delta{};
    bool dragging = false;
    // A potential-drag handler may clear this to start dragging at the first movement (sliders).
    bool useDragThreshold = true;
    bool shift = false;
};

} // namespace morvik::engine::ui
