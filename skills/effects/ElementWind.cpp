/*
 * Lands one delayed volley within the caster's skill range.
 */
#include "skills/effects/ElementWind.h"

#include <cmath>

#include "data/tables/Skill.h"

void ElementWind::Play() {
    AttackEffect::Play();
    StartRoutine(Blow(), "element_wind");
}

engine::Routine ElementWind::Blow() {
    co_await engine::WaitSeconds{time};
    const Skill* row = MainSkill();
    if (row == nullptr) co_return;
    const float range = row->Range;
    // The root restores the plain distance: with range 5, a squared distance of 25 still hits.
    Volley([range](float distancePow2) { return std::sqrt(distancePow2) <= range; });
}
