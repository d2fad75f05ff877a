#pragma once
// [SECTION] RangedAttack
// The common attack of a ranged unit: a bullet flies to where the enemy stands and the hit lands on
// arrival. Everything is held by handle: a target that died or left the scene in flight takes
// nothing; a live shooter hits its enemy of the moment of arrival (the base attack); a shooter that is
// gone by then still lands the hit it fired on the bullet's target, the way it was struck (the attack
// record carries what the formula needs of the shooter; no hit effect, no energy for the shooter).

#include <glm/vec3.hpp>

#include "battle/combat/AttackInfo.h"

class BulletEmitter;
class HeroBase;

class RangedAttack {
public:
    static constexpr float BULLET_SECONDS = 0.2f;

    // Fires from `from` (world) at the shooter's current enemy, parented to the shooter; nothing when
    // the enemy cannot be hit. On arrival a live shooter runs its base attack (HeroBase::Attack).
    static void Fire(HeroBase& shooter, BulletEmitter& emitter, glm::vec3 from, float scale, const AttackInfo& info);

    // The hit of a shooter that no longer exists, on `target` (which must be hittable).
    static void LandOrphanHit(HeroBase& target, AttackInfo info);
    static bool CanBeHit(const HeroBase* unit);  // exists and is not in Wining, Die or End
};
