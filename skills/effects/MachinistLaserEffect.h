#pragma once
// [SECTION] MachinistLaserEffect
// The laser of "MachinistLaserEffect": AttackTarget stores the caster, the record and the aim, and 0.1 s
// later hits (without energy) every existing enemy of the caster within the laser: along the aim
// direction (or the caster's forward) no farther than the skill's `Range` either way, and no more than
// 2 x `Radius` from the line, less the unit's radius.

#include <optional>

#include <glm/vec3.hpp>

#include "battle/combat/AttackInfo.h"
#include "battle/effects/BaseEffect.h"
#include "battle/services/ReleaseSkillParameter.h"
#include "battle/unit/BattleTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class HeroBase;
struct Skill;

class MachinistLaserEffect : public engine::Cloneable<MachinistLaserEffect, BaseEffect> {
public:
    engine::Ref<HeroBase> Source;
    HeroList Target;
    AttackInfo attackInfo;
    std::optional<ReleaseSkillParameter> parameter;

    void AttackTarget(HeroBase* source, const ReleaseSkillParameter* parameter, const Skill& skill,
                      const AttackInfo& attackInfo);

    // The units of `candidates` inside the laser from `origin` along `direction` (unit length).
    static HeroList FindTarget(const HeroList& candidates, glm::vec3 origin, glm::vec3 direction, float length,
                               float width);

    private:
    engine::Routine Fire(HeroList candidates, float length, float width);
};
