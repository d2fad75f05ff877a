#pragma once
// [SECTION] Seams of the battle HUD
// What the HUD's first-time steps need of the meta game: whether the failure guide (the upgrade
// tutorial after a first-chapter loss) is active. Installed by the composition root; the body here
// answers that it is not.

#include "engine/core/Services.h"

class IHudGuideState {
public:
    static constexpr const char* kSeamName = "skills.HudGuideState";
    virtual ~IHudGuideState() = default;
    virtual bool IsFailureGuideEnable() { return false; }
};
