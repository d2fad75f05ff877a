#pragma once
// [SECTION] DemonHero
// Demon: the dive on its main skill (its particles at the enemy, its bullet carrying the record); the
// evil spirit's damage reduction set up once.

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "skills/units/ShooterAnimHero.h"

class DemonHero : public ShooterAnimHero {
public:
    void SkillAttack(int index) override;
    void HandleOtherSkill() override;

    engine::Ref<engine::ParticleSystem> skill2Par;
    engine::Ref<engine::ParticleSystem> activeSkillEffect;

private:
    // The aim record of the last main-skill release, or null.
    const ReleaseSkillParameter* Aim() const { return releaseSkillParameter ? &*releaseSkillParameter : nullptr; }
};
