#pragma once
// [SECTION] ContentSizeFitter
// Sizes its own rect to its minimum or preferred size (from a layout group or a text on the object),
// per axis.
#include "engine/core/Component.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutTypes.h"

namespace engine {

class ContentSizeFitter : public Cloneable<ContentSizeFitter>, public ILayoutController {
public:
    void OnEnable() override { SetLayoutDirty(*this); }
    void OnDisable() override { SetLayoutDirty(*this); }
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode HorizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode mode) {
        fit_[0] = mode;
        SetLayoutDirty(*this);
    }
    FitMode VerticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode mode) {
        fit_[1] = mode;
        SetLayoutDirty(*this);
    }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool IsSelfController() const override { return true; }

private:
    void Fit(int axis);
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};


}  // namespace engine
