#pragma once
// [SECTION] NecromancerHero
// Necromancer: the ode to death on its main skill and the death harvest on its secondary one (cooling
// on a performer), each only with a current enemy.

#include "engine/core/Ref.h"
#include "skills/units/ShooterAnimHero.h"

class NecromancerHero : public ShooterAnimHero {
public:
    void SkillAttack(int index) override;
    void HandleOtherSkill() override;

private:
    // The aim record of the last main-skill release, or null.
    const ReleaseSkillParameter* Aim() const { return releaseSkillParameter ? &*releaseSkillParameter : nullptr; }
};
