#pragma once
// State Die: OnDie on entry (report, End, destruction one second later).

#include "battle/unit/HeroActionBase.h"

class DieAction : public HeroActionBase {
public:
    using HeroActionBase::HeroActionBase;
    void Enter() override;
};
