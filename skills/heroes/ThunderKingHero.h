#pragma once
// [SECTION] ThunderKingHero
// Thunder King: its main skill is its Attack with a record of row 0 (a direct hit on its enemy); its
// secondary one (cooling on a performer) hits every enemy within row 1's Range of the unit, each with
// its own record.

#include <glm/geometric.hpp>

#include "engine/core/Ref.h"
#include "skills/units/AnimHeroBase.h"

class ThunderKingHero : public AnimHeroBase {
public:
    void SkillAttack(int index) override;
    void HandleOtherSkill() override;
    void ThunderClap(const Skill& row);

private:
    // The aim record of the last main-skill release, or null.
    const ReleaseSkillParameter* Aim() const { return releaseSkillParameter ? &*releaseSkillParameter : nullptr; }
};
