#pragma once
// State Loser: OnLoser on entry (which moves on to End).

#include "battle/unit/HeroActionBase.h"

class LoseAction : public HeroActionBase {
public:
    using HeroActionBase::HeroActionBase;
    void Enter() override;
};
