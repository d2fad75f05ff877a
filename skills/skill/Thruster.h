#pragma once
// [SECTION] Thruster
// The knock-back of a unit: for `duration` seconds it is moved by speed x delta time in world space
// with its animation held; then the component removes itself, runs the completion and releases the
// animation. The unit's agent brings it back onto the mesh when the push has carried it off.

#include <functional>

#include <glm/vec3.hpp>

#include "battle/unit/HeroBase.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Thruster : public engine::Component {
public:
    void Setup(HeroBase* unit) { heroBase = unit; }
    void ApplyShockWave(glm::vec3 direction, float duration, float force, std::function<void()> onComplete);
    void Update() override;

    float shockWaveDuration = 0.f;
    glm::vec3 shockWaveSpeed{0.f};
    std::function<void()> onComplete;
    engine::Ref<HeroBase> heroBase;

private:
    bool pushing = false;
};
