#pragma once
// [SECTION] AdjustSafeArea
#include "engine/core/Component.h"

namespace Ostrel {

// Keeps a panel inside the screen's safe area: at creation its vertical anchors follow the safe
// area's bottom and top (the full width stays); nothing on a full-screen safe area.
class AdjustSafeArea : public engine::Cloneable<AdjustSafeArea> {
public:
    void Awake() override;
};

}  // namespace Ostrel
