#pragma once
// [SECTION] SpellShot
// The Fire Mage's secondary skill: needs a current enemy. One bullet of the hero's bullet template flies
// from the caster's centre to that enemy in 0.2 s, parented under the caster; on its arrival (OnAttack)
// the caster's own Attack carries a skill record made then, which for this ranged unit fires its common
// bullet and lands 0.2 s later. The hero keeps one SpellShot for the whole battle.

#include <memory>

#include "skills/bullets/BulletEmitter.h"
#include "skills/skill/SkillBase.h"

class Bullet;

namespace HeroSkill::FireMagic {

class SpellShot : public SkillBase {
public:
    static constexpr float FLIGHT_SECONDS = 0.2f;

    SpellShot(HeroBase* heroBase, const Skill* skill, Bullet* bullet)
        : SkillBase(heroBase, skill), bulletEmitter(std::make_unique<BulletEmitter>(bullet)) {}
    void Do(const ReleaseSkillParameter* parameter) override;
    // The first bullet's arrival: the caster's Attack with a skill record made now.
    void OnAttack();

    std::unique_ptr<BulletEmitter> bulletEmitter;

private:
    static void Arrive(const engine::Ref<HeroBase>& self, const Skill& row);
};

}  // namespace HeroSkill::FireMagic
