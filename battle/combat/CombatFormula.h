#pragma once
// [SECTION] Damage formula
// Turns an attack into damage: raw damage from the attack value and the two sheets, the critical roll
// (battle random stream), then the buff hook (HandleBuffHelper::HandleBuff), which may rewrite it.
// Single-precision arithmetic throughout, in the order written below; every degenerate quotient (0/0,
// a zero defence multiplier, an overflow) gives 0 damage, never NaN or infinity.

#include "battle/combat/AttackInfo.h"
#include "battle/combat/DamageResult.h"

class BattleHero;
struct Skill;

class CombatFormula {
public:
    // battleHero.Atk x (skill.Damage / 100).
    static float CalculateSkillAtk(const Skill& skill, const BattleHero& battleHero);
    // RoundToInt(ratio / 100 x source).
    static int CalculateRatioAddition(float source, float ratio);
    // Nearest integer, exact halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). NaN gives 0;
    // values beyond the int range saturate.
    static int RoundToInt(float value);
    static float CalculateCriticalDamage(float damage) { return damage + damage; }

    // The raw damage of `atk` against `defender`, with the attacker's critical chance (percent) and damage
    // factor. `critRoll` is a draw from [0, 100]: critical when below critRating.
    static DamageResult CalculateDamageValue(float atk, float critRating, float damageMultiplier, float defenderDef,
                                             float defenderDefMultiplier, float critRoll);

    // The full hit: raw damage (critical roll from the attacker's stream, HeroBase::Dice, else the
    // defender's) through the buff hook. The
    // attacker's live sheet is used while the attacker exists, the values recorded in the record when it
    // is gone. No defender (missing or gone): logged, 0 damage.
    static DamageResult GetFinalDamageResult(const AttackInfo& attackInfo);
};
