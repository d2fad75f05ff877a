#pragma once
// State FindTarget: OnStartFindTarget, then OnFindTarget each frame, OnFindTargetEnd on leaving.

#include "battle/unit/HeroActionBase.h"

class FindTargetAction : public HeroActionBase {
public:
    using HeroActionBase::HeroActionBase;
    void Enter() override;
    void Update() override;
    void Exit() override;
};
