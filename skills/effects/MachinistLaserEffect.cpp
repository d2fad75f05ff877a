/*
 * Fires a straight beam shortly after being told to. AttackTarget stores the cast and starts Fire,
 * which picks the units through FindTarget and has the caster attack them one by one. Candidates
 * are gathered at the call, but their positions are tested only after the wait.
 */
#include "skills/effects/MachinistLaserEffect.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "battle/unit/HeroBase.h"
#include "data/tables/Skill.h"
#include "engine/core/Transform.h"

void MachinistLaserEffect::AttackTarget(HeroBase* source, const ReleaseSkillParameter* aim, const Skill& row,
                                        const AttackInfo& info) {
    Source = source;
    attackInfo = info;
    // Cleared first, so a cast without an aim does not reuse the previous one.
    parameter.reset();
    if (aim != nullptr) parameter = *aim;
    if (source == nullptr) return;
    StartRoutine(Fire(source->GetAllEnemy(), row.Range, 2.f * row.Radius), "laser");
}

HeroList MachinistLaserEffect::FindTarget(const HeroList& candidates, glm::vec3 origin, glm::vec3 direction,
                                          float length, float width) {
    HeroList found;
    for (const engine::Ref<HeroBase>& ref : candidates) {
        HeroBase* unit = ref.Get();
        if (unit == nullptr) continue;
        const glm::vec3 v = unit->GetTransform().Position() - origin;
        // This is the part of v along the beam, which holds only for a direction of unit length.
        // For v = (3, 4, 0) and direction x, along is 3 and distance is sqrt(25 - 9) = 4; a unit
        // of radius 1 is then hit from width 3 up.
        const glm::vec3 p = glm::dot(v, direction) * direction;
        const float along = glm::length(p);
        if (along > length) continue;
        // Rounding can make |v|^2 - |p|^2 slightly negative for a unit on the line.
        const float distance = std::sqrt(std::max(0.f, glm::dot(v, v) - along * along));
        if (distance - unit->Radius() <= width) found.push_back(ref);
    }
    return found;
}

engine::Routine MachinistLaserEffect::Fire(HeroList candidates, float length, float width) {
    co_await engine::WaitSeconds{0.1f};
    HeroBase* caster = Source.Get();
    if (caster == nullptr) co_return;
    const glm::vec3 direction = parameter ? parameter->operationDirection : caster->GetTransform().Forward();
    Target = FindTarget(candidates, caster->GetTransform().Position(), direction, length, width);
    for (const engine::Ref<HeroBase>& ref : Target) {
        // An earlier hit may have removed the caster, so it is resolved for each target.
        caster = Source.Get();
        if (caster == nullptr) co_return;
        attackInfo.isAddEnergy = false;
        if (HeroBase* unit = ref.Get()) caster->AttackForTarget(unit, attackInfo);
    }
}
