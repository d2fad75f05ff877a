/*
 * Casts OdeToDeath or DeathHarvest by skill index from temporary skill objects, provided the unit
 * can attack and still has an enemy.
 */
#include "skills/heroes/NecromancerHero.h"

#include "skills/skill/DeathHarvest.h"
#include "skills/skill/OdeToDeath.h"

void NecromancerHero::SkillAttack(int index) {
    ShooterAnimHero::SkillAttack(index);
    if (!CanAttack()) return;
    if (index == 0) {
        const Skill* row = GetHeroSkillByIndex(0);
        if (enemy.Get() == nullptr) return;
        HeroSkill::Necromancer::OdeToDeath(this, row).Do(Aim());
    } else if (index == 1) {
        const Skill* row = GetHeroSkillByIndex(1);
        // With no enemy the release ends silently: the base handling is done but no DeathHarvest
        // is made.
        if (enemy.Get() == nullptr) return;
        HeroSkill::Necromancer::DeathHarvest(this, row).Do(Aim());
    }
}

void NecromancerHero::HandleOtherSkill() {
    ShooterAnimHero::HandleOtherSkill();
    CreateSkillPerformerBySkillId(2);
}
