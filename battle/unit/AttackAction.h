#pragma once
// State Attacking: OnAttackEnter, then OnAttacking each frame, OnAttackEnd on leaving.

#include "battle/unit/HeroActionBase.h"

class AttackAction : public HeroActionBase {
public:
    using HeroActionBase::HeroActionBase;
    void Enter() override;
    void Update() override;
    void Exit() override;
};
