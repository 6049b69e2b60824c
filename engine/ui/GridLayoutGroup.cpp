/*
 * Sizes and places children in a grid of equal cells. CalculateLayoutInput reports the size the
 * grid wants on an axis, and SetLayout then arranges the children. Both must run for the
 * horizontal axis first: a flexible grid derives its row count from the width already given to it,
 * and children are positioned only in the vertical pass. The setters mark the layout dirty only
 * when a value really changes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace morvik::engine::ui {

namespace {
// Division rounded up for a count of zero or more and a positive divisor: 7 children in 3 columns
// give 2 + 1 = 3 rows.
int CeilDiv(int a, int b) {
    return a / b + (a % b != 0 ? 1 : 0);
}
} // namespace

void GridLayoutGroup::SetCellSize(Vector2 size) {
    if (size == m_cellSize)
        return;
    m_cellSize = size;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    SetDirty();
}

void GridLayoutGroup::SetStartCorner(Corner corner) {
    if (corner == m_startCorner)
        return;
    m_startCorner = corner;
    SetDirty();
}

void GridLayoutGroup::SetStartAxis(StartAxis axis) {
    if (axis == m_startAxis)
        return;
    m_startAxis = axis;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint) {
    if (constraint == m_constraint)
        return;
    m_constraint = constraint;
    SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int count) {
    // Clamped before the comparison, and never below 1 because the count is used as a divisor.
    count = std::max(1, count);
    if (count == m_constraintCount)
        return;
    m_constraintCount = count;
    SetDirty();
}

int GridLayoutGroup::CellsThatFit(Axis axis) const {
    // A step of zero or less would let any number of cells fit, and must not reach the division
    // below.
    float step = m_cellSize[axis] + m_spacing[axis];
    if (step <= 0)
        return INT_MAX;
    float size = rectSize()[axis];
    // The small slack keeps an exact fit from losing a cell to rounding.
    return std::max(
        1, static_cast<int>(std::floor((size - padding().along(axis) + m_spacing[axis] + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInput(Axis axis) {
    int count = static_cast<int>(rectChildren().size());
    int minCells = 1;
    int preferredCells = 1;
    if (axis == Axis::Horizontal) {
        if (m_constraint == Constraint::FixedColumnCount) {
            minCells = preferredCells = m_constraintCount;
        } else if (m_constraint == Constraint::FixedRowCount) {
            minCells = preferredCells = CeilDiv(count, m_constraintCount);
        } else {
            // A flexible grid asks for a roughly square shape, such as 4 columns for 10 children,
            // but accepts a single column as its minimum.
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
    } else {
        if (m_constraint == Constraint::FixedColumnCount)
            minCells = CeilDiv(count, m_constraintCount);
        else if (m_constraint == Constraint::FixedRowCount)
            minCells = m_constraintCount;
        else
            minCells = CeilDiv(count, CellsThatFit(Axis::Horizontal));
        preferredCells = minCells;
    }
    float pad = padding().along(axis);
    float step = m_cellSize[axis] + m_spacing[axis];
    // The last cell has no spacing after it: padding 20 and 3 cells of 100 with spacing 10 need 20
    // + 330 - 10 = 340. The maximum keeps zero cells from going below the padding.
    float min = std::max(pad, pad + step * static_cast<float>(minCells) - m_spacing[axis]);
    float preferred = std::max(min, pad + step * static_cast<float>(preferredCells) - m_spacing[axis]);
    SetLayoutInputForAxis(min, preferred, 0, axis);
}

void GridLayoutGroup::SetLayout(Axis axis) {
    const auto& children = rectChildren();
    if (axis == Axis::Horizontal) {
        // Sizes first; positions need both axes and are set in the vertical pass.
        for (RectTransform* child : children) {
            Vector2 size = child->sizeDelta();
            size.x = m_cellSize.x;
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(size);
        }
        return;
    }
    int count = static_cast<int>(children.size());
    // Without children the upper bound of the clamps below would be 0, under their lower bound of
    // 1, which std::clamp does not allow.
    if (count == 0)
        return;
    int cellsX = 1;
    int cellsY = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        cellsX = m_constraintCount;
        if (count > cellsX)
            cellsY = CeilDiv(count, cellsX);
    } else if (m_constraint == Constraint::FixedRowCount) {
        cellsY = m_constraintCount;
        if (count > cellsY)
            cellsX = CeilDiv(count, cellsY);
    } else {
        cellsX = CellsThatFit(Axis::Horizontal);
        cellsY = CellsThatFit(Axis::Vertical);
    }
    bool horizontalFirst = m_startAxis == StartAxis::Horizontal;
    int perMainAxis = horizontalFirst ? cellsX : cellsY;
    int actualX;
    int actualY;
    if (horizontalFirst) {
        // Only cells that are used count towards the grid's size. With 4 fixed columns and 3
        // children the grid is aligned as 3 columns wide. This also cuts down an INT_MAX from
        // CellsThatFit.
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }
    Vector2 required{
        static_cast<float>(actualX) * m_cellSize.x + static_cast<float>(actualX - 1) * m_spacing.x,
        static_cast<float>(actualY) * m_cellSize.y + static_cast<float>(actualY - 1) * m_spacing.y};
    Vector2 start{GetStartOffset(Axis::Horizontal, required.x), GetStartOffset(Axis::Vertical, required.y)};
    // Relies on the order of the Corner values: odd ones are on the right, and 2 and 3 are the
    // lower ones.
    int corner = static_cast<int>(m_startCorner);
    bool fromRight = corner % 2 == 1;
    bool fromBottom = corner / 2 == 1;
    for (int i = 0; i < count; ++i) {
        int x = horizontalFirst ? i % perMainAxis : i / perMainAxis;
        int y = horizontalFirst ? i / perMainAxis : i % perMainAxis;
        // Mirrors the index within the used cells. In a grid 3 columns wide, child 3 has x = 0 and
        // y = 1, and from the right its x becomes 2.
        if (fromRight)
            x = actualX - 1 - x;
        if (fromBottom)
            y = actualY - 1 - y;
        RectTransform& child = *children[static_cast<size_t>(i)];
        SetChildAlongAxis(child, Axis::Horizontal,
                          start.x + (m_cellSize.x + m_spacing.x) * static_cast<float>(x), m_cellSize.x);
        SetChildAlongAxis(child, Axis::Vertical,
                          start.y + (m_cellSize.y + m_spacing.y) * static_cast<float>(y), m_cellSize.y);
    }
}

} // namespace morvik::engine::ui
