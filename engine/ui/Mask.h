#pragma once
// [SECTION] Mask
// Clips the drawing and the pointer hits of the object's children to its rect (as seen on screen,
// axis-aligned). showMaskGraphic false hides the mask's own graphic.

#include "engine/core/Component.h"

namespace engine {

class Mask : public Cloneable<Mask> {
public:
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
