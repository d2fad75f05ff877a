#pragma once
// [SECTION] AlchemyPoison
// The Alchemist's main skill: a poison shell ("VenomLauncherPoint") thrown from the caster's centre to
// the aimed point (without a record: the current enemy, or the caster itself), where it leaves a
// poison field of radius `Range` for `Duration` seconds, given every enemy and a record made at cast.

#include "skills/skill/SkillBase.h"

namespace HeroSkill {

class AlchemyPoison : public SkillBase {
public:
    using SkillBase::SkillBase;
    void Do(const ReleaseSkillParameter* parameter) override;
};

}  // namespace HeroSkill
