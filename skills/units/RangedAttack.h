#pragma once
// [SECTION] RangedAttack
// The common attack of a ranged unit: a bullet flies to where the enemy stands and the hit lands on
// arrival. Everything is held by handle: a target that died or left the scene in flight takes
// nothing; a live shooter hits its enemy of the moment of arrival (the base attack). The bullet flies
// under its shooter, so a shooter destroyed in flight takes its bullet with it and nothing lands.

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

    static bool CanBeHit(const HeroBase* unit);  // exists and is not in Wining, Die or End
};
