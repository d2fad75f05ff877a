#pragma once
// [SECTION] FrostBaronlHero
// Frost Baron: the sword scourge on its main skill, the frost blade on its secondary one (cooling on a
// performer).

#include "engine/core/Ref.h"
#include "skills/units/AnimHeroBase.h"

class FrostBaronlHero : public AnimHeroBase {
public:
    void SkillAttack(int index) override;
    void HandleOtherSkill() override;

private:
    // The aim record of the last main-skill release, or null.
    const ReleaseSkillParameter* Aim() const { return releaseSkillParameter ? &*releaseSkillParameter : nullptr; }
};
