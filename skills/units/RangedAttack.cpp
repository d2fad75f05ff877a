/*
 * Turns an attack into a delayed hit: the target is checked at launch, a bullet is sent off, and
 * its arrival callback deals the damage through the shooter.
 */
#include "skills/units/RangedAttack.h"

#include "battle/unit/HeroBase.h"
#include "skills/bullets/BulletEmitter.h"

bool RangedAttack::CanBeHit(const HeroBase* unit) {
    if (unit == nullptr || !unit->IsAlive()) return false;
    const ERoleState state = unit->State();
    return state != ERoleState::Wining && state != ERoleState::Die && state != ERoleState::End;
}

void RangedAttack::Fire(HeroBase& shooter, BulletEmitter& emitter, glm::vec3 from, float scale,
                        const AttackInfo& info) {
    HeroBase* enemy = shooter.enemy.Get();
    if (!CanBeHit(enemy)) return;
    // The callback runs after Fire has returned, so it captures this handle and a copy of info,
    // not the reference parameters. Its qualified HeroBase::Attack skips overrides; a virtual call
    // could fire another bullet.
    const engine::Ref<HeroBase> shooterRef(&shooter);
    emitter.CreateBall(
        from, enemy, &shooter.GetTransform(), BULLET_SECONDS,
        [shooterRef, info] {
            // The bullet flies under its shooter and dies with it; a shooter gone by now lands nothing.
            if (HeroBase* s = shooterRef.Get()) s->HeroBase::Attack(info);
        },
        scale);
}
