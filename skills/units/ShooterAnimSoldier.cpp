/*
 * Sends a soldier's attack through a lazily created, reused emitter as a small bullet.
 */
#include "skills/units/ShooterAnimSoldier.h"

#include "skills/bullets/Bullet.h"
#include "skills/bullets/BulletEmitter.h"
#include "skills/units/RangedAttack.h"

// Kept out of the header because the unique_ptr's deleter needs the full BulletEmitter type.
ShooterAnimSoldier::ShooterAnimSoldier() = default;
ShooterAnimSoldier::~ShooterAnimSoldier() = default;

void ShooterAnimSoldier::Attack(AttackInfo info) {
    if (!bulletEmitter) bulletEmitter = std::make_unique<BulletEmitter>(bullet.Get());
    RangedAttack::Fire(*this, *bulletEmitter, Center(), BULLET_SCALE, info);
}
