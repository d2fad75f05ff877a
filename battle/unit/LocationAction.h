#pragma once
// State LocationIng: OnLocation on entry, then OnLocationIng each frame.

#include "battle/unit/HeroActionBase.h"

class LocationAction : public HeroActionBase {
public:
    using HeroActionBase::HeroActionBase;
    void Enter() override;
    void Update() override;
};
