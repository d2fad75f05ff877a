/*
 * Pushes a unit for a set time and then removes itself. ApplyShockWave stores speed and time,
 * Update moves the unit frame by frame, and the first Update that finds the time used up ends the
 * push.
 */
#include "skills/skill/Thruster.h"

#include <glm/geometric.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Thruster::ApplyShockWave(glm::vec3 direction, float duration, float force, std::function<void()> complete) {
    shockWaveDuration = duration;
    onComplete = std::move(complete);
    const float length = glm::length(direction);
    // A zero direction cannot be normalised, so it gives no movement, while the unit is still held
    // for the full duration.
    shockWaveSpeed = length > 0.f ? direction / length * force : glm::vec3(0.f);
    pushing = true;
    if (HeroBase* unit = heroBase.Get()) unit->StaticSelf(true);
}

void Thruster::Update() {
    if (!pushing) return;
    HeroBase* unit = heroBase.Get();
    if (shockWaveDuration > 0.f) {
        const float dt = engine::Time::DeltaTime();
        shockWaveDuration -= dt;
        if (unit != nullptr) unit->GetTransform().SetPosition(unit->GetTransform().Position() + shockWaveSpeed * dt);
        return;
    }
    pushing = false;
    // Moved to a local so that the running callback does not live inside the component being
    // destroyed.
    const std::function<void()> complete = std::move(onComplete);
    engine::SceneObject::Destroy(this);
    if (complete) complete();
    if (HeroBase* still = heroBase.Get()) still->StaticSelf(false);
}
