#pragma once
// [SECTION] ClockManTimeExplode
// The time bomb of "ClockManSkill1": one frame after play every existing candidate is held still; `Time`
// seconds later the `bomb` plays and each candidate still there is hit and released. A bomb recycled
// before that releases the units it holds, so none stays frozen for good.

#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "skills/effects/AttackEffect.h"

class ClockManTimeExplode : public engine::Cloneable<ClockManTimeExplode, AttackEffect> {
public:
    engine::Ref<engine::ParticleSystem> bomb;

    float Time() const { return time; }
    void SetTime(float value) { time = value; }

    void Play() override;
    void Recycle() override;

    private:
    engine::Routine Tick();
    void ReleaseHeld();

    float time = 0.f;
    HeroList held;  // the units held still and not yet released
};
