/*
 * Computes widget rectangles and their maps to world space on demand, by recursing up the parents
 * to the canvas root or the screen rect. Only two things are cached: the live widget parts and the
 * list of child rects. Setters that affect size go through SizeChanged, which marks the layout
 * dirty, while the enable, disable and destroy hooks also invalidate the parent's child list.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"

namespace morvik::engine::ui {

void RectTransform::SetAnchorMin(Vector2 value) {
    // An equal value returns early, so writing the same anchor repeatedly does not dirty the
    // layout. The other setters that affect size do the same.
    if (m_anchorMin == value)
        return;
    m_anchorMin = value;
    SizeChanged();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    if (m_anchorMax == value)
        return;
    m_anchorMax = value;
    SizeChanged();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (m_anchorMin == min && m_anchorMax == max)
        return;
    m_anchorMin = min;
    m_anchorMax = max;
    SizeChanged();
}

void RectTransform::SetPivot(Vector2 value) {
    if (m_pivot == value)
        return;
    m_pivot = value;
    SizeChanged();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (m_sizeDelta == value)
        return;
    m_sizeDelta = value;
    SizeChanged();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    m_anchoredPosition = value;
}

void RectTransform::SetLocalScale(Vector2 value) {
    m_localScale = value;
}

void RectTransform::SetRotation(float degrees) {
    m_rotation = degrees;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    RectTransform* parent = parentRect();
    Vector2 parentSize = parent ? parent->rect().size() : RootParentRect().size();
    Vector2 delta = m_sizeDelta;
    // Solves RectIn for sizeDelta. With a parent 800 wide and anchors at 0.25 and 0.75 the span is
    // 400, so a size of 300 needs a delta of -100.
    delta[axis] = size - parentSize[axis] * (m_anchorMax[axis] - m_anchorMin[axis]);
    SetSizeDelta(delta);
}

// The pivot, scale and rotation are left alone. The pivot does not matter to the result: with
// anchors 0..1 the reference point is the pivot's own place in the parent.
void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

RectTransform* RectTransform::parentRect() const {
    GameObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

// Climbs the GameObject parents rather than the rects, so a plain object in between does not end
// the search. Null when the topmost object has no Canvas.
Canvas* RectTransform::rootCanvas() const {
    const GameObject* root = &gameObject();
    while (root->parent())
        root = root->parent();
    return root->GetComponent<Canvas>();
}

bool RectTransform::IsCanvasRoot() const {
    return !gameObject().parent() && gameObject().GetComponent<Canvas>() != nullptr;
}

Rect RectTransform::RootParentRect() const {
    Vector2 screen = Canvas::screenSize();
    return {0, 0, screen.x, screen.y};
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    Vector2 size = (m_anchorMax - m_anchorMin) * parentRect.size() + m_sizeDelta;
    // The origin is the pivot, so a 200 by 100 rect with pivot (0.5, 0) starts at (-100, 0).
    Vector2 min = -(m_pivot * size);
    return {min.x, min.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    // A canvas root ignores its own anchors, pivot and sizeDelta: its rect is the canvas size
    // centred on the origin.
    if (IsCanvasRoot()) {
        Vector2 size = gameObject().GetComponent<Canvas>()->canvasSize();
        return {-size.x / 2, -size.y / 2, size.x, size.y};
    }
    RectTransform* parent = parentRect();
    return RectIn(parent ? parent->rect() : RootParentRect());
}

Matrix2D RectTransform::LocalToParent(const Rect& parentRect) const {
    // The pivot picks a point between the anchors on each axis. In a parent spanning -100..100,
    // anchors 0.5 and 1 with pivot 0.5 give 0.75, which is x = 50.
    Vector2 reference = parentRect.min() + parentRect.size() * Lerp(m_anchorMin, m_anchorMax, m_pivot);
    Matrix2D map = Matrix2D::Translation(reference + m_anchoredPosition);
    if (m_rotation != 0)
        map = map * Matrix2D::Rotation(m_rotation);
    // The rightmost factor applies first: scale, then rotation, then the move, so both turn about
    // the pivot at the origin.
    return map * Matrix2D::Scale(m_localScale);
}

Matrix2D RectTransform::LocalToWorld() const {
    if (IsCanvasRoot()) {
        Canvas& canvas = *gameObject().GetComponent<Canvas>();
        float scale = canvas.scaleFactor();
        // The canvas origin lands in the middle of the screen; on a 1920 by 1080 screen that is
        // (960, 540).
        return Matrix2D::Translation(Canvas::screenSize() * 0.5f) * Matrix2D::Scale({scale, scale});
    }
    RectTransform* parent = parentRect();
    if (!parent)
        return LocalToParent(RootParentRect());
    return parent->LocalToWorld() * LocalToParent(parent->rect());
}

Rect RectTransform::WorldRect() const {
    return LocalToWorld().MapRect(rect());
}

Rect RectTransform::ScreenRect() const {
    return Canvas::WorldToScreen(WorldRect());
}

std::array<Vector2, 4> RectTransform::WorldCorners() const {
    Matrix2D map = LocalToWorld();
    Rect r = rect();
    return {map.Apply(r.min()), map.Apply({r.x, r.y + r.height}), map.Apply(r.max()),
            map.Apply({r.x + r.width, r.y})};
}

Vector2 RectTransform::WorldToLocal(Vector2 world) const {
    return LocalToWorld().Inverse().Apply(world);
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    // Tested in the rect's own space, so a rotated rect is matched exactly and not by its bounding
    // box.
    return rect().Contains(WorldToLocal(Canvas::ScreenToWorld(screen)));
}

WorldPlacement RectTransform::Placement() const {
    return {LocalToWorld(), rect()};
}

// `parent` must be the placement of this rect's actual parent. The result then matches Placement
// for a child rect, without climbing to the root again.
WorldPlacement RectTransform::PlaceIn(const WorldPlacement& parent) const {
    return {parent.localToWorld * LocalToParent(parent.rect), RectIn(parent.rect)};
}

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>())
        return *existing;
    return object.AddComponent<RectTransform>();
}

// Fills slots but never clears them; clearing is left to BindPart. With two live components of the
// same kind, the later one in the component list takes the slot.
void RectTransform::RescanParts() {
    for (auto& component : gameObject().components()) {
        Component* c = component.get();
        if (!c->isActiveAndEnabled())
            continue;
        if (auto* graphic = dynamic_cast<Graphic*>(c))
            m_parts.graphic = graphic;
        else if (auto* mask = dynamic_cast<Mask*>(c))
            m_parts.mask = mask;
        else if (auto* group = dynamic_cast<CanvasGroup*>(c))
            m_parts.group = group;
        else if (auto* layoutGroup = dynamic_cast<LayoutGroup*>(c))
            m_parts.layoutGroup = layoutGroup;
        else if (auto* fitter = dynamic_cast<ContentSizeFitter*>(c))
            m_parts.fitter = fitter;
        else if (auto* element = dynamic_cast<LayoutElement*>(c))
            m_parts.element = element;
    }
}

const std::vector<RectTransform*>& RectTransform::childRects() const {
    auto& children = gameObject().children();
    // The ids catch children added, removed or reordered. The flag catches what they cannot: a
    // child whose RectTransform came or went while the child itself stayed.
    bool valid = m_childRectsValid && m_childIds.size() == children.size();
    for (size_t i = 0; valid && i < children.size(); ++i)
        valid = m_childIds[i] == children[i]->id();
    if (!valid) {
        m_childRects.clear();
        m_childIds.clear();
        for (auto& child : children) {
            m_childIds.push_back(child->id());
            // A child without a RectTransform is stored as null, so indexes keep matching the
            // children list.
            m_childRects.push_back(child->GetComponent<RectTransform>());
        }
        m_childRectsValid = true;
    }
    return m_childRects;
}

void RectTransform::LeaveParentCache() {
    if (GameObject* parent = gameObject().parent())
        if (auto* rect = parent->GetComponent<RectTransform>())
            rect->m_childRectsValid = false;
}

void RectTransform::OnDestroy() {
    // A disabled rect is destroyed without OnDisable; its parent must not keep it.
    LeaveParentCache();
}

void RectTransform::OnEnable() {
    // The parent may have cached null for this object before it had a RectTransform.
    LeaveParentCache();
    // Parts enabled before this component existed found no RectTransform in BindPart and were not
    // registered.
    RescanParts();
    // A child coming or going changes its parent group's layout.
    Layout::MarkDirty(*this);
}

void RectTransform::OnDisable() {
    LeaveParentCache();
    Layout::MarkDirty(*this);
}

void RectTransform::SizeChanged() {
    Layout::MarkDirty(*this);
}

} // namespace morvik::engine::ui
