/*
 * Strikes once around the effect, reading the range only after the wait.
 */
#include "skills/effects/FrostBaronSwordEffect.h"

#include <cmath>

#include "data/tables/Skill.h"

void FrostBaronSwordEffect::Play() {
    AttackEffect::Play();
    StartRoutine(Strike(), "FrostBaronSword");
}

engine::Routine FrostBaronSwordEffect::Strike() {
    co_await engine::WaitSeconds{time};
    const Skill* row = MainSkill();
    if (row == nullptr) co_return;
    const float range = row->Range;
    // Comparing squares avoids a root: range 3 admits squared distances up to 9.
    Volley([range](float distancePow2) { return distancePow2 <= range * range; });
}
