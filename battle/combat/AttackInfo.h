#pragma once
// [SECTION] Attack record
// One hit, made by the attacker and carried to the defender (directly, or later by a projectile or a
// delayed skill). Units are held by handle: either may be gone by the time the hit lands. What the
// formula and the damage intake need of the attacker is recorded when the record is made, so a hit whose
// attacker has died is still applied the way it was struck (its kind decides the defender's energy,
// its critical chance and damage factor the damage); a hit whose defender is gone does nothing.

#include "battle/unit/BattleTypes.h"
#include "engine/core/Ref.h"

class HeroBase;

enum class AttackType : int32_t {
    Common = 0,  // a normal attack
    Skill = 1,   // a skill hit
};

struct AttackInfo {
    engine::Ref<HeroBase> attacker;
    engine::Ref<HeroBase> defender;  // filled in when the hit is delivered
    bool isAddEnergy = false;        // delivering the hit gives the attacker energy
    float atk = 0.f;                 // attack value of this hit
    AttackType attackType = AttackType::Common;

    // Recorded from the attacker when the record is made (HeroBase::GetCommonAttackInfo and friends).
    BattleHeroType attackerType = BattleHeroType::Hero;
    BattleHeroCamp attackerCamp = BattleHeroCamp::Self;
    float attackerCritRating = 0.f;
    float attackerDamageMultiplier = 1.f;
};
