#pragma once
// LocalPosition: where a rect's pivot sits in its parent's own space, whose origin is the parent's
// pivot: the "local position" that moving and sliding animations work in. anchoredPosition measures
// the same point from the anchors instead, so the two differ by where the anchors are. A rect without a
// parent rect has its anchored position as its local one.

#include "engine/ui/RectTransform.h"

namespace morvik::ui {

class LocalPosition {
public:
    LocalPosition() = delete;

    static float X(const engine::ui::RectTransform& rect);
    static void SetX(engine::ui::RectTransform& rect, float x);

private:
    // The anchors' reference point on x in the parent's space.
    static float ReferenceX(const engine::ui::RectTransform& rect);
};

} // namespace morvik::ui
