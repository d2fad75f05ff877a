#pragma once
// [SECTION] AlchemistHero
// Alchemist: the poison flask on its main skill (when the row is there); its body's debuff reduction
// set up once (when unlocked).

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "skills/units/AnimHeroBase.h"

class AlchemistHero : public AnimHeroBase {
public:
    void SkillAttack(int index) override;
    void HandleOtherSkill() override;

    engine::Ref<engine::ParticleSystem> alchemyBodyEffect;

private:
    // The aim record of the last main-skill release, or null.
    const ReleaseSkillParameter* Aim() const { return releaseSkillParameter ? &*releaseSkillParameter : nullptr; }
};
