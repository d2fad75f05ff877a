/*
 * Replaces the direct hit with a bullet launched through an emitter that is created on demand and
 * reused for later shots.
 */
#include "skills/units/ShooterAnimHero.h"

#include "engine/core/Transform.h"
#include "skills/bullets/Bullet.h"
#include "skills/bullets/BulletEmitter.h"
#include "skills/units/RangedAttack.h"

// Defined here, where BulletEmitter is a complete type, as the unique_ptr needs that to delete it.
ShooterAnimHero::ShooterAnimHero() = default;
ShooterAnimHero::~ShooterAnimHero() = default;

void ShooterAnimHero::Attack(AttackInfo info) {
    if (!bulletEmitter) bulletEmitter = std::make_unique<BulletEmitter>(bullet.Get());
    RangedAttack::Fire(*this, *bulletEmitter, GetBulletPoint(), 1.f, info);
}

void ShooterAnimHero::Reset(HeroBase* other) {
    HeroBase::Reset();
    // A null or non-shooter other fails the cast and leaves the current bullet template in place.
    if (auto* shooter = dynamic_cast<ShooterAnimHero*>(other)) bullet = shooter->bullet;
}

glm::vec3 ShooterAnimHero::GetBulletPoint() const {
    if (const engine::Transform* point = bulletPoint.Get()) return point->Position();
    return Center();
}
