/*
 * Computes a hit in stages: pick the attacker's values, draw the critical roll, work out raw
 * damage from attack and defence, then let the buff hook have the last word. Rounding goes through
 * RoundToInt, which keeps exact halves from drifting upwards.
 */
#include "battle/combat/CombatFormula.h"

#include <climits>
#include <cmath>

#include "battle/unit/BattleHero.h"
#include "battle/unit/HeroBase.h"
#include "data/tables/Skill.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "battle/services/HandleBuffHelper.h"

float CombatFormula::CalculateSkillAtk(const Skill& skill, const BattleHero& battleHero) {
    // Skill damage is a percentage: 150 with an Atk of 200 gives 300.
    return battleHero.Atk * (skill.Damage / 100.f);
}

int CombatFormula::CalculateRatioAddition(float source, float ratio) { return RoundToInt(ratio / 100.f * source); }

int CombatFormula::RoundToInt(float value) {
    if (std::isnan(value)) return 0;
    // INT_MAX as a float rounds up to 2^31, so the test must be >=; a value equal to it would
    // overflow the final cast.
    if (value >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<float>(INT_MIN)) return INT_MIN;
    const double v = value;  // exact: every float fits a double
    const double below = std::floor(v);
    const double fraction = v - below;
    double rounded = below;
    if (fraction > 0.5) {
        rounded = below + 1.0;
    } else if (fraction == 0.5) {
        // For -2.5 the floor is -3, which is odd, so the result is -2; for 2.5 the floor 2 is even
        // and stays.
        rounded = std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
    }
    return static_cast<int>(rounded);
}

DamageResult CombatFormula::CalculateDamageValue(float atk, float critRating, float damageMultiplier,
                                                 float defenderDef, float defenderDefMultiplier, float critRoll) {
    DamageResult result;
    // The comparison is strict, so a rating of 0 never gives a critical hit, even on a roll of 0.
    result.isCritical = critRoll < critRating;
    const float denominator = defenderDef + atk;
    float v = denominator != 0.f ? atk * atk / denominator : 0.f;
    if (!std::isfinite(v)) v = 0.f;
    result.damageValue = v;
    float scaled = defenderDefMultiplier != 0.f ? v * damageMultiplier / defenderDefMultiplier : 0.f;
    if (!std::isfinite(scaled)) scaled = 0.f;
    // Rounding comes before doubling, so a critical hit is exactly twice the normal one. Attack
    // 100 against defence 100 gives 50; a damage factor of 1.2 and defence multiplier of 1 make it
    // 60, or 120 when critical.
    const float a = static_cast<float>(RoundToInt(scaled));
    const float value = result.isCritical ? a + a : a;
    result.damageValue = value > 0.f ? value : 0.f;
    return result;
}

DamageResult CombatFormula::GetFinalDamageResult(const AttackInfo& attackInfo) {
    const HeroBase* defender = attackInfo.defender.Get();
    if (defender == nullptr || defender->battleHero == nullptr) {
        LOG_WARN("GetFinalDamageResult: the defender is gone; no damage");
        return DamageResult{};
    }
    float critRating = attackInfo.attackerCritRating;
    float damageMultiplier = attackInfo.attackerDamageMultiplier;
    if (const HeroBase* attacker = attackInfo.attacker.Get(); attacker != nullptr && attacker->battleHero) {
        critRating = attacker->battleHero->CritRating;
        damageMultiplier = attacker->battleHero->DamageMultiplier;
    }
    // The attacker's stream (the idle scene's fighters draw from the presentation stream).
    const HeroBase* attacker = attackInfo.attacker.Get();
    // The roll is drawn even when the rating is 0, so each hit that reaches this point takes one
    // draw from the stream whatever the sheets say.
    const float roll = (attacker != nullptr ? attacker->Dice() : defender->Dice()).RangeF(0.f, 100.f);
    const BattleHero& sheet = *defender->battleHero;
    const DamageResult raw =
        CalculateDamageValue(attackInfo.atk, critRating, damageMultiplier, sheet.Def, sheet.DefMultiplier, roll);
    return HandleBuffHelper::HandleBuff(attackInfo, raw);
}
