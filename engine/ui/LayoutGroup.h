#pragma once
// LayoutGroup: the base of the components that place their object's children (horizontal, vertical,
// grid). Children taking part are the active ones with a RectTransform and no LayoutElement that
// ignores layout, in sibling order. A group drives its children's anchors (to its top-left corner),
// positions and, where it controls them, sizes; the children's own values there are overwritten.
//
// Layout calls the two passes per axis (Layout.h); the group checks once a frame whether its children
// list changed (added, removed, reordered, shown, hidden) and marks itself dirty when it did.

#include "engine/Component.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Geometry.h"

#include <cstdint>
#include <vector>

namespace morvik::engine::ui {

class RectTransform;

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    constexpr float along(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }
    constexpr bool operator==(const Padding&) const = default;
};

class LayoutGroup : public Component {
public:
    const Padding& padding() const { return m_padding; }
    void SetPadding(Padding padding);
    Alignment childAlignment() const { return m_childAlignment; }
    void SetChildAlignment(Alignment alignment);

    // What the group wants, as computed by the last layout pass.
    float minSize(Axis axis) const { return m_totalMin[axis]; }
    float preferredSize(Axis axis) const { return m_totalPreferred[axis]; }
    float flexibleSize(Axis axis) const { return m_totalFlexible[axis]; }

    // The layout passes, called by Layout: children's inputs are computed before their parent's, and a
    // parent places its children before they place theirs. Horizontal comes first.
    virtual void CalculateLayoutInput(Axis axis) = 0;
    virtual void SetLayout(Axis axis) = 0;

    RectTransform& rectTransform() const;
    // The group's own size, as Layout measured it just before the current pass.
    Vector2 rectSize() const { return m_rectSize; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void SetDirty();
    // The children taking part; gathered at the horizontal input pass of a rebuild and valid during it.
    const std::vector<RectTransform*>& rectChildren() const { return m_rectChildren; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, Axis axis);
    // Where the children's block starts on an axis (from the left or the top) for the alignment.
    float GetStartOffset(Axis axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(Axis axis) const;
    // Places a child `pos` from the group's left or top edge, `size` long on the axis.
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size);
    // The same, keeping the child's own size.
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float pos);

private:
    friend class Layout;
    // Layout gathers the children at the start of a rebuild and drops them at its end.
    void CollectChildren();
    void EndRebuild() { m_rectChildren.clear(); }
    uint64_t ChildrenSignature() const;

    Padding m_padding;
    Alignment m_childAlignment = Alignment::UpperLeft;
    Vector2 m_totalMin{};
    Vector2 m_totalPreferred{};
    Vector2 m_totalFlexible{};
    Vector2 m_rectSize{};
    std::vector<RectTransform*> m_rectChildren;
    uint64_t m_childrenSignature = 0;
};

} // namespace morvik::engine::ui
