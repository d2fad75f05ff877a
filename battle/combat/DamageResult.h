#pragma once
// [SECTION] Damage result
// The outcome of one hit: what the defender loses and whether it counts as critical.

struct DamageResult {
    bool isCritical = false;
    float damageValue = 0.f;  // hit points to subtract; never negative out of the formula
};
