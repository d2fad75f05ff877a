/*
 * Copies a measured minimum or preferred size onto the object's own rect, one axis per call.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The axis picks the fit mode, the measurement and the RectAxis alike, so 0 must mean horizontal
// in all three.
void ContentSizeFitter::Fit(int axis) {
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
