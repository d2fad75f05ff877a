#pragma once
// [SECTION] BulletEmitter
// Fires pooled bullets made from one template. Bullets are taken from Ostrel::ObjectPool<Bullet>
// under the template object's name (the template is registered under that name on first need) and
// parked there again on arrival. Lives with its unit (or skill); a bullet in flight needs nothing of
// the emitter.

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

class Bullet;
class HeroBase;

namespace engine {
class Transform;
}

class BulletEmitter {
public:
    explicit BulletEmitter(Bullet* bulletPrefab);

    // Fires at the unit's transform; on arrival hitAction runs only when that unit still exists and is
    // active in the scene. Parent null: the current scene template's root.
    void CreateBall(glm::vec3 launchPosition, HeroBase* target, engine::Transform* parent, float duration,
                    std::function<void()> hitAction, float scale);
    // Fires at a transform; hitAction runs on arrival (at once without a target), then the bullet is
    // parked. Without a usable template the hit is logged and applied at once.
    void CreateBall(glm::vec3 launchPosition, engine::Transform* target, engine::Transform* parent, float duration,
                    std::function<void()> hitAction, float scale);

    // A bullet from the pool, or a new copy of the template; nullptr without a live template.
    Bullet* GetBullet();
    const std::string& PoolName() const { return poolName; }

private:
    static void RecycleBullet(const std::string& poolName, Bullet* bullet);

    engine::Ref<Bullet> bulletPrefab;
    std::string poolName;
};
