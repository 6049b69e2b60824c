#include "engine/ui/Layout.h"

#include "engine/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace morvik::engine::ui {

namespace {

template <typename T>
T* Live(const RectTransform& rect) {
    T* component = rect.gameObject().GetComponent<T>();
    return component && component->isActiveAndEnabled() ? component : nullptr;
}

// The children of `rect` that are laid out: active, with a RectTransform.
template <typename Fn>
void ForEachChild(RectTransform& rect, Fn&& fn) {
    for (auto& child : rect.gameObject().children()) {
        if (!child->activeSelf())
            continue;
        if (auto* childRect = child->GetComponent<RectTransform>())
            fn(*childRect);
    }
}

} // namespace

void Layout::MarkDirty(RectTransform& rect) {
    // Placement inside a rebuild writes children's sizes; those writes are the rebuild's own result.
    if (s_rebuilding)
        return;
    RectTransform* root = &rect;
    for (RectTransform* parent = rect.parentRect(); parent && Live<LayoutGroup>(*parent);
         parent = parent->parentRect())
        root = parent;
    root->m_layoutDirty = true;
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
    LayoutGroup* group = Live<LayoutGroup>(rect);
    if (group && axis == Axis::Horizontal)
        group->CollectChildren();
    ForEachChild(rect, [axis](RectTransform& child) { CalculateInputs(child, axis); });
    if (group)
        group->CalculateLayoutInput(axis);
}

void Layout::Control(RectTransform& rect, Axis axis, bool last) {
    if (auto* fitter = Live<ContentSizeFitter>(rect))
        fitter->SetLayout(axis);
    LayoutGroup* group = Live<LayoutGroup>(rect);
    if (group) {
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
    auto* element = Live<LayoutElement>(rect);
    if (element && element->minSize(axis) >= 0)
        return element->minSize(axis);
    auto* group = Live<LayoutGroup>(rect);
    return group ? group->minSize(axis) : 0;
}

float Layout::GetPreferredSize(const RectTransform& rect, Axis axis) {
    float min = GetMinSize(rect, axis);
    auto* element = Live<LayoutElement>(rect);
    if (element && element->preferredSize(axis) >= 0)
        return std::max(min, element->preferredSize(axis));
    float preferred = 0;
    if (auto* group = Live<LayoutGroup>(rect))
        preferred = group->preferredSize(axis);
    if (auto* text = Live<Text>(rect))
        preferred = std::max(preferred, text->PreferredSize()[axis]);
    return std::max(min, preferred);
}

float Layout::GetFlexibleSize(const RectTransform& rect, Axis axis) {
    auto* element = Live<LayoutElement>(rect);
    if (element && element->flexibleSize(axis) >= 0)
        return element->flexibleSize(axis);
    auto* group = Live<LayoutGroup>(rect);
    return group ? group->flexibleSize(axis) : 0;
}

} // namespace morvik::engine::ui
