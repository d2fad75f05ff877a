/*
 * Takes bullets from a shared pool, sends them off and parks them again after arrival. The unit
 * form of CreateBall wraps the hit action in a check on the target and passes on to the transform
 * form, which places the bullet and starts its flight. The name read in the constructor is the key
 * for taking, registering and parking alike.
 */
#include "skills/bullets/BulletEmitter.h"

#include "battle/effects/SceneRoot.h"
#include "battle/unit/HeroBase.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "foundation/ostrel/ObjectPool.h"
#include "skills/bullets/Bullet.h"

BulletEmitter::BulletEmitter(Bullet* prefab) : bulletPrefab(prefab) {
    if (prefab != nullptr) poolName = prefab->GetSceneObject()->Name();
}

Bullet* BulletEmitter::GetBullet() {
    // The pool is asked before the template, so parked bullets can still be handed out once the
    // template is gone. Only a failed pop registers the template, and the second pop then draws on
    // it.
    Bullet* bullet = nullptr;
    if (Ostrel::ObjectPool<Bullet>::TryPopObject(poolName, bullet)) return bullet;
    Bullet* prefab = bulletPrefab.Get();
    if (prefab == nullptr) return nullptr;
    Ostrel::ObjectPool<Bullet>::AddObjectPrefab(poolName, prefab);
    Ostrel::ObjectPool<Bullet>::TryPopObject(poolName, bullet);
    return bullet;
}

void BulletEmitter::RecycleBullet(const std::string& name, Bullet* bullet) {
    Ostrel::ObjectPool<Bullet>::PushObject(name, bullet);
}

void BulletEmitter::CreateBall(glm::vec3 launchPosition, HeroBase* target, engine::Transform* parent, float duration,
                               std::function<void()> hitAction, float scale) {
    // Held by handle, because the unit may be destroyed during the flight. With a null target the
    // wrapped action returns without hitting.
    const engine::Ref<HeroBase> targetRef(target);
    auto onArrival = [targetRef, hit = std::move(hitAction)] {
        const HeroBase* unit = targetRef.Get();
        if (unit == nullptr || !unit->GetSceneObject()->ActiveInHierarchy()) return;  // died in flight
        if (hit) hit();
    };
    CreateBall(launchPosition, target != nullptr ? &target->GetTransform() : nullptr, parent, duration,
               std::move(onArrival), scale);
}

void BulletEmitter::CreateBall(glm::vec3 launchPosition, engine::Transform* target, engine::Transform* parent,
                               float duration, std::function<void()> hitAction, float scale) {
    Bullet* bullet = GetBullet();
    if (bullet == nullptr) {
        LOG_ERROR("BulletEmitter: no bullet template \"", poolName, "\"; the hit lands without a bullet");
        if (hitAction) hitAction();
        return;
    }
    if (parent == nullptr || !parent->IsAlive()) parent = SceneRoot::Current();
    bullet->GetTransform().SetParent(parent, true);  // null: the top of the world
    // The local scale depends on the parent, so it follows SetParent; scale and position replace
    // what a reused bullet kept from its last flight.
    bullet->GetTransform().SetLocalScale(glm::vec3(scale));
    bullet->GetTransform().SetPosition(launchPosition);
    const engine::Ref<Bullet> bulletRef(bullet);
    // Copied so that the arrival callback does not reach back into the emitter.
    const std::string name = poolName;
    bullet->Init(target, duration, [bulletRef, name, hit = std::move(hitAction)] {
        if (hit) hit();
        RecycleBullet(name, bulletRef.Get());
    });
}
