#pragma once
// [SECTION] BigWaveMomentEffect
// The wave of "PoseidonWaves": `wave` is the moving part whose position the wave skill reads. The
// per-frame check a skill puts on this effect belongs to one wave: it is removed when the effect is
// recycled, so a reused wave never runs an old cast's check.

#include "battle/effects/BaseEffect.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class BigWaveMomentEffect : public engine::Cloneable<BigWaveMomentEffect, BaseEffect> {
public:
    engine::Ref<engine::Transform> wave;

    void Recycle() override;
};
