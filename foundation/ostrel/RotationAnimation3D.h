#pragma once
// [SECTION] RotationAnimation3D
#include "engine/core/Component.h"

namespace Ostrel {

// Turns its object about its own axes by (x, y, z) x speed degrees per second of real time, so it
// turns while the game is paused; stopped, the first turn after StartAnim covers the stopped time.
class RotationAnimation3D : public engine::Cloneable<RotationAnimation3D> {
public:
    float speed = -75.f;
    float x = 0.f, y = 0.f, z = 0.f;
    void StopAnim() { isCancle_ = true; }
    void StartAnim() { isCancle_ = false; }
    void Start() override;
    void Update() override;

private:
    double lastTime_ = 0.0;
    bool isCancle_ = false;
};

}  // namespace Ostrel
