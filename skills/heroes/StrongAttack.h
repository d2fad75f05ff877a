#pragma once
// [SECTION] Strong common attack
// The main skill of the strong creatures (Infantry, LittleDemon, MeteorGolem, UndeadSoldier, YaSha,
// SoulHunter): a common attack record (the unit's attack, energy on hit) with its attack value scaled,
// struck on the current enemy. No skill object and no skill row.

#include "battle/unit/HeroBase.h"

class StrongAttack {
public:
    static void Hit(HeroBase& unit, float factor) {
        HeroBase* target = unit.enemy.Get();
        if (target == nullptr) return;
        AttackInfo info = unit.GetCommonAttackInfo();
        info.atk *= factor;
        unit.AttackForTarget(target, info);
    }
};
