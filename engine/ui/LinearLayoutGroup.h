#pragma once
// LinearLayoutGroup: children in one row (HorizontalLayoutGroup) or one column (VerticalLayoutGroup),
// `spacing` apart inside the padding. Where the group controls a child's size it gives each child
// between its min and preferred size as space allows, then shares any surplus by flexible size;
// force-expand counts every child as flexible. Children it does not size keep their own size and are
// aligned inside their cell. The block as a whole is placed by childAlignment when it is smaller
// than the group. With reverseArrangement the children are placed in the opposite order, so a
// horizontal row runs right to left with its first child on the right.

#include "engine/ui/LayoutGroup.h"

namespace morvik::engine::ui {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_spacing; }
    void SetSpacing(float spacing);
    bool childControlWidth() const { return m_controlSize[Axis::Horizontal] != 0; }
    bool childControlHeight() const { return m_controlSize[Axis::Vertical] != 0; }
    bool childForceExpandWidth() const { return m_forceExpand[Axis::Horizontal] != 0; }
    bool childForceExpandHeight() const { return m_forceExpand[Axis::Vertical] != 0; }
    void SetChildControlWidth(bool control) { SetFlag(m_controlSize, Axis::Horizontal, control); }
    void SetChildControlHeight(bool control) { SetFlag(m_controlSize, Axis::Vertical, control); }
    void SetChildForceExpandWidth(bool expand) { SetFlag(m_forceExpand, Axis::Horizontal, expand); }
    void SetChildForceExpandHeight(bool expand) { SetFlag(m_forceExpand, Axis::Vertical, expand); }
    bool reverseArrangement() const { return m_reverse; }
    void SetReverseArrangement(bool reverse);

    void CalculateLayoutInput(Axis axis) override;
    void SetLayout(Axis axis) override;

protected:
    explicit LinearLayoutGroup(bool vertical) : m_vertical(vertical) {}

private:
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };
    ChildSizes GetChildSizes(const RectTransform& child, Axis axis) const;
    // The axis across the row (height of a horizontal group, width of a vertical one).
    bool IsCrossAxis(Axis axis) const { return m_vertical == (axis == Axis::Horizontal); }
    void SetFlag(Vector2& flags, Axis axis, bool value);

    bool m_vertical;
    float m_spacing = 0;
    Vector2 m_controlSize{1, 1};
    Vector2 m_forceExpand{1, 1};
    bool m_reverse = false;
};

} // namespace morvik::engine::ui
