#pragma once
// [SECTION] FrostBaronSwordEffect
// The swords of "FrostBaronSword": after `time`, one volley on the candidates whose squared distance is
// at most the caster's main skill `Range` squared.

#include "engine/core/Routine.h"
#include "skills/effects/AttackEffect.h"

class FrostBaronSwordEffect : public engine::Cloneable<FrostBaronSwordEffect, AttackEffect> {
public:
    float time = 0.2f;

    void Play() override;

    private:
    engine::Routine Strike();
};
