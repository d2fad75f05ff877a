/*
 * Has the caster hit a single enemy after a fixed delay.
 */
#include "skills/effects/NecromancerSkill1.h"

#include "battle/unit/HeroBase.h"

void NecromancerSkill1::Play() {
    AttackEffect::Play();
    StartRoutine(Curse(), "necromancer_curse");
}

engine::Routine NecromancerSkill1::Curse() {
    co_await engine::WaitSeconds{1.4f};
    // Both are resolved after the wait; if either is gone, no hit follows.
    HeroBase* caster = source.Get();
    HeroBase* target = enemy.Get();
    if (caster != nullptr && target != nullptr) caster->AttackForTarget(target, attackInfo);
}
