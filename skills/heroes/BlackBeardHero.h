#pragma once
// [SECTION] BlackBeardHero
// Black Beard: the queen's revenge on its main skill when it has an enemy; Terrorize is made when the
// secondary skill is set up and cast at the end of that frame with the aim record of then.

#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "skills/units/AnimHeroBase.h"

class BlackBeardHero : public AnimHeroBase {
public:
    void SkillAttack(int index) override;
    void HandleOtherSkill() override;

private:
    // The aim record of the last main-skill release, or null.
    const ReleaseSkillParameter* Aim() const { return releaseSkillParameter ? &*releaseSkillParameter : nullptr; }
};
