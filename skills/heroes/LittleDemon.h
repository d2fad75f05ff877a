#pragma once
// [SECTION] LittleDemon
// LittleDemon: its main skill is a common hit on the current enemy at 1.5 x its attack (energy granted
// as for a common hit); no skill object or row.

#include "engine/core/Ref.h"
#include "skills/units/AnimHeroBase.h"

class LittleDemon : public AnimHeroBase {
public:
    void SkillAttack(int index) override;

private:
    // The aim record of the last main-skill release, or null.
    const ReleaseSkillParameter* Aim() const { return releaseSkillParameter ? &*releaseSkillParameter : nullptr; }
};
