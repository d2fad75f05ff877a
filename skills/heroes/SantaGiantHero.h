#pragma once
// [SECTION] SantaGiantHero
// Santa Giant: the effect event "SkillFx1" makes the LandSlideSkill it keeps and shows its copy of
// `skillFx1`; the main skill's event casts the kept one (nothing before the first "SkillFx1"). The
// secondary skill's event gives the gift to its side. No release of its own for the secondary skill.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "skills/skill/LandSlideSkill.h"
#include "skills/units/AnimHeroBase.h"

class SantaGiantHero : public AnimHeroBase {
public:
    void SkillAttack(int index) override;
    static constexpr const char* FX_EVENT = "SkillFx1";
    void AnimationCallbackEffect(const std::string& effect) override;

    engine::Ref<engine::SceneObject> skillFx1;  // template of the landslide
    engine::Ref<engine::ParticleSystem> skill2Par;
    std::shared_ptr<HeroSkill::SantaGiant::LandSlideSkill> landSlideSkill;  // made by the effect event

private:
    // The aim record of the last main-skill release, or null.
    const ReleaseSkillParameter* Aim() const { return releaseSkillParameter ? &*releaseSkillParameter : nullptr; }
};
