/*
 * Plays the optional particles at the enemy's position, then attacks through the caster.
 */
#include "skills/skill/DemonDive.h"

#include "engine/core/Transform.h"

namespace HeroSkill::Demon {

void DemonDive::Do(const ReleaseSkillParameter* /*parameter*/) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    HeroBase* target = caster->enemy.Get();
    // Checked before the particles, so a cast without an enemy shows nothing.
    if (target == nullptr) return;
    // Missing particles skip the visual alone; the attack below still goes out.
    if (engine::ParticleSystem* particles = activeSkillEffect.Get()) {
        particles->GetTransform().SetPosition(target->GetTransform().Position());
        particles->Play(true);
    }
    caster->Attack(caster->GetSkillAttackInfo(*skill, false));
}

}  // namespace HeroSkill::Demon
