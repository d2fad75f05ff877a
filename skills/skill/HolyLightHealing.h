#pragma once
// [SECTION] HolyLightHealing
// Archon's secondary skill: the own-list unit with the lowest HP ratio strictly below 1 (the earlier on
// a tie; units at max HP 0 skipped) gets one use of RecoveryHpBuff(RoundToInt(attack x BuffRecovery /
// 100)). Nobody is healed when every ally is at full HP.

#include "skills/skill/SkillBase.h"

namespace HeroSkill::Archon {

class HolyLightHealing : public SkillBase {
public:
    using SkillBase::SkillBase;
    void Do(const ReleaseSkillParameter* parameter) override;
};

}  // namespace HeroSkill::Archon
