/*
 * Chooses between the storm and the shield by skill index and sets up the performer for the
 * shield.
 */
#include "skills/heroes/ElementMessengerHero.h"

#include "skills/skill/ElementalShield.h"
#include "skills/skill/ElementalStorm.h"

void ElementMessengerHero::SkillAttack(int index) {
    ShooterAnimHero::SkillAttack(index);
    // Checked after the base call, so the base handling runs even for a unit that cannot attack.
    if (!CanAttack()) return;
    if (index == 0) {
        const Skill* row = GetHeroSkillByIndex(0);
        HeroSkill::ElementMessenger::ElementalStorm(this, row).Do(Aim());
    } else if (index == 1) {
        const Skill* row = GetHeroSkillByIndex(1);
        HeroSkill::ElementMessenger::ElementalShield(this, row).Do(nullptr);
    }
}

void ElementMessengerHero::HandleOtherSkill() {
    ShooterAnimHero::HandleOtherSkill();
    CreateSkillPerformerBySkillId(2);
}
