#pragma once
// [SECTION] Skill object
// One object per cast: the hero class creates it from the casting unit and the skill's row and calls
// Do once with the unit's current aim record (which may be absent). It keeps a copy of its row, so a
// rebuilt sheet cannot pull it away; a skill without a row does nothing. The unit is held by handle:
// a skill that acts later must check it is still there.

#include <optional>

#include "battle/services/ReleaseSkillParameter.h"
#include "battle/unit/HeroBase.h"
#include "data/tables/Skill.h"
#include "engine/core/Ref.h"

namespace HeroSkill {

class SkillBase {
public:
    // The row may be null (not unlocked); both are valid for this call only.
    SkillBase(HeroBase* heroBase, const Skill* skill) : heroBase(heroBase) {
        if (skill != nullptr) this->skill = *skill;
    }
    virtual ~SkillBase() = default;

    virtual void Do(const ReleaseSkillParameter* parameter) = 0;

    engine::Ref<HeroBase> heroBase;
    std::optional<Skill> skill;
};

}  // namespace HeroSkill
