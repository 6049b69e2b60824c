#pragma once
// Raycaster: finds what the pointer is over. Canvases are tried from the top (highest sortingOrder),
// and within one the tree in reverse draw order, so the last drawn is hit first. Only active objects
// with a RectTransform count; a live Graphic with raycastTarget is hit where its rect contains the
// point, unless a CanvasGroup above it does not block raycasts; a Mask stops hits outside its rect on
// itself and everything below it.

#include "engine/ui/Geometry.h"

namespace morvik::engine {
class GameObject;
}

namespace morvik::engine::ui {

class RectTransform;
struct WorldPlacement;

class Raycaster {
public:
    Raycaster() = delete;

    // The object of the topmost graphic under a screen point, or nullptr.
    static GameObject* Raycast(Vector2 screenPoint);

private:
    static GameObject* HitIn(RectTransform& rect, const WorldPlacement& placement, Vector2 world,
                             bool blocks);
};

} // namespace morvik::engine::ui
