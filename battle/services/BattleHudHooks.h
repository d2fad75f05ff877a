#pragma once
// [SECTION] Battle HUD hook of the damage intake
// Every hit a unit takes (idle-scene fighters excepted) is told to the battle HUD, which shows the
// damage number. Until the HUD installs its handler nothing is shown.

#include <functional>
#include <utility>

#include "battle/combat/DamageResult.h"

class HeroBase;

class BattleHudHooks {
public:
    // The unit is valid for the call only.
    using ReduceHpHandler = std::function<void(HeroBase& unit, const DamageResult& result)>;

    static void ReduceHp(HeroBase& unit, const DamageResult& result) {
        if (Handler()) Handler()(unit, result);
    }
    // An empty handler removes it.
    static void SetReduceHpHandler(ReduceHpHandler handler) { Handler() = std::move(handler); }

private:
    static ReduceHpHandler& Handler() {
        static ReduceHpHandler handler;
        return handler;
    }
};
