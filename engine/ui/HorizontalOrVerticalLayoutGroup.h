#pragma once
// [SECTION] HorizontalOrVerticalLayoutGroup
// Children in a row or a column with spacing between them. With size control a child gets a size
// between its minimum and preferred sizes (by the room there is), plus a share of the spare room by its
// flexible size; force-expand counts every child as at least 1 flexible.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) {
        spacing_ = spacing;
        SetLayoutDirty(*this);
    }
    bool ChildForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool v) {
        forceExpand_[0] = v;
        SetLayoutDirty(*this);
    }
    bool ChildForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool v) {
        forceExpand_[1] = v;
        SetLayoutDirty(*this);
    }
    bool ChildControlWidth() const { return controlSize_[0]; }
    void SetChildControlWidth(bool v) {
        controlSize_[0] = v;
        SetLayoutDirty(*this);
    }
    bool ChildControlHeight() const { return controlSize_[1]; }
    void SetChildControlHeight(bool v) {
        controlSize_[1] = v;
        SetLayoutDirty(*this);
    }
    bool ReverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool v) {
        reverse_ = v;
        SetLayoutDirty(*this);
    }

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

    float spacing_ = 0.f;
    bool forceExpand_[2] = {true, true};
    bool controlSize_[2] = {true, true};
    bool reverse_ = false;
};


}  // namespace engine
