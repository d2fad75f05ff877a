#pragma once
// [SECTION] ClockManHero
// Clock Man: the space cage on its main skill, the space exile on its secondary one (cooling on a
// performer).

#include "engine/core/Ref.h"
#include "skills/units/AnimHeroBase.h"

class ClockManHero : public AnimHeroBase {
public:
    void SkillAttack(int index) override;
    void HandleOtherSkill() override;

private:
    // The aim record of the last main-skill release, or null.
    const ReleaseSkillParameter* Aim() const { return releaseSkillParameter ? &*releaseSkillParameter : nullptr; }
};
