/*
 * Turns the object by the unscaled time since lastTime_, which Start sets so that the first step
 * does not count from zero.
 */
#include "foundation/ostrel/RotationAnimation3D.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Ostrel {

void RotationAnimation3D::Start() { lastTime_ = engine::Time::UnscaledTime(); }

void RotationAnimation3D::Update() {
    if (isCancle_) return;
    const double now = engine::Time::UnscaledTime();
    GetTransform().Rotate(glm::vec3(x, y, z) * float(now - lastTime_) * speed);
    lastTime_ = now;
}

}  // namespace Ostrel
