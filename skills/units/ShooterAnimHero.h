#pragma once
// [SECTION] ShooterAnimHero
// A ranged animator-driven hero: its common attack fires a bullet (0.2 s flight) instead of hitting at
// once (see RangedAttack for what a hit of a gone target or shooter does).

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "skills/units/AnimHeroBase.h"

class Bullet;
class BulletEmitter;

namespace engine {
class Transform;
}

class ShooterAnimHero : public AnimHeroBase {
public:
    ShooterAnimHero();
    ~ShooterAnimHero() override;

    engine::Ref<engine::Transform> bulletPoint;  // where bullets start; the unit's centre when empty
    engine::Ref<Bullet> bullet;                  // the bullet template

    void Attack(AttackInfo info) override;
    // The unit's template reset, then the bullet template of `other` when it is a shooter too.
    void Reset(HeroBase* other) override;
    virtual glm::vec3 GetBulletPoint() const;

    BulletEmitter* GetBulletEmitter() const { return bulletEmitter.get(); }  // null before the first shot

protected:
    std::unique_ptr<BulletEmitter> bulletEmitter;  // made on the first shot
};
