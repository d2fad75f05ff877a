/*
 * Casts a fresh BurningFlame for each main release but keeps a single SpellShot across secondary
 * releases.
 */
#include "skills/heroes/FireMagicHero.h"

#include "skills/bullets/Bullet.h"
#include "skills/skill/BurningFlame.h"
#include "skills/skill/SpellShot.h"

void FireMagicHero::SkillAttack(int index) {
    ShooterAnimHero::SkillAttack(index);
    if (!CanAttack()) return;
    if (index == 0) {
        const Skill* row = GetHeroSkillByIndex(0);
        HeroSkill::FireMagic::BurningFlame(this, row).Do(Aim());
    } else if (index == 1) {
        const Skill* row = GetHeroSkillByIndex(1);
        // On later releases the row fetched above goes unused, because the kept object was built
        // with the first one.
        if (!spellShot) spellShot = std::make_unique<HeroSkill::FireMagic::SpellShot>(this, row, bullet.Get());
        spellShot->Do(nullptr);
    }
}

void FireMagicHero::HandleOtherSkill() {
    ShooterAnimHero::HandleOtherSkill();
    CreateSkillPerformerBySkillId(2);
}
