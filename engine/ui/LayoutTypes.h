#pragma once
// [SECTION] Layout types
// The interfaces and values the layout system shares (see LayoutRebuilder for how a layout runs).
//   ILayoutElement     what an element tells its layout group: minimum, preferred and flexible sizes
//   ILayoutController  what sets sizes: a group places its children, a fitter sizes its own rect
// Sizes are in the parent's units; a value below 0 means "not given".

namespace engine {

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


}  // namespace engine
