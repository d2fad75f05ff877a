/*
 * Turns skill events into casts: index 0 drops meteors and index 1 heals, each through a temporary
 * skill object built for that cast.
 */
#include "skills/heroes/ArchonHero.h"

#include "skills/skill/FallingMeteor.h"
#include "skills/skill/HolyLightHealing.h"

void ArchonHero::SkillAttack(int index) {
    ShooterAnimHero::SkillAttack(index);
    if (!CanAttack()) return;
    if (index == 0) {
        const Skill* row = GetHeroSkillByIndex(0);
        HeroSkill::Archon::FallingMeteor(this, row).Do(Aim());
    } else if (index == 1) {
        const Skill* row = GetHeroSkillByIndex(1);
        HeroSkill::Archon::HolyLightHealing(this, row).Do(Aim());
    }
}

void ArchonHero::HandleOtherSkill() {
    ShooterAnimHero::HandleOtherSkill();
    // Id 2 is the skill that SkillAttack receives as index 1.
    CreateSkillPerformerBySkillId(2);
}
