#pragma once
// [SECTION] Bullet
// A pooled projectile: flies in a straight line to where its target stood when it was fired (it does
// not follow a moving target) and reports arrival. A bullet destroyed in flight (with the shooter it
// flies under) never arrives: its hit action does not run.

#include <functional>

#include "engine/core/Component.h"
#include "foundation/singleton/BremForDebug.h"

class HeroBase;

namespace engine {
class Transform;
}

class Bullet : public engine::Cloneable<Bullet, BremForDebug> {
public:
    // Turns to the target's world position of this moment and moves there in `duration` seconds of
    // scaled time (linear), then runs hitAction while the bullet still exists. Without a target,
    // hitAction runs at once.
    void Init(engine::Transform* seekTarget, float duration, std::function<void()> hitAction);
    // The same, aimed at the unit's centre.
    void Init(HeroBase* seekTarget, float duration, std::function<void()> hitAction);

private:
    void Fly(glm::vec3 to, float duration, std::function<void()> hitAction);
};
