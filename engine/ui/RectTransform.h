#pragma once
// RectTransform: the rectangle of a widget, placed relative to its parent's rectangle.
//
// The usual game-engine meaning: anchorMin/anchorMax are points in the parent's rect (0,0 its
// bottom-left, 1,1 its top-right); the rect's size is the anchors' span plus sizeDelta; the pivot
// (0..1 in the rect) sits at the anchors' reference point plus anchoredPosition; scale and rotation (z,
// degrees, counter-clockwise) turn about the pivot. World space is y-up, in screen pixels (Geometry.h).
// A root RectTransform carrying a Canvas is the canvas's rect; any other without a parent RectTransform
// is placed in the screen rect. Sibling order is the GameObject children order: later siblings draw on
// top and are hit first. Changing size, anchors or pivot marks the layout dirty (Layout.h); moving,
// scaling and rotating do not, so animating them costs no layout. Main thread only.

#include "engine/Component.h"
#include "engine/ui/Geometry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace morvik::engine::ui {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class Layout;
class LayoutElement;
class LayoutGroup;
class Mask;

// The widget components on the same object. Each registers itself here while it is live, so the walks
// over the tree (layout, raycasts, drawing) find them without searching the object's components.
struct WidgetParts {
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    CanvasGroup* group = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    ContentSizeFitter* fitter = nullptr;
    LayoutElement* element = nullptr;
};

// A rect and the map from its space to world space, as a walk down the tree carries them.
struct WorldPlacement {
    Matrix2D localToWorld;
    Rect rect;
};

class RectTransform final : public Component {
public:
    Vector2 anchorMin() const { return m_anchorMin; }
    Vector2 anchorMax() const { return m_anchorMax; }
    Vector2 pivot() const { return m_pivot; }
    Vector2 sizeDelta() const { return m_sizeDelta; }
    Vector2 anchoredPosition() const { return m_anchoredPosition; }
    Vector2 localScale() const { return m_localScale; }
    float rotation() const { return m_rotation; }

    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetLocalScale(Vector2 value);
    void SetRotation(float degrees);
    // Makes the rect `size` long on `axis` with the anchors as they are.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Fills the parent: anchors 0..1, no size delta, no offset.
    void Stretch();

    // The RectTransform of the parent object; nullptr at a root (or under a plain object).
    RectTransform* parentRect() const;
    // The Canvas on the root of this tree, if any.
    Canvas* rootCanvas() const;

    // The rect in its own space: the origin at the pivot.
    Rect rect() const;
    // Given the parent's rect (in the parent's own space).
    Rect RectIn(const Rect& parentRect) const;
    Matrix2D LocalToParent(const Rect& parentRect) const;
    Matrix2D LocalToWorld() const;
    // The bounding box of the world corners (the rect itself unless rotated).
    Rect WorldRect() const;
    // WorldRect in screen space (top-left origin, y down).
    Rect ScreenRect() const;
    // bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> WorldCorners() const;
    Vector2 WorldToLocal(Vector2 world) const;
    bool ContainsScreenPoint(Vector2 screen) const;
    // The placement of this rect, from the root (O(depth)), or under its parent's known placement (O(1)).
    WorldPlacement Placement() const;
    WorldPlacement PlaceIn(const WorldPlacement& parent) const;

    // Finds the RectTransform of an object, adding one if it has none.
    static RectTransform& Of(GameObject& object);

    const WidgetParts& parts() const { return m_parts; }
    // The RectTransform of each child object, in sibling order; null for a child without one.
    // Cached against the children list, so walks over the tree need not search components.
    const std::vector<RectTransform*>& childRects() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Layout;
    friend class Canvas;
    friend class CanvasGroup;
    friend class ContentSizeFitter;
    friend class Graphic;
    friend class LayoutElement;
    friend class LayoutGroup;
    friend class Mask;

    // Sets (live) or clears a part's slot on the RectTransform of the part's object.
    template <typename T>
    static void BindPart(T& part, T* WidgetParts::*slot, bool live);
    // Finds the live parts already on the object (a RectTransform added after them).
    void RescanParts();

    // A root canvas's rect and map come from the screen size and its scale factor.
    bool IsCanvasRoot() const;
    Rect RootParentRect() const;
    void SizeChanged();
    // Tells the parent's RectTransform that its cached child rects are stale.
    void LeaveParentCache();

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100, 100};
    Vector2 m_anchoredPosition{};
    Vector2 m_localScale{1, 1};
    float m_rotation = 0;

    // This subtree must be laid out again / some subtree below must.
    bool m_layoutDirty = false;
    bool m_childLayoutDirty = false;
    WidgetParts m_parts;

    mutable std::vector<RectTransform*> m_childRects;
    mutable std::vector<uint64_t> m_childIds;
    mutable bool m_childRectsValid = false;
};

template <typename T>
void RectTransform::BindPart(T& part, T* WidgetParts::*slot, bool live) {
    auto* rect = part.gameObject().template GetComponent<RectTransform>();
    if (!rect)
        return;
    if (live)
        rect->m_parts.*slot = &part;
    else if (rect->m_parts.*slot == &part)
        rect->m_parts.*slot = nullptr;
}

} // namespace morvik::engine::ui
