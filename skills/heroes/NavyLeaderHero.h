#pragma once
// [SECTION] NavyLeaderHero
// Navy Leader: the volley on its main skill and the gunfire negotiation on its secondary one (cooling
// on a performer), each only with a current enemy.

#include "engine/core/Ref.h"
#include "skills/units/AnimHeroBase.h"

class NavyLeaderHero : public AnimHeroBase {
public:
    void SkillAttack(int index) override;
    void HandleOtherSkill() override;

private:
    // The aim record of the last main-skill release, or null.
    const ReleaseSkillParameter* Aim() const { return releaseSkillParameter ? &*releaseSkillParameter : nullptr; }
};
