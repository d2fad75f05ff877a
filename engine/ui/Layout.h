#pragma once
// [SECTION] Layout
// Sizes and places UI children automatically. Each frame (and on ForceRebuildLayoutImmediate) a tree
// is laid out one axis at a time, width first: the inputs (minimum, preferred and flexible size) are
// gathered from the leaves up, then sizes are set from the root down. A layout group places its
// children; a ContentSizeFitter sizes its own rect; LayoutElement overrides what a child reports.
//
// A child takes part when it is active, has a RectTransform and no LayoutElement that ignores layout.
// Sizes are in the parent's units; a value below 0 means "not given".

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

// What an element tells its layout group.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return 0.f; }
    virtual float PreferredWidth() const { return 0.f; }
    virtual float FlexibleWidth() const { return -1.f; }
    virtual float MinHeight() const { return 0.f; }
    virtual float PreferredHeight() const { return 0.f; }
    virtual float FlexibleHeight() const { return -1.f; }
    virtual int LayoutPriority() const { return 0; }
};

// Sets sizes: a group places children (SetLayout*), a fitter sizes its own rect. Fitters on an object
// run before its groups.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool IsSelfController() const { return false; }
};

class LayoutUtility {
public:
    // The element's value for an axis: the highest-priority components that give one (>= 0), the
    // largest among them. Preferred is never below min.
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
};

class LayoutRebuilder {
public:
    // Lays out the tree under `root` now (both axes).
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

// [SECTION] LayoutElement
class LayoutElement : public Cloneable<LayoutElement>, public ILayoutElement {
public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool value) { ignoreLayout_ = value; }
    float MinWidth() const override { return minWidth_; }
    void SetMinWidth(float v) { minWidth_ = v; }
    float MinHeight() const override { return minHeight_; }
    void SetMinHeight(float v) { minHeight_ = v; }
    float PreferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v) { preferredWidth_ = v; }
    float PreferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v) { preferredHeight_ = v; }
    float FlexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
    float FlexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v) { flexibleHeight_ = v; }
    int LayoutPriority() const override { return priority_; }
    void SetLayoutPriority(int p) { priority_ = p; }

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1.f, minHeight_ = -1.f;
    float preferredWidth_ = -1.f, preferredHeight_ = -1.f;
    float flexibleWidth_ = -1.f, flexibleHeight_ = -1.f;
    int priority_ = 1;
};

// [SECTION] Layout groups
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

enum class TextAnchor {
    UpperLeft = 0, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    RectOffset Padding() const { return padding_; }
    void SetPadding(RectOffset padding) { padding_ = padding; }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

    float MinWidth() const override { return totalMin_[0]; }
    float PreferredWidth() const override { return totalPreferred_[0]; }
    float FlexibleWidth() const override { return totalFlexible_[0]; }
    float MinHeight() const override { return totalMin_[1]; }
    float PreferredHeight() const override { return totalPreferred_[1]; }
    float FlexibleHeight() const override { return totalFlexible_[1]; }

    void Awake() override;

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

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    bool ChildForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool v) { forceExpand_[0] = v; }
    bool ChildForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool v) { forceExpand_[1] = v; }
    bool ChildControlWidth() const { return controlSize_[0]; }
    void SetChildControlWidth(bool v) { controlSize_[0] = v; }
    bool ChildControlHeight() const { return controlSize_[1]; }
    void SetChildControlHeight(bool v) { controlSize_[1] = v; }
    bool ReverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool v) { reverse_ = v; }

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

class HorizontalLayoutGroup : public Cloneable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, false); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, true); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    glm::vec2 CellSize() const { return cellSize_; }
    void SetCellSize(glm::vec2 size) { cellSize_ = size; }
    glm::vec2 Spacing() const { return spacing_; }
    void SetSpacing(glm::vec2 spacing) { spacing_ = spacing; }
    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { startCorner_ = corner; }
    Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) { startAxis_ = axis; }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { constraint_ = constraint; }
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count) { constraintCount_ = count < 1 ? 1 : count; }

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

// [SECTION] ContentSizeFitter
class ContentSizeFitter : public Cloneable<ContentSizeFitter>, public ILayoutController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode HorizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode mode) { fit_[0] = mode; }
    FitMode VerticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode mode) { fit_[1] = mode; }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool IsSelfController() const override { return true; }

private:
    void Fit(int axis);
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
