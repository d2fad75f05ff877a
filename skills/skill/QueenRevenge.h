#pragma once
// [SECTION] QueenRevenge
// BlackBeard's main skill: a permanent HasteBuff of the row's BuffHaste on every unit of the player's
// side (heroes and soldiers), whichever side casts it.

#include "skills/skill/SkillBase.h"

namespace HeroSkill::BlackBeard {

class QueenRevenge : public SkillBase {
public:
    using SkillBase::SkillBase;
    void Do(const ReleaseSkillParameter* parameter) override;
};

}  // namespace HeroSkill::BlackBeard
