#pragma once
// State Moving: OnStartMove, then OnMoving each frame, OnMovedEnd on leaving.

#include "battle/unit/HeroActionBase.h"

class MoveAction : public HeroActionBase {
public:
    using HeroActionBase::HeroActionBase;
    void Enter() override;
    void Update() override;
    void Exit() override;
};
