/*
 * Holds what the layout groups share: gathering the children that take part, storing the totals of
 * the input pass, and turning an offset from the top-left corner into an anchored position.
 * Setters, enabling, disabling and the per-frame child check only mark the RectTransform dirty
 * through SetDirty. The placing itself happens when Layout runs the passes.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace morvik::engine::ui {

void LayoutGroup::SetPadding(Padding padding) {
    if (padding == m_padding)
        return;
    m_padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(Alignment alignment) {
    if (alignment == m_childAlignment)
        return;
    m_childAlignment = alignment;
    SetDirty();
}

RectTransform& LayoutGroup::rectTransform() const {
    return RectTransform::Of(gameObject());
}

void LayoutGroup::Awake() {
    RectTransform::Of(gameObject());
}

void LayoutGroup::OnEnable() {
    RectTransform::BindPart<LayoutGroup>(*this, &WidgetParts::layoutGroup, true);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    RectTransform::BindPart<LayoutGroup>(*this, &WidgetParts::layoutGroup, false);
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (auto* rect = gameObject().GetComponent<RectTransform>())
        Layout::MarkDirty(*rect);
}

void LayoutGroup::LateUpdate() {
    // The engine tells nobody about reordering or reparenting; a cheap fingerprint catches both.
    uint64_t signature = ChildrenSignature();
    // The new value is stored so that one change causes one request, not one per frame. The field
    // starts at 0 while an empty list hashes to the nonzero seed, so even a group with no children
    // is marked dirty by its first check.
    if (signature != m_childrenSignature) {
        m_childrenSignature = signature;
        SetDirty();
    }
}

uint64_t LayoutGroup::ChildrenSignature() const {
    uint64_t hash = 1469598103934665603ull;
    for (auto& child : gameObject().children()) {
        // The active flag takes the lowest bit: a child with id 7 gives 15 when shown and 14 when
        // hidden. Multiplying after each child makes the result depend on their order.
        hash = (hash ^ (child->id() * 2 + (child->activeSelf() ? 1 : 0))) * 1099511628211ull;
    }
    return hash;
}

void LayoutGroup::CollectChildren() {
    m_rectChildren.clear();
    for (RectTransform* rect : rectTransform().childRects()) {
        if (!rect || !rect->gameObject().activeSelf())
            continue;
        if (const LayoutElement* element = rect->parts().element; element && element->ignoreLayout())
            continue;
        m_rectChildren.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible,
                                        Axis axis) {
    m_totalMin[axis] = totalMin;
    m_totalPreferred[axis] = totalPreferred;
    m_totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(Axis axis) const {
    AlignmentFactors factors = FactorsOf(m_childAlignment);
    return axis == Axis::Horizontal ? factors.horizontal : factors.vertical;
}

// With a width of 500, padding of 10 on each side and 300 of content, the surplus is 180, and a
// factor of 0.5 starts the block at 10 + 90 = 100. Content that is too large makes the surplus
// negative, and a factor above 0 then moves the start back into or beyond the padding.
float LayoutGroup::GetStartOffset(Axis axis, float requiredSpaceWithoutPadding) const {
    float requiredSpace = requiredSpaceWithoutPadding + m_padding.along(axis);
    float availableSpace = m_rectSize[axis];
    float surplus = availableSpace - requiredSpace;
    float start = axis == Axis::Horizontal ? m_padding.left : m_padding.top;
    return start + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size) {
    child.SetAnchors({0, 1}, {0, 1});
    Vector2 sizeDelta = child.sizeDelta();
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    // The size has to be in place first, since this overload reads it back to work out the
    // position.
    SetChildAlongAxis(child, axis, pos);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos) {
    child.SetAnchors({0, 1}, {0, 1});
    // The anchored position is that of the pivot, with up as positive. A pos of 20, size 100,
    // pivot 0.5 and scale 1 give 70 horizontally and -70 vertically.
    float size = child.sizeDelta()[axis];
    float scale = child.localScale()[axis];
    Vector2 position = child.anchoredPosition();
    // Measured from the left edge going right, or from the top edge going down.
    position[axis] = axis == Axis::Horizontal ? pos + size * child.pivot()[axis] * scale
                                              : -pos - size * (1 - child.pivot()[axis]) * scale;
    child.SetAnchoredPosition(position);
}

} // namespace morvik::engine::ui
