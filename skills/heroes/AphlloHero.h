#pragma once
// [SECTION] AphlloHero
// Apollo: the sun rain on its main skill; its secondary skill fires one bullet of `skill2Bullet` at
// the current enemy (0.2 s) that lands a record of row 1 made when the event arrived on whoever is its
// enemy on arrival. The secondary skill cools on a performer.

#include <memory>

#include "engine/core/Ref.h"
#include "skills/bullets/Bullet.h"
#include "skills/bullets/BulletEmitter.h"
#include "skills/units/ShooterAnimHero.h"

class AphlloHero : public ShooterAnimHero {
public:
    void SkillAttack(int index) override;
    void HandleOtherSkill() override;
    void FireSkill2Bullet(const Skill& row);

    engine::Ref<Bullet> skill2Bullet;
    std::unique_ptr<BulletEmitter> skill2BulletEmitter;  // made on first use

private:
    // The aim record of the last main-skill release, or null.
    const ReleaseSkillParameter* Aim() const { return releaseSkillParameter ? &*releaseSkillParameter : nullptr; }
};
