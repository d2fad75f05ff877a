#pragma once
// [SECTION] ElementWind
// The wind of "element_wind": after `time`, one volley on the candidates at distance <= the caster's
// main skill `Range`.

#include "engine/core/Routine.h"
#include "skills/effects/AttackEffect.h"

class ElementWind : public engine::Cloneable<ElementWind, AttackEffect> {
public:
    float time = 0.2f;

    void Play() override;

    private:
    engine::Routine Blow();
};
