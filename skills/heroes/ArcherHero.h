#pragma once
// [SECTION] ArcherHero
// Archer: the charged arrow on its main skill; its battle-hardened attack buff set up once.

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "skills/units/ShooterAnimHero.h"

class ArcherHero : public ShooterAnimHero {
public:
    void SkillAttack(int index) override;
    void HandleOtherSkill() override;

    engine::Ref<engine::ParticleSystem> skill2Par;

private:
    // The aim record of the last main-skill release, or null.
    const ReleaseSkillParameter* Aim() const { return releaseSkillParameter ? &*releaseSkillParameter : nullptr; }
};
