#pragma once
// GridLayoutGroup: children in cells of one size, filled row by row (or column by column) from a
// start corner. The number of columns or rows is fixed by the constraint, or, when flexible, as many
// as fit the group's rect. The grid as a whole is placed by childAlignment.

#include "engine/ui/LayoutGroup.h"

namespace morvik::engine::ui {

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight, Count };
    enum class StartAxis { Horizontal, Vertical, Count };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount, Count };

    Vector2 cellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size);
    Vector2 spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing);
    Corner startCorner() const { return m_startCorner; }
    void SetStartCorner(Corner corner);
    StartAxis startAxis() const { return m_startAxis; }
    void SetStartAxis(StartAxis axis);
    Constraint constraint() const { return m_constraint; }
    void SetConstraint(Constraint constraint);
    int constraintCount() const { return m_constraintCount; }
    // At least 1.
    void SetConstraintCount(int count);

    void CalculateLayoutInput(Axis axis) override;
    void SetLayout(Axis axis) override;

private:
    int CellsThatFit(Axis axis) const;

    Vector2 m_cellSize{100, 100};
    Vector2 m_spacing{};
    Corner m_startCorner = Corner::UpperLeft;
    StartAxis m_startAxis = StartAxis::Horizontal;
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
};

} // namespace morvik::engine::ui
