#pragma once
// [SECTION] The skill bar's services
// The soldier groups' skill objects (BurningFlame for soldier hero 11, OdeToDeath for 12) and the
// cells' skill icons from the hero sprite registry, for the battle layer's seams.

#include "battle/skillbar/SkillBarSeams.h"

class GroupSkillCaster final : public IGroupSkillCaster {
public:
    bool Cast(const std::string& skillType, HeroBase& caster, const Skill& row,
              const ReleaseSkillParameter* parameter) override;
};

class HeroSkillIconSource final : public ISkillIconSource {
public:
    std::shared_ptr<const SharedSprite> GetSkillIcon(int heroId, const Skill& row) override;
};
