/*
 * Lays out a RectTransform tree in two rounds, first width and then height. In each round
 * CalcInputs climbs from the leaves so that a group can total its children's sizes, and SetLayouts
 * then descends so that a parent has its size before its children share it. Row and column groups
 * store those totals in the first step and divide space by them in the second, so setting without
 * calculating first would use stale numbers. LayoutUtility settles competing sizes on one object
 * by priority.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Disabled components drop out, so their sizes stop counting without being cleared. The pointers
// are borrowed from the object and the list is rebuilt on each call.
std::vector<ILayoutElement*> Elements(const SceneObject& object) {
    std::vector<ILayoutElement*> out;
    for (Component* c : object.AllComponents()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* e = dynamic_cast<ILayoutElement*>(c)) out.push_back(e);
    }
    return out;
}

// Highest priority with a value >= 0 wins; the largest value among that priority.
float ElementValue(const RectTransform& rect, float (ILayoutElement::*get)() const, float fallback) {
    float best = fallback;
    int bestPriority = std::numeric_limits<int>::min();
    for (ILayoutElement* e : Elements(*rect.GetSceneObject())) {
        const float v = (e->*get)();
        // Skipped before its priority is read, so an element that gives nothing can't hide a lower
        // one. Preferred width 80 at priority 1 beats 200 at priority 0, but -1 at priority 1 lets
        // the 200 stand.
        if (v < 0.f) continue;
        const int p = e->LayoutPriority();
        if (p > bestPriority) {
            bestPriority = p;
            best = v;
        } else if (p == bestPriority && v > best) {
            best = v;
        }
    }
    return best;
}

// Testing Enabled is enough because Children has already rejected objects that are inactive in the
// hierarchy.
bool IgnoresLayout(const SceneObject& object) {
    for (LayoutElement* e : object.GetComponents<LayoutElement>()) {
        if (e->Enabled() && e->IgnoreLayout()) return true;
    }
    return false;
}

void CalcInputs(RectTransform& rect, int axis) {
    SceneObject& object = *rect.GetSceneObject();
    if (!object.ActiveInHierarchy()) return;
    // Children go first because a group's calculation reads the sizes they report, including the
    // totals of nested groups. The descent stops at a child that isn't a RectTransform.
    for (int i = 0; i < rect.ChildCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i))) CalcInputs(*child, axis);
    }
    for (ILayoutElement* e : Elements(object)) {
        if (axis == 0) {
            e->CalculateLayoutInputHorizontal();
        } else {
            e->CalculateLayoutInputVertical();
        }
    }
}

void SetLayouts(RectTransform& rect, int axis) {
    SceneObject& object = *rect.GetSceneObject();
    if (!object.ActiveInHierarchy()) return;
    std::vector<ILayoutController*> controllers;
    for (Component* c : object.AllComponents()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* lc = dynamic_cast<ILayoutController*>(c)) controllers.push_back(lc);
    }
    // Moves fitters to the front so the rect has its fitted size before a group on the same object
    // reads it. The stable form keeps component order within both kinds.
    std::stable_partition(controllers.begin(), controllers.end(),
                          [](ILayoutController* c) { return c->IsSelfController(); });
    for (ILayoutController* c : controllers) {
        if (axis == 0) {
            c->SetLayoutHorizontal();
        } else {
            c->SetLayoutVertical();
        }
    }
    for (int i = 0; i < rect.ChildCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i))) SetLayouts(*child, axis);
    }
}

}  // namespace

// [SECTION] LayoutUtility

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return ElementValue(rect, axis == 0 ? &ILayoutElement::MinWidth : &ILayoutElement::MinHeight, 0.f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred =
        ElementValue(rect, axis == 0 ? &ILayoutElement::PreferredWidth : &ILayoutElement::PreferredHeight, 0.f);
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return std::max(0.f,
                    ElementValue(rect, axis == 0 ? &ILayoutElement::FlexibleWidth : &ILayoutElement::FlexibleHeight, 0.f));
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    // Width must be set for the whole tree before height is measured, since a flexible grid
    // derives its row count from its width.
    for (int axis = 0; axis < 2; ++axis) {
        CalcInputs(root, axis);
        SetLayouts(root, axis);
    }
}

// [SECTION] LayoutGroup

void LayoutGroup::Awake() { RectTransform::Ensure(GetSceneObject()); }

RectTransform& LayoutGroup::Rect() const { return *RectTransform::Ensure(GetSceneObject()); }

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    RectTransform& rect = Rect();
    for (int i = 0; i < rect.ChildCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i));
        if (child == nullptr || !child->IsAlive()) continue;
        SceneObject* object = child->GetSceneObject();
        // Measuring and placing both use this filter, so a skipped child takes no space and isn't
        // moved by the group.
        if (!object->ActiveInHierarchy() || IgnoresLayout(*object)) continue;
        out.push_back(child);
    }
    return out;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment_);
    // TextAnchor runs row by row through a 3 by 3 grid, and reordering it would break this.
    // MiddleRight is 5: 5 % 3 = 2 gives 1.0 across, and 5 / 3 = 1 gives 0.5 down.
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const float available = Rect().Size()[axis];
    const float surplus = available - required;
    // With size 200, padding 10 on both sides and content 100, the surplus is 80 and centring
    // starts at 10 + 40 = 50. A negative surplus isn't clamped, so centred content that is too
    // large spills over evenly.
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // With both anchors on the parent's top-left corner, the size delta is the child's actual
    // size.
    child.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    glm::vec2 sizeDelta = child.SizeDelta();
    if (size >= 0.f) {
        sizeDelta[axis] = size;
        child.SetSizeDelta(sizeDelta);
    }
    glm::vec2 anchored = child.AnchoredPosition();
    const float s = sizeDelta[axis];
    // The anchored position locates the pivot and y points up, hence the sign flip. On axis 1, pos
    // 10, size 40 and pivot 0.5 give -10 - 20 = -30.
    anchored[axis] = axis == 0 ? pos + s * child.Pivot().x : -pos - s * (1.f - child.Pivot().y);
    child.SetAnchoredPosition(anchored);
}

// [SECTION] HorizontalOrVerticalLayoutGroup

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    // An uncontrolled child's current size serves as min and preferred alike, so interpolating
    // between them leaves it unchanged.
    if (!controlSize_[axis]) {
        min = child.SizeDelta()[axis];
        preferred = min;
        flexible = 0.f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their cell grows while they keep their size and are
    // aligned inside it.
    if (forceExpand_[axis]) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = axis == 0 ? padding_.Horizontal() : padding_.Vertical();
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0.f;
    // True across the group's direction: height for a row, width for a column.
    const bool alongOther = isVertical ^ (axis == 1);
    const std::vector<RectTransform*> children = Children();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        if (alongOther) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            // Mins of 30 and 50 with spacing 5 and total padding 10 give 10 + 35 + 55 - 5 = 95
            // along the group, but max(40, 60) = 60 across it.
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop adds one gap too many; without the empty check, a childless group would report less
    // than its padding.
    if (!alongOther && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    // Relies on the parent or a fitter having set this size already, and on CalcAlongAxis having
    // stored the totals for the same axis.
    const float size = Rect().Size()[axis];
    const bool alongOther = isVertical ^ (axis == 1);
    const float alignment = AlignmentOnAxis(axis);
    std::vector<RectTransform*> children = Children();
    if (reverse_) std::reverse(children.begin(), children.end());
    if (alongOther) {
        const float inner = size - (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, min, preferred, flexible);
            // With inner 100, min 20 and preferred 60, an inflexible child gets 60, while a
            // flexible one in a group of size 120 gets 100.
            const float required = std::clamp(inner, min, flexible > 0.f ? size : std::max(min, preferred));
            const float start = GetStartOffset(axis, required);
            if (controlSize_[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float offsetInCell = (required - child->SizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding_.left : padding_.top;
    float flexibleMultiplier = 0.f;
    const float surplus = size - PreferredSizeOf(axis);
    if (surplus > 0.f) {
        // No child takes the extra space, so the run is aligned as one block. Padding is
        // subtracted because GetStartOffset adds it back.
        if (FlexibleSizeOf(axis) == 0.f) {
            pos = GetStartOffset(axis, PreferredSizeOf(axis) - (axis == 0 ? padding_.Horizontal() : padding_.Vertical()));
        } else if (FlexibleSizeOf(axis) > 0.f) {
            // Size 300 with a preferred total of 200 and a flexible total of 2 gives 50 per
            // flexible unit.
            flexibleMultiplier = surplus / FlexibleSizeOf(axis);
        }
    }
    float minMaxLerp = 0.f;
    // Equal totals would divide by zero. With min 100 and preferred 200, size 150 gives 0.5; below
    // 100 the factor stays 0, so children overflow rather than shrink past their min.
    if (MinSizeOf(axis) != PreferredSizeOf(axis)) {
        minMaxLerp = std::clamp((size - MinSizeOf(axis)) / (PreferredSizeOf(axis) - MinSizeOf(axis)), 0.f, 1.f);
    }
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        const float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (controlSize_[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            // A child 40 wide, centred in a cell of 100, moves in by 30.
            const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the cell rather than the child's own size, so an uncontrolled child keeps
        // its spare room.
        pos += childSize + spacing_;
    }
}

// [SECTION] GridLayoutGroup

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    const int n = static_cast<int>(Children().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // A partly filled column counts: 7 children in 3 rows need 3. Subtracting 0.001 stops
        // rounding error from adding a column to an exact division.
        minColumns = preferredColumns = static_cast<int>(std::ceil(n / float(constraintCount_) - 0.001f));
    } else {
        // Can shrink to one column but prefers a roughly square shape: 10 children give ceil(3.16)
        // = 4.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(float(n))));
    }
    // There is one gap fewer than columns: three cells of 100 with spacing 10 take 330 - 10 = 320
    // plus padding. The -1 means no flexible size is given.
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
        // At width 320 with cells of 100, spacing 10 and no padding, 330 / 110 fits 3 columns, so
        // 7 children need 3 rows. Adding 0.001 keeps an exact fit from being floored to 2.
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
            // Sizes are written now so that layouts nested in the cells find their width in this
            // round; positions also need the final height.
            child->SetAnchors({0.f, 1.f}, {0.f, 1.f});
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    // The clamps below need an upper bound of at least 1.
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
            // Avoids dividing by zero; the clamps below cut the huge count down to what the
            // children need.
            if (cell + spacing <= 0.f) return std::numeric_limits<int>::max();
            return std::max(1, static_cast<int>(std::floor((space - padding + spacing + 0.001f) / (cell + spacing))));
        };
        cellCountX = count(size.x, padding_.Horizontal(), cellSize_.x, spacing_.x);
        cellCountY = count(size.y, padding_.Vertical(), cellSize_.y, spacing_.y);
    }
    // The remainder selects right and the quotient selects lower: LowerLeft is 2, giving 0 and 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        // Five children at 3 per row, with room for 4 rows, use 3 columns and ceil(5 / 3) = 2
        // rows. The used counts, not the available ones, size the block that gets aligned.
        cellsPerMainAxis = cellCountX;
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
        // At 3 per row, child 3 is in column 0 and mirrors to 3 - 1 - 0 = 2 when filling starts
        // from the right.
        if (cornerX == 1) posX = actualX - 1 - posX;
        if (cornerY == 1) posY = actualY - 1 - posY;
        SetChildAlongAxis(*children[i], 0, start.x + (cellSize_.x + spacing_.x) * posX, cellSize_.x);
        SetChildAlongAxis(*children[i], 1, start.y + (cellSize_.y + spacing_.y) * posY, cellSize_.y);
    }
}

// [SECTION] ContentSizeFitter

void ContentSizeFitter::Fit(int axis) {
    // Reads the sizes reported on this same object, such as the totals its group has just
    // calculated; that group then divides the fitted size.
    RectTransform* rect = RectTransform::Ensure(GetSceneObject());
    switch (fit_[axis]) {
        case FitMode::Unconstrained: return;
        case FitMode::MinSize:
            rect->SetSizeWithCurrentAnchors(static_cast<RectAxis>(axis), LayoutUtility::GetMinSize(*rect, axis));
            return;
        case FitMode::PreferredSize:
            rect->SetSizeWithCurrentAnchors(static_cast<RectAxis>(axis), LayoutUtility::GetPreferredSize(*rect, axis));
            return;
    }
}

}  // namespace engine
