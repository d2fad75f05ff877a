#pragma once
// [SECTION] IronGuideHero
// Shelob: win-a-blow on its main skill, copper wall, iron wall (no aim) on its secondary one (cooling
// on a performer, set up without the base).

#include "engine/core/Ref.h"
#include "skills/units/AnimHeroBase.h"

class IronGuideHero : public AnimHeroBase {
public:
    void SkillAttack(int index) override;
    void HandleOtherSkill() override;

private:
    // The aim record of the last main-skill release, or null.
    const ReleaseSkillParameter* Aim() const { return releaseSkillParameter ? &*releaseSkillParameter : nullptr; }
};
