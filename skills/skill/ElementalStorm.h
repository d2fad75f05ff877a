#pragma once
// [SECTION] ElementalStorm
// ElementMessenger's main skill: a wind ("element_wind") at the aimed point, given every enemy and a
// skill record made at cast time.

#include "skills/skill/SkillBase.h"

namespace HeroSkill::ElementMessenger {

class ElementalStorm : public SkillBase {
public:
    using SkillBase::SkillBase;
    void Do(const ReleaseSkillParameter* parameter) override;
};

}  // namespace HeroSkill::ElementMessenger
