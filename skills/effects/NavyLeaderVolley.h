#pragma once
// [SECTION] NavyLeaderVolley
// A volley of shells: local scale 20 at play; one frame later three volleys 1 s apart on the
// candidates closer than 10, the `bomb` particles replayed at each; it ends itself 2 s after the third.

#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "skills/effects/AttackEffect.h"

class NavyLeaderVolley : public engine::Cloneable<NavyLeaderVolley, AttackEffect> {
public:
    engine::Ref<engine::ParticleSystem> bomb;

    void Play() override;

    private:
    engine::Routine Fire();
};
