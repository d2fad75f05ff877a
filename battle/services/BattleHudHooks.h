#pragma once
// [SECTION] Battle HUD hook of the damage intake
// Every hit a unit takes (idle-scene fighters excepted) is told to the battle HUD (the seam IBattleHud),
// which shows the damage number. Until the HUD is installed nothing is shown.

#include "battle/combat/DamageResult.h"
#include "battle/services/BattleSeams.h"

class HeroBase;

class BattleHudHooks {
public:
    // The unit is valid for the call only.
    static void ReduceHp(HeroBase& unit, const DamageResult& result) {
        engine::Services::Get<IBattleHud>().ReduceHp(unit, result);
    }
};
