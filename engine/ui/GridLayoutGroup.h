#pragma once
// [SECTION] GridLayoutGroup
// Children in cells of one size, filled row by row (or column by column) from a start corner; as many
// columns as fit the width unless a column or row count is fixed.
#include <glm/vec2.hpp>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    glm::vec2 CellSize() const { return cellSize_; }
    void SetCellSize(glm::vec2 size) {
        cellSize_ = size;
        SetLayoutDirty(*this);
    }
    glm::vec2 Spacing() const { return spacing_; }
    void SetSpacing(glm::vec2 spacing) {
        spacing_ = spacing;
        SetLayoutDirty(*this);
    }
    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) {
        startCorner_ = corner;
        SetLayoutDirty(*this);
    }
    Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) {
        startAxis_ = axis;
        SetLayoutDirty(*this);
    }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) {
        constraint_ = constraint;
        SetLayoutDirty(*this);
    }
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count) {
        constraintCount_ = count < 1 ? 1 : count;
        SetLayoutDirty(*this);
    }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);

    glm::vec2 cellSize_{100.f, 100.f};
    glm::vec2 spacing_{0.f};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};


}  // namespace engine
