#pragma once
// [SECTION] LayoutGroup
// Base of the groups that place their children: padding, child alignment, and the totals it reports
// to its own parent.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutTypes.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    RectOffset Padding() const { return padding_; }
    void SetPadding(RectOffset padding) {
        padding_ = padding;
        SetLayoutDirty(*this);
    }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) {
        childAlignment_ = alignment;
        SetLayoutDirty(*this);
    }

    float MinWidth() const override { return totalMin_[0]; }
    float PreferredWidth() const override { return totalPreferred_[0]; }
    float FlexibleWidth() const override { return totalFlexible_[0]; }
    float MinHeight() const override { return totalMin_[1]; }
    float PreferredHeight() const override { return totalPreferred_[1]; }
    float FlexibleHeight() const override { return totalFlexible_[1]; }

    void Awake() override;
    void OnEnable() override { SetLayoutDirty(*this); }
    void OnDisable() override { SetLayoutDirty(*this); }

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    RectTransform& Rect() const;
    std::vector<RectTransform*> Children() const;  // the ones taking part, in sibling order
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float MinSizeOf(int axis) const { return totalMin_[axis]; }
    float PreferredSizeOf(int axis) const { return totalPreferred_[axis]; }
    float FlexibleSizeOf(int axis) const { return totalFlexible_[axis]; }
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    // Puts the child's top-left corner at `pos` from the group's top-left (down for axis 1) and, when
    // size >= 0, sets its size along the axis.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1.f);

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;

private:
    glm::vec2 totalMin_{0.f};
    glm::vec2 totalPreferred_{0.f};
    glm::vec2 totalFlexible_{0.f};
};


}  // namespace engine
