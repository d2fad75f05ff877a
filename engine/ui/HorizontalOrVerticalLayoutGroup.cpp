/*
 * Measures and places children along one axis at a time, for rows and columns alike. CalcAlongAxis
 * reports the group's minimum, preferred and flexible totals, padding included.
 * SetChildrenAlongAxis then compares such totals with the real size to share out the room, so
 * measuring comes first. Both take child sizes from GetChildSizes, which keeps the two passes in
 * agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    // Without size control the child's own size serves as both minimum and preferred, so it can't
    // shrink.
    if (!controlSize_[axis]) {
        min = child.SizeDelta()[axis];
        preferred = min;
        flexible = 0.f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Force-expand also applies without size control: the child's slot grows while the child keeps
    // its size.
    if (forceExpand_[axis]) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = axis == 0 ? padding_.Horizontal() : padding_.Vertical();
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0.f;
    // True when the axis runs across the line of children: height for a row, width for a column.
    const bool alongOther = isVertical ^ (axis == 1);
    const std::vector<RectTransform*> children = Children();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        // Across the line the largest child decides; along it sizes add up. Children of 50 and 30
        // with padding 20 and spacing 10 need 70 across and 110 along.
        if (alongOther) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after every child, the last included; an empty group has none to
    // take back.
    if (!alongOther && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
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
            // With inner 80, minimum 20 and preferred 50, a flexible child gets 80 and any other
            // gets 50.
            const float required = std::clamp(inner, min, flexible > 0.f ? size : std::max(min, preferred));
            const float start = GetStartOffset(axis, required);
            if (controlSize_[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and shifts inside its slot: slot 80, child 50 and
                // alignment 0.5 give 15.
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
        if (FlexibleSizeOf(axis) == 0.f) {
            // Nothing can stretch, so the whole block is aligned. GetStartOffset is given the
            // content size, hence the padding is taken off.
            pos = GetStartOffset(axis, PreferredSizeOf(axis) - (axis == 0 ? padding_.Horizontal() : padding_.Vertical()));
        } else if (FlexibleSizeOf(axis) > 0.f) {
            // Room per flexible unit: a surplus of 60 over a total of 3 gives 20, so a child with
            // flexible 2 grows by 40.
            flexibleMultiplier = surplus / FlexibleSizeOf(axis);
        }
    }
    float minMaxLerp = 0.f;
    if (MinSizeOf(axis) != PreferredSizeOf(axis)) {
        // How far children grow from minimum to preferred: size 150 between 100 and 200 gives 0.5.
        // The check above avoids dividing by zero.
        minMaxLerp = std::clamp((size - MinSizeOf(axis)) / (PreferredSizeOf(axis) - MinSizeOf(axis)), 0.f, 1.f);
    }
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        const float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (controlSize_[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the slot, not the child's own size, so uncontrolled children stay in step.
        pos += childSize + spacing_;
    }
}

}  // namespace engine
