/*
 * Finds the object under a screen point by a depth-first walk of each canvas's tree, testing
 * children before their parent and later siblings first. The placement is worked out once at the
 * canvas root and extended one step per child. The `blocks` flag travels down with it, carrying
 * what the CanvasGroups above have decided.
 */
#include "engine/ui/Raycaster.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace morvik::engine::ui {

GameObject* Raycaster::Raycast(Vector2 screenPoint) {
    std::vector<Canvas*> canvases;
    Canvas::CollectSorted(canvases);
    Vector2 world = Canvas::ScreenToWorld(screenPoint);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        RectTransform& root = (*it)->rectTransform();
        if (GameObject* hit = HitIn(root, root.Placement(), world, true))
            return hit;
    }
    return nullptr;
}

GameObject* Raycaster::HitIn(RectTransform& rect, const WorldPlacement& placement, Vector2 world,
                             bool blocks) {
    GameObject& object = rect.gameObject();
    const WidgetParts& parts = rect.parts();
    // A group that ignores its parents decides by its own blocksRaycasts alone; otherwise one
    // non-blocking group above is enough to turn hits off.
    if (const CanvasGroup* group = parts.group)
        blocks = (group->ignoreParentGroups() || blocks) && group->blocksRaycasts();
    if (parts.mask && !placement.localToWorld.MapRect(placement.rect).Contains(world))
        return nullptr;
    auto& children = rect.childRects();
    for (size_t i = children.size(); i-- > 0;) {
        RectTransform* childRect = children[i];
        if (!childRect || !childRect->gameObject().activeSelf())
            continue;
        if (GameObject* hit = HitIn(*childRect, childRect->PlaceIn(placement), world, blocks))
            return hit;
    }
    // Tested only after the children, since a group further down may ignore its parents and turn
    // hits back on.
    if (!blocks)
        return nullptr;
    const Graphic* graphic = parts.graphic;
    if (!graphic || !graphic->raycastTarget())
        return nullptr;
    Vector2 local = placement.localToWorld.Inverse().Apply(world);
    return placement.rect.Contains(local) ? &object : nullptr;
}

} // namespace morvik::engine::ui
