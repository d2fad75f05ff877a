#pragma once
// [SECTION] FrostShield
// WinterLord's secondary skill: two random units of the caster's own list (fewer when it is shorter)
// each get a thrown shield ("FrostShieldLauncherPoint" from the caster's centre). The pick shuffles a
// copy on the battle stream; the side's live list keeps its order.

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "skills/skill/SkillBase.h"

namespace HeroSkill::Poseidon {

class FrostShield : public SkillBase {
public:
    using SkillBase::SkillBase;
    void Do(const ReleaseSkillParameter* parameter) override;
};

}  // namespace HeroSkill::Poseidon
