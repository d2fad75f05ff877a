/*
 * Casts WinABlow with the stored aim or CopperWallIronWall without one, depending on the skill
 * index.
 */
#include "skills/heroes/IronGuideHero.h"

#include "skills/skill/CopperWallIronWall.h"
#include "skills/skill/WinABlow.h"

void IronGuideHero::SkillAttack(int index) {
    AnimHeroBase::SkillAttack(index);
    // Past this check, an index other than 0 or 1 does nothing more than the base handling.
    if (!CanAttack()) return;
    if (index == 0) {
        const Skill* row = GetHeroSkillByIndex(0);
        HeroSkill::IronGuard::WinABlow(this, row).Do(Aim());
    } else if (index == 1) {
        const Skill* row = GetHeroSkillByIndex(1);
        HeroSkill::IronGuard::CopperWallIronWall(this, row).Do(nullptr);
    }
}

void IronGuideHero::HandleOtherSkill() {
    CreateSkillPerformerBySkillId(2);
}
