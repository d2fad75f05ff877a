#pragma once
// [SECTION] PoseidonHero
// Poseidon: the big wave on its main skill, the preemptive strike on its secondary one, which it
// releases once as soon as its secondary skill is set up (no performer), if it may release then.

#include "engine/core/Ref.h"
#include "skills/units/AnimHeroBase.h"

class PoseidonHero : public AnimHeroBase {
public:
    void SkillAttack(int index) override;
    void HandleOtherSkill() override;

private:
    // The aim record of the last main-skill release, or null.
    const ReleaseSkillParameter* Aim() const { return releaseSkillParameter ? &*releaseSkillParameter : nullptr; }
};
