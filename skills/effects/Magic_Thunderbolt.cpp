/*
 * Enlarges itself and lands one delayed volley of fixed reach.
 */
#include "skills/effects/Magic_Thunderbolt.h"

#include "engine/core/Transform.h"

void Magic_Thunderbolt::Play() {
    AttackEffect::Play();
    GetTransform().SetLocalScale(glm::vec3(20.f));
    StartRoutine(Strike(), "thunderbolt");
}

engine::Routine Magic_Thunderbolt::Strike() {
    co_await engine::WaitSeconds{time};
    // The bound is strict: a unit at exactly 20 is missed.
    Volley([](float distancePow2) { return distancePow2 < 400.f; });
}
