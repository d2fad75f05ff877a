#pragma once
// [SECTION] Magic_Thunderbolt
// A thunderbolt: local scale 20 at play, then after `time` one volley on the candidates closer than 20
// (squared distance below 400). It needs no main skill row.

#include "engine/core/Routine.h"
#include "skills/effects/AttackEffect.h"

class Magic_Thunderbolt : public engine::Cloneable<Magic_Thunderbolt, AttackEffect> {
public:
    float time = 0.2f;

    void Play() override;

    private:
    engine::Routine Strike();
};
