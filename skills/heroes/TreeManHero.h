#pragma once
// [SECTION] TreeManHero
// Treeman: the heal of its side on its main skill and the regeneration on its secondary one, each when
// its row is there. No release of its own for the secondary skill.

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "skills/units/AnimHeroBase.h"

class TreeManHero : public AnimHeroBase {
public:
    void SkillAttack(int index) override;
    void AnimationCallbackEffect(const std::string& effect) override;

    engine::Ref<engine::ParticleSystem> skillFx1;
    engine::Ref<engine::ParticleSystem> skillFx2;

private:
    // The aim record of the last main-skill release, or null.
    const ReleaseSkillParameter* Aim() const { return releaseSkillParameter ? &*releaseSkillParameter : nullptr; }
};
