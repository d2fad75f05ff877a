#pragma once
// [SECTION] ShooterAnimSoldier
// A ranged soldier: as ShooterAnimHero, with the bullet starting at the unit's centre at 0.35 scale.

#include <memory>

#include "engine/core/Ref.h"
#include "skills/units/SoldierBase.h"

class Bullet;
class BulletEmitter;

class ShooterAnimSoldier : public SoldierBase {
public:
    static constexpr float BULLET_SCALE = 0.35f;

    ShooterAnimSoldier();
    ~ShooterAnimSoldier() override;

    engine::Ref<Bullet> bullet;  // the bullet template

    void Attack(AttackInfo info) override;
    BulletEmitter* GetBulletEmitter() const { return bulletEmitter.get(); }

protected:
    std::unique_ptr<BulletEmitter> bulletEmitter;
};
