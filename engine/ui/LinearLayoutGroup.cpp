/*
 * Places children one after another along the main axis and side by side with the group's edges on
 * the cross axis. CalculateLayoutInput adds up what the children ask for on one axis, and
 * SetLayout then shares out the real size using those totals, so it must run second for the same
 * axis. Both get each child's sizes from GetChildSizes.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace morvik::engine::ui {

void LinearLayoutGroup::SetSpacing(float spacing) {
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    SetDirty();
}

void LinearLayoutGroup::SetReverseArrangement(bool reverse) {
    if (reverse == m_reverse)
        return;
    m_reverse = reverse;
    SetDirty();
}

void LinearLayoutGroup::SetFlag(Vector2& flags, Axis axis, bool value) {
    float v = value ? 1.0f : 0.0f;
    if (flags[axis] == v)
        return;
    flags[axis] = v;
    SetDirty();
}

// A child whose size is not controlled counts with its present size as both minimum and preferred,
// so it neither shrinks nor grows. Force expand raises flexible to at least 1 and keeps a larger
// value.
LinearLayoutGroup::ChildSizes LinearLayoutGroup::GetChildSizes(const RectTransform& child, Axis axis) const {
    ChildSizes sizes{};
    if (m_controlSize[axis] != 0) {
        sizes.min = Layout::GetMinSize(child, axis);
        sizes.preferred = Layout::GetPreferredSize(child, axis);
        sizes.flexible = Layout::GetFlexibleSize(child, axis);
    } else {
        sizes.min = child.sizeDelta()[axis];
        sizes.preferred = sizes.min;
        sizes.flexible = 0;
    }
    if (m_forceExpand[axis] != 0)
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void LinearLayoutGroup::CalculateLayoutInput(Axis axis) {
    float pad = padding().along(axis);
    float totalMin = pad;
    float totalPreferred = pad;
    float totalFlexible = 0;
    bool cross = IsCrossAxis(axis);
    const auto& children = rectChildren();
    for (RectTransform* child : children) {
        ChildSizes sizes = GetChildSizes(*child, axis);
        float scale = child->localScale()[axis];
        if (cross) {
            totalMin = std::max(sizes.min * scale + pad, totalMin);
            totalPreferred = std::max(sizes.preferred * scale + pad, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min * scale + m_spacing;
            totalPreferred += sizes.preferred * scale + m_spacing;
            totalFlexible += sizes.flexible;
        }
    }
    // The loop adds spacing after every child, so one is taken back. Three children of 100 with
    // spacing 10 and padding 20 give 20 + 330 - 10 = 340.
    if (!cross && !children.empty()) {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void LinearLayoutGroup::SetLayout(Axis axis) {
    float size = rectSize()[axis];
    bool control = m_controlSize[axis] != 0;
    float alignment = AlignmentOnAxis(axis);
    const auto& children = rectChildren();

    if (IsCrossAxis(axis)) {
        float innerSize = size - padding().along(axis);
        for (RectTransform* child : children) {
            ChildSizes sizes = GetChildSizes(*child, axis);
            float scale = child->localScale()[axis];
            // The child fills the inner size only if it is flexible: with 80 available and 50
            // preferred it gets 50, or 80 when flexible. It never gets less than its minimum.
            float required = std::clamp(innerSize, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
            float start = GetStartOffset(axis, required * scale);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell * scale);
            }
        }
        return;
    }

    float pos = axis == Axis::Horizontal ? padding().left : padding().top;
    float flexibleMultiplier = 0;
    // Space beyond the preferred total goes to the flexible children by weight: 100 spare over a
    // total of 2 gives 50 per unit. With no flexible child the whole block is aligned instead.
    float surplus = size - preferredSize(axis);
    if (surplus > 0) {
        if (flexibleSize(axis) == 0)
            pos = GetStartOffset(axis, preferredSize(axis) - padding().along(axis));
        else
            flexibleMultiplier = surplus / flexibleSize(axis);
    }
    float minMaxLerp = 0;
    // Guards against dividing by zero. With a minimum of 200, a preferred size of 400 and 300
    // available, each child sits halfway between its own two sizes.
    if (minSize(axis) != preferredSize(axis))
        minMaxLerp = Clamp01((size - minSize(axis)) / (preferredSize(axis) - minSize(axis)));

    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[m_reverse ? children.size() - 1 - i : i];
        ChildSizes sizes = GetChildSizes(*child, axis);
        float scale = child->localScale()[axis];
        float childSize = Lerp(sizes.min, sizes.preferred, minMaxLerp) + sizes.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            // The child keeps its size and is aligned within its cell: 100 wide in a cell of 150
            // at alignment 0.5 shifts by 25, times its scale.
            float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell * scale);
        }
        pos += childSize * scale + m_spacing;
    }
}

} // namespace morvik::engine::ui
