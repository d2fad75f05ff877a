#pragma once
// [SECTION] MachinistHero
// Machinist: the laser on its main skill (when the row is there). Setting up the secondary skill
// collects the renderers under its animation wrapper and makes its SelfHealing; every hit taken then
// may add a layer, and the first layer adds `rollEffect` as a second material to every renderer with
// one.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "skills/skill/SelfHealing.h"
#include "skills/units/ShooterAnimHero.h"

class MachinistHero : public ShooterAnimHero {
public:
    void SkillAttack(int index) override;
    void HandleOtherSkill() override;
    void OnInjuredHandleOther(const DamageResult& result) override;
    // The look of a new layer: each live renderer with exactly one material gets `rollEffect` after it.
    void SelfHealing();

    std::shared_ptr<engine::Material> rollEffect;
    std::vector<engine::Ref<engine::Renderer>> renders;  // filled when the secondary skill is set up
    engine::Ref<engine::ParticleSystem> addDefensePar;
    std::unique_ptr<HeroSkill::Machinist::SelfHealing> selfHealing;

private:
    void CollectRenders();
    // The aim record of the last main-skill release, or null.
    const ReleaseSkillParameter* Aim() const { return releaseSkillParameter ? &*releaseSkillParameter : nullptr; }
};
