#pragma once
// [SECTION] ElementalShield
// ElementMessenger's secondary skill: the own-list unit with the lowest HP ratio (the first of equal
// ones; full-HP units may be chosen; units at max HP 0 skipped) gets a ShieldBuff of RoundToInt(attack x
// BuffHp / 100) for BuffDuration seconds.

#include "skills/skill/SkillBase.h"

namespace HeroSkill::ElementMessenger {

class ElementalShield : public SkillBase {
public:
    using SkillBase::SkillBase;
    void Do(const ReleaseSkillParameter* parameter) override;
};

}  // namespace HeroSkill::ElementMessenger
