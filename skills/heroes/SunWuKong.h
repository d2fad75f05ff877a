#pragma once
// [SECTION] SunWuKong
// Wukong: havoc on its main skill with a current enemy; the king kong's damage reduction set up once.
// Effect events show the pool effect of their name at the unit, facing as it faces.

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "skills/units/AnimHeroBase.h"

class SunWuKong : public AnimHeroBase {
public:
    void SkillAttack(int index) override;
    void HandleOtherSkill() override;
    void AnimationCallbackEffect(const std::string& effect) override;

    engine::Ref<engine::ParticleSystem> kingKongSkillEffect;

private:
    // The aim record of the last main-skill release, or null.
    const ReleaseSkillParameter* Aim() const { return releaseSkillParameter ? &*releaseSkillParameter : nullptr; }
};
