#pragma once
// [SECTION] VenomEffect
// The poison pool of "VenomEffect": a tick at once and then every 1 s hits the candidates whose squared
// distance is at most `size` squared; after `time` seconds it ends itself.

#include "engine/core/Routine.h"
#include "skills/effects/AttackEffect.h"

class VenomEffect : public engine::Cloneable<VenomEffect, AttackEffect> {
public:
    float size = 0.f;
    float time = 0.f;

    using AttackEffect::Play;
    void Play(float size, float time);

    private:
    engine::Routine Ticks();
    engine::Routine Expire();
};
