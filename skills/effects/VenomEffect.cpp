/*
 * Runs two routines side by side: Ticks loops without end until Expire stops it.
 */
#include "skills/effects/VenomEffect.h"

// Setup has to come first, as the opening tick reads the candidates without waiting.
void VenomEffect::Play(float s, float t) {
    size = s;
    time = t;
    AttackEffect::Play();
    StartRoutine(Ticks(), "venom_ticks");
    StartRoutine(Expire(), "venom_expire");
}

engine::Routine VenomEffect::Ticks() {
    while (true) {
        const float limit = size * size;
        Volley([limit](float distancePow2) { return distancePow2 <= limit; });
        co_await engine::WaitSeconds{1.f};
    }
}

engine::Routine VenomEffect::Expire() {
    co_await engine::WaitSeconds{time};
    StopAllRoutines();
    RecycleEffect();
}
