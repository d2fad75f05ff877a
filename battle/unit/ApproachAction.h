#pragma once
// State Approach: each frame OnApproaching; on leaving OnApproachEnd.

#include "battle/unit/HeroActionBase.h"

class ApproachAction : public HeroActionBase {
public:
    using HeroActionBase::HeroActionBase;
    void Update() override;
    void Exit() override;
};
