#pragma once
// [SECTION] Older-model skill components
// Skill components listed on a unit's template (HeroBase::battleSkills). They predate the per-cast
// skill objects and carry no behaviour, but the unit still binds entry i to itself and to its sheet's
// skill row i at set-up. Nothing calls Release or OnGameStart.

#include <cstdint>
#include <optional>

#include "data/tables/Skill.h"
#include "engine/core/Ref.h"
#include "foundation/singleton/BremForDebug.h"

class HeroBase;

namespace Role::HeroSkills {

enum class SkillType : int32_t { Active = 0, Passive = 1 };

class SkillBase : public BremForDebug {
public:
    engine::Ref<HeroBase> heroBase;
    std::optional<Skill> skill;  // a copy of the row
    SkillType skillType = SkillType::Active;

    virtual void Release() = 0;
    // Stores both; Passive unless the row is the main skill (SkillNum 1). The unit is valid for this
    // call only.
    virtual void Setup(HeroBase* unit, const Skill* row) {
        heroBase = unit;
        if (row != nullptr) {
            skill = *row;
        } else {
            skill.reset();
        }
        skillType = row != nullptr && row->SkillNum == 1 ? SkillType::Active : SkillType::Passive;
    }
    virtual void OnGameStart() {}
};

}  // namespace Role::HeroSkills
