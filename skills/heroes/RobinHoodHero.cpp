/*
 * Rains arrows on the main skill event and fires a charged shot on the secondary one. The shot
 * attacks at once with a record built from its row, then a one-second timer hides the charge
 * particle.
 */
#include "skills/heroes/RobinHoodHero.h"

#include "battle/anim/HeroAnimBase.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/timer/Timer.h"
#include "skills/bullets/Bullet.h"
#include "skills/skill/WindArrowRain.h"

void RobinHoodHero::SkillAttack(int index) {
    ShooterAnimHero::SkillAttack(index);
    if (!CanAttack()) return;
    if (index == 0) {
        const Skill* row = GetHeroSkillByIndex(0);
        HeroSkill::RobinHood::WindArrowRain(this, row, bullet.Get(), upPos.Get()).Do(Aim());
    } else if (index == 1) {
        const Skill* row = GetHeroSkillByIndex(1);
        if (row == nullptr) return;
        ChargedShot(*row);
    }
}

void RobinHoodHero::HandleOtherSkill() {
    ShooterAnimHero::HandleOtherSkill();
    CreateSkillPerformerBySkillId(2);
}

void RobinHoodHero::ChargedShot(const Skill& row) {
    Attack(GetSkillAttackInfo(row, false));
    // A Ref rather than a raw `this`, since the hero may be gone when the timer fires; the
    // callback looks everything up again and quits if the hero or its wrapper is missing.
    const engine::Ref<RobinHoodHero> self(this);
    Timer::Schedule(1.f, [self] {
        RobinHoodHero* unit = self.Get();
        HeroAnimBase* wrapper = unit != nullptr ? unit->anim.Get() : nullptr;
        if (wrapper == nullptr) return;
        if (engine::ParticleSystem* particles = wrapper->GetSkillParSysByKey(CHARGE_PARTICLE_KEY).par.Get()) {
            particles->GetSceneObject()->SetActive(false);
        }
    }, this);
}
