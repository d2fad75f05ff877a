/*
 * Repeats a fixed-reach volley three times with its particles, then recycles itself.
 */
#include "skills/effects/NavyLeaderVolley.h"

#include "engine/core/Transform.h"

void NavyLeaderVolley::Play() {
    AttackEffect::Play();
    GetTransform().SetLocalScale(glm::vec3(20.f));
    StartRoutine(Fire(), "navy_volley");
}

engine::Routine NavyLeaderVolley::Fire() {
    co_await engine::WaitNextFrame{};
    for (int i = 0; i < 3; ++i) {
        // The first volley skips this wait, so they fall at 0, 1 and 2 s and the effect ends at 4
        // s.
        if (i > 0) co_await engine::WaitSeconds{1.f};
        if (engine::ParticleSystem* particles = bomb.Get()) {
            particles->Stop(true);
            particles->Play(true);
        }
        Volley([](float distancePow2) { return distancePow2 < 100.f; });
    }
    co_await engine::WaitSeconds{2.f};
    RecycleEffect();
}
