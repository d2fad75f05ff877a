#include "skills/units/RangedAttack.h"

#include "battle/combat/CombatFormula.h"
#include "battle/unit/HeroBase.h"
#include "skills/bullets/BulletEmitter.h"

bool RangedAttack::CanBeHit(const HeroBase* unit) {
    if (unit == nullptr || !unit->IsAlive()) return false;
    const ERoleState state = unit->State();
    return state != ERoleState::Wining && state != ERoleState::Die && state != ERoleState::End;
}

void RangedAttack::LandOrphanHit(HeroBase& target, AttackInfo info) {
    info.defender = &target;
    target.Injured(info, CombatFormula::GetFinalDamageResult(info));
}

void RangedAttack::Fire(HeroBase& shooter, BulletEmitter& emitter, glm::vec3 from, float scale,
                        const AttackInfo& info) {
    HeroBase* enemy = shooter.enemy.Get();
    if (!CanBeHit(enemy)) return;
    const engine::Ref<HeroBase> shooterRef(&shooter);
    const engine::Ref<HeroBase> targetRef(enemy);
    emitter.CreateBall(
        from, enemy, &shooter.GetTransform(), BULLET_SECONDS,
        [shooterRef, targetRef, info] {
            if (HeroBase* s = shooterRef.Get()) {
                s->HeroBase::Attack(info);
                return;
            }
            HeroBase* target = targetRef.Get();
            if (CanBeHit(target)) LandOrphanHit(*target, info);
        },
        scale);
}
