/*
 * Arranges children in a grid of equal cells in two passes. The measuring methods turn the child
 * count into columns and rows and report the space these need; the placing methods share
 * SetCellsAlongAxis. Its horizontal pass writes anchors and sizes, and its vertical pass writes
 * both coordinates, since the cell layout can depend on width and height together. The horizontal
 * pass therefore has to come first.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    const int n = static_cast<int>(Children().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // Seven children in 3 fixed rows give 2.33, so 3 columns. The 0.001 keeps a quotient a
        // hair above a whole number from adding a column.
        minColumns = preferredColumns = static_cast<int>(std::ceil(n / float(constraintCount_) - 0.001f));
    } else {
        minColumns = 1;
        // Flexible grids prefer a roughly square shape: 10 children give a root of 3.16, so 4
        // columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(float(n))));
    }
    // Each column brings one spacing, but N columns have N - 1 gaps, so one spacing comes off.
    SetLayoutInputForAxis(padding_.Horizontal() + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          padding_.Horizontal() + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1.f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int n = static_cast<int>(Children().size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(n / float(constraintCount_) - 0.001f));
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // The row count depends on the current width, which must be settled before this runs.
        // Width 350 without padding, cells of 100 and spacing 10 give 360 / 110, so 3 columns; 7
        // children then need 3 rows.
        const float width = Rect().Size().x;
        const int cellCountX = std::max(
            1, static_cast<int>(std::floor((width - padding_.Horizontal() + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
        minRows = static_cast<int>(std::ceil(n / float(cellCountX)));
    }
    const float minSpace = padding_.Vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const std::vector<RectTransform*> children = Children();
    const int n = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes only; every position is set with the vertical pass.
        for (RectTransform* child : children) {
            child->SetAnchors({0.f, 1.f}, {0.f, 1.f});
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    // std::clamp below needs an upper bound of at least 1, which n = 0 would break.
    if (n == 0) return;
    const glm::vec2 size = Rect().Size();
    int cellCountX = 1, cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        cellCountY = static_cast<int>(std::ceil(n / float(cellCountX) - 0.001f));
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        cellCountX = static_cast<int>(std::ceil(n / float(cellCountY) - 0.001f));
    } else {
        const auto count = [](float space, float padding, float cell, float spacing) {
            // A step of zero or less would fit endlessly many cells; the clamps below cut the
            // count down to the children present.
            if (cell + spacing <= 0.f) return std::numeric_limits<int>::max();
            return std::max(1, static_cast<int>(std::floor((space - padding + spacing + 0.001f) / (cell + spacing))));
        };
        cellCountX = count(size.x, padding_.Horizontal(), cellSize_.x, spacing_.x);
        cellCountY = count(size.y, padding_.Vertical(), cellSize_.y, spacing_.y);
    }
    // The corner value packs two flags: the remainder is 1 for right, the quotient 1 for lower.
    // LowerLeft (2) gives 0 and 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts the cells in use, not those that would fit: 2 children with room for 4 columns
        // are aligned as a block 2 wide.
        actualX = std::clamp(cellCountX, 1, n);
        actualY = std::clamp(cellCountY, 1, static_cast<int>(std::ceil(n / float(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, n);
        actualX = std::clamp(cellCountX, 1, static_cast<int>(std::ceil(n / float(cellsPerMainAxis))));
    }
    const glm::vec2 required(actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                             actualY * cellSize_.y + (actualY - 1) * spacing_.y);
    const glm::vec2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int posX, posY;
        if (startAxis_ == Axis::Horizontal) {
            posX = i % cellsPerMainAxis;
            posY = i / cellsPerMainAxis;
        } else {
            posX = i / cellsPerMainAxis;
            posY = i % cellsPerMainAxis;
        }
        // Mirrors the index inside the used block, so with 3 columns index 0 lands in column 2.
        if (cornerX == 1) posX = actualX - 1 - posX;
        if (cornerY == 1) posY = actualY - 1 - posY;
        SetChildAlongAxis(*children[i], 0, start.x + (cellSize_.x + spacing_.x) * posX, cellSize_.x);
        SetChildAlongAxis(*children[i], 1, start.y + (cellSize_.y + spacing_.y) * posY, cellSize_.y);
    }
}

}  // namespace engine
