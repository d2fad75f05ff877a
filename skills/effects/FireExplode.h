#pragma once
// [SECTION] FireExplode
// The blast of "FireExplode": plays its particles; the skill deals the damage.

#include "battle/effects/BaseEffect.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

class FireExplode : public engine::Cloneable<FireExplode, BaseEffect> {
public:
    engine::Ref<engine::ParticleSystem> particleSystem;

    void Play() override;
};
