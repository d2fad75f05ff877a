#pragma once
// [SECTION] RobinHoodHero
// Robin Hood: the wind arrow rain on its main skill (its bullet up to `upPos`); its secondary skill
// (cooling on a performer, when the row is there) is its common ranged shot carrying a record of row
// 1, and 1 s later the wrapper's "xuli" charge particle is hidden.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "skills/units/ShooterAnimHero.h"

class RobinHoodHero : public ShooterAnimHero {
public:
    void SkillAttack(int index) override;
    void HandleOtherSkill() override;
    static constexpr const char* CHARGE_PARTICLE_KEY = "xuli";
    void ChargedShot(const Skill& row);

    engine::Ref<engine::Transform> upPos;  // above the hero

private:
    // The aim record of the last main-skill release, or null.
    const ReleaseSkillParameter* Aim() const { return releaseSkillParameter ? &*releaseSkillParameter : nullptr; }
};
