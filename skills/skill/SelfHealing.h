#pragma once
// [SECTION] SelfHealing
// The Machinist's passive secondary skill, kept by its hero class for the battle: Do does nothing;
// Overlay, run after every hit the unit takes, adds one layer (a permanent DefRatioBuff of the row's
// BuffDef, and its particles played) while fewer layers are on than whole 30 % steps of HP lost. One
// layer per hit at most, so three at most in a battle. A unit at max HP 0 gets none.

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "skills/skill/SkillBase.h"

namespace HeroSkill::Machinist {

class SelfHealing : public SkillBase {
public:
    SelfHealing(HeroBase* heroBase, const Skill* skill, engine::ParticleSystem* addDefensePar)
        : SkillBase(heroBase, skill), addDefensePar(addDefensePar) {}
    void Do(const ReleaseSkillParameter* /*parameter*/) override {}
    // True when a layer was added (the hero class then adds its roll material).
    bool Overlay();

    float stepPer = 0.3f;
    int effectLayer = 0;
    engine::Ref<engine::ParticleSystem> addDefensePar;
};

}  // namespace HeroSkill::Machinist
