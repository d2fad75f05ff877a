/*
 * Picks VolleyMoment or GunfireNegotiation by skill index and sets up the secondary skill's
 * performer.
 */
#include "skills/heroes/NavyLeaderHero.h"

#include "skills/skill/GunfireNegotiation.h"
#include "skills/skill/VolleyMoment.h"

void NavyLeaderHero::SkillAttack(int index) {
    AnimHeroBase::SkillAttack(index);
    if (!CanAttack()) return;
    if (index == 0) {
        const Skill* row = GetHeroSkillByIndex(0);
        // The enemy is read after the base call, so this tests the target as the base left it, not
        // as it was on entry.
        if (enemy.Get() == nullptr) return;
        HeroSkill::NavyLeader::VolleyMoment(this, row).Do(Aim());
    } else if (index == 1) {
        const Skill* row = GetHeroSkillByIndex(1);
        if (enemy.Get() == nullptr) return;
        HeroSkill::NavyLeader::GunfireNegotiation(this, row).Do(Aim());
    }
}

void NavyLeaderHero::HandleOtherSkill() {
    AnimHeroBase::HandleOtherSkill();
    CreateSkillPerformerBySkillId(2);
}
