#pragma once
// State Wining: OnWining on entry (which moves on to End).

#include "battle/unit/HeroActionBase.h"

class WiningAction : public HeroActionBase {
public:
    using HeroActionBase::HeroActionBase;
    void Enter() override;
};
