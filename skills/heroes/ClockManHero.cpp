/*
 * Maps the two skill indexes to SpaceCage and SpaceExile, both cast with the stored aim, and sets
 * up a performer for the secondary one.
 */
#include "skills/heroes/ClockManHero.h"

#include "skills/skill/SpaceCage.h"
#include "skills/skill/SpaceExile.h"

void ClockManHero::SkillAttack(int index) {
    AnimHeroBase::SkillAttack(index);
    if (!CanAttack()) return;
    if (index == 0) {
        const Skill* row = GetHeroSkillByIndex(0);
        HeroSkill::SpaceCage(this, row).Do(Aim());
    } else if (index == 1) {
        const Skill* row = GetHeroSkillByIndex(1);
        HeroSkill::SpaceExile(this, row).Do(Aim());
    }
}

void ClockManHero::HandleOtherSkill() {
    AnimHeroBase::HandleOtherSkill();
    CreateSkillPerformerBySkillId(2);
}
