#pragma once
// [SECTION] WinterLordHero
// Winter Lord: the shadow ghost on its main skill, the frost shield on its secondary one (cooling on a
// performer), each when its row is there.

#include "engine/core/Ref.h"
#include "skills/units/AnimHeroBase.h"

class WinterLordHero : public AnimHeroBase {
public:
    void SkillAttack(int index) override;
    void HandleOtherSkill() override;

private:
    // The aim record of the last main-skill release, or null.
    const ReleaseSkillParameter* Aim() const { return releaseSkillParameter ? &*releaseSkillParameter : nullptr; }
};
