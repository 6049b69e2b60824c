/*
 * Finds what needs laying out and runs the passes over it. MarkDirty flags the subtree to rebuild
 * and leaves a trail of flags up to the root, which RebuildDirty follows down again. A rebuild
 * goes through the tree four times: inputs and then placement for widths, then the same for
 * heights. The size queries combine what the components on one object ask for.
 */
#include "engine/ui/Layout.h"

#include "engine/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace morvik::engine::ui {

namespace {

// The children of `rect` that are laid out: active, with a RectTransform.
template <typename Fn>
void ForEachChild(RectTransform& rect, Fn&& fn) {
    for (RectTransform* child : rect.childRects())
        if (child && child->gameObject().activeSelf())
            fn(*child);
}

} // namespace

void Layout::MarkDirty(RectTransform& rect) {
    // Placement inside a rebuild writes children's sizes; those writes are the rebuild's own result.
    if (s_rebuilding)
        return;
    RectTransform* root = &rect;
    // For a text in a row group inside a column group on a plain panel, the column is marked,
    // since a new text size can move everything in it.
    for (RectTransform* parent = rect.parentRect(); parent && parent->parts().layoutGroup;
         parent = parent->parentRect())
        root = parent;
    root->m_layoutDirty = true;
    // Stops at the first ancestor already flagged, as an earlier walk has flagged those above it.
    for (RectTransform* up = root->parentRect(); up && !up->m_childLayoutDirty; up = up->parentRect())
        up->m_childLayoutDirty = true;
}

void Layout::ForceRebuild(RectTransform& rect) {
    if (s_rebuilding)
        return;
    Rebuild(rect);
}

void Layout::RebuildDirty(RectTransform& root) {
    if (s_rebuilding || !root.gameObject().activeSelf())
        return;
    // The rebuild covers the whole subtree and clears its flags, so there is no need to descend
    // further.
    if (root.m_layoutDirty) {
        Rebuild(root);
        return;
    }
    if (!root.m_childLayoutDirty)
        return;
    root.m_childLayoutDirty = false;
    ForEachChild(root, [](RectTransform& child) { RebuildDirty(child); });
}

void Layout::Rebuild(RectTransform& root) {
    s_rebuilding = true;
    CalculateInputs(root, Axis::Horizontal);
    Control(root, Axis::Horizontal, false);
    CalculateInputs(root, Axis::Vertical);
    Control(root, Axis::Vertical, true);
    s_rebuilding = false;
}

void Layout::CalculateInputs(RectTransform& rect, Axis axis) {
    LayoutGroup* group = rect.parts().layoutGroup;
    // Children are collected once, in the first pass; the later passes of the rebuild use the same
    // list.
    if (group && axis == Axis::Horizontal)
        group->CollectChildren();
    // Children come before their group, because a group's input is built from the sizes of its
    // children.
    ForEachChild(rect, [axis](RectTransform& child) { CalculateInputs(child, axis); });
    if (group) {
        // The width may have changed in the horizontal placement; heights may depend on it.
        group->m_rectSize = rect.rect().size();
        group->CalculateLayoutInput(axis);
    }
}

void Layout::Control(RectTransform& rect, Axis axis, bool last) {
    // Runs from the top down: the fitter settles this rect's own size, the group then places
    // children within it, and only after that do the children place theirs.
    if (ContentSizeFitter* fitter = rect.parts().fitter)
        fitter->SetLayout(axis);
    if (LayoutGroup* group = rect.parts().layoutGroup) {
        group->m_rectSize = rect.rect().size();
        group->SetLayout(axis);
        if (last)
            group->EndRebuild();
    }
    if (last) {
        rect.m_layoutDirty = false;
        rect.m_childLayoutDirty = false;
    }
    ForEachChild(rect, [axis, last](RectTransform& child) { Control(child, axis, last); });
}

float Layout::GetMinSize(const RectTransform& rect, Axis axis) {
    const WidgetParts& parts = rect.parts();
    // A negative value means the element leaves this size unset, while 0 is a real setting.
    if (parts.element && parts.element->minSize(axis) >= 0)
        return parts.element->minSize(axis);
    return parts.layoutGroup ? parts.layoutGroup->minSize(axis) : 0;
}

float Layout::GetPreferredSize(const RectTransform& rect, Axis axis) {
    const WidgetParts& parts = rect.parts();
    float min = GetMinSize(rect, axis);
    // An element's preferred size replaces that of group and graphic but cannot go below the
    // minimum: 30 with a minimum of 50 gives 50.
    if (parts.element && parts.element->preferredSize(axis) >= 0)
        return std::max(min, parts.element->preferredSize(axis));
    float preferred = 0;
    if (parts.layoutGroup)
        preferred = parts.layoutGroup->preferredSize(axis);
    if (parts.graphic)
        preferred = std::max(preferred, parts.graphic->PreferredSize()[axis]);
    return std::max(min, preferred);
}

float Layout::GetFlexibleSize(const RectTransform& rect, Axis axis) {
    const WidgetParts& parts = rect.parts();
    if (parts.element && parts.element->flexibleSize(axis) >= 0)
        return parts.element->flexibleSize(axis);
    return parts.layoutGroup ? parts.layoutGroup->flexibleSize(axis) : 0;
}

} // namespace morvik::engine::ui
