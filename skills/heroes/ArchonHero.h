#pragma once
// [SECTION] ArchonHero
// Archon: falling meteors on its main skill, the holy light heal on its secondary one (cooling on a
// performer).

#include "engine/core/Ref.h"
#include "skills/units/ShooterAnimHero.h"

class ArchonHero : public ShooterAnimHero {
public:
    void SkillAttack(int index) override;
    void HandleOtherSkill() override;

private:
    // The aim record of the last main-skill release, or null.
    const ReleaseSkillParameter* Aim() const { return releaseSkillParameter ? &*releaseSkillParameter : nullptr; }
};
