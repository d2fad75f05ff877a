#pragma once
// [SECTION] PowerOfNineCows
// OxKing's passive secondary skill: a permanent DefRatioBuff of the row's BuffDef on every unit of the
// player's side, whichever side casts it.

#include "skills/skill/SkillBase.h"

namespace HeroSkill::OxKing {

class PowerOfNineCows : public SkillBase {
public:
    using SkillBase::SkillBase;
    void Do(const ReleaseSkillParameter* parameter) override;
};

}  // namespace HeroSkill::OxKing
