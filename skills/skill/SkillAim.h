#pragma once
// [SECTION] Aim defaults
// Where a skill lands when it is cast without an aim record: the caster's current enemy's position, or
// its own position without one, along its own facing (the same default a unit's own release builds).

#include <glm/vec3.hpp>

#include "battle/services/ReleaseSkillParameter.h"
#include "battle/unit/HeroBase.h"
#include "engine/core/Transform.h"

namespace HeroSkill {

class SkillAim {
public:
    static glm::vec3 Point(const HeroBase& caster, const ReleaseSkillParameter* parameter) {
        if (parameter != nullptr) return parameter->operationPoint;
        if (HeroBase* target = caster.enemy.Get()) return target->GetTransform().Position();
        return caster.GetTransform().Position();
    }
    static glm::vec3 Direction(const HeroBase& caster, const ReleaseSkillParameter* parameter) {
        return parameter != nullptr ? parameter->operationDirection : caster.GetTransform().Forward();
    }
};

}  // namespace HeroSkill
