#pragma once
// [SECTION] Wave sweep
// Moves the `wave` child of a wave effect forward along its own facing at `speed` units per second,
// from the effect's origin again each time the effect is shown.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

class WaveSweep : public engine::Cloneable<WaveSweep> {
public:
    engine::Ref<engine::Transform> wave;
    float speed = 0.f;

    void OnEnable() override {
        if (engine::Transform* t = wave.Get()) t->SetLocalPosition(glm::vec3(0.f));
    }
    void Update() override {
        engine::Transform* t = wave.Get();
        if (t == nullptr) return;
        t->SetPosition(t->Position() + t->Forward() * (speed * engine::Time::DeltaTime()));
    }
};
