#pragma once
// [SECTION] FireMagicHero
// Fire Mage: the burning flame on its main skill; its secondary skill (cooling on a performer) is one
// SpellShot made on the first release with that moment's row and the unit's bullet template, and
// reused for the whole battle.

#include <memory>

#include "engine/core/Ref.h"
#include "skills/skill/SpellShot.h"
#include "skills/units/ShooterAnimHero.h"

class FireMagicHero : public ShooterAnimHero {
public:
    void SkillAttack(int index) override;
    void HandleOtherSkill() override;

    std::unique_ptr<HeroSkill::FireMagic::SpellShot> spellShot;  // made on first use

private:
    // The aim record of the last main-skill release, or null.
    const ReleaseSkillParameter* Aim() const { return releaseSkillParameter ? &*releaseSkillParameter : nullptr; }
};
