#pragma once
// [SECTION] OgreHero
// Ogre: the rectangle smash on its main skill (when the row is there); when the secondary skill is
// unlocked it gives the unit a permanent HP buff once and plays `skill2Par` (not for the home screen's
// fighters).

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "skills/units/AnimHeroBase.h"

class OgreHero : public AnimHeroBase {
public:
    void SkillAttack(int index) override;
    void HandleOtherSkill() override;

    engine::Ref<engine::ParticleSystem> skill2Par;
    bool skill2 = false;  // set on templates, not read

private:
    // The aim record of the last main-skill release, or null.
    const ReleaseSkillParameter* Aim() const { return releaseSkillParameter ? &*releaseSkillParameter : nullptr; }
};
