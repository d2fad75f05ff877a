/*
 * Routes skill index 0 to a temporary Charged cast and applies BattleHardened from the other-skill
 * hook; both read the hero's stored aim, which may be null.
 */
#include "skills/heroes/ArcherHero.h"

#include "skills/skill/BattleHardened.h"
#include "skills/skill/Charged.h"

void ArcherHero::SkillAttack(int index) {
    ShooterAnimHero::SkillAttack(index);
    if (!CanAttack()) return;
    if (index == 0) {
        const Skill* row = GetHeroSkillByIndex(0);
        HeroSkill::Archer::Charged(this, row).Do(Aim());
    }
}

void ArcherHero::HandleOtherSkill() {
    ShooterAnimHero::HandleOtherSkill();
    HeroSkill::Archer::BattleHardened(this, GetHeroSkillByIndex(1), skill2Par.Get()).Do(Aim());
}
