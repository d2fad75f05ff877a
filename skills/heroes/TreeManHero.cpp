/*
 * Turns a skill index into its effect, index 0 running Heal and index 1 HealthRegen, each given
 * its own particle system.
 */
#include "skills/heroes/TreeManHero.h"

#include "skills/skill/Heal.h"
#include "skills/skill/HealthRegen.h"

void TreeManHero::SkillAttack(int index) {
    AnimHeroBase::SkillAttack(index);
    // Tested after the base call, so the base step runs even when the unit cannot attack.
    if (!CanAttack()) return;
    if (index == 0) {
        const Skill* row = GetHeroSkillByIndex(0);
        if (row == nullptr) return;
        HeroSkill::TreeMan::Heal(this, row, skillFx1.Get()).Do(Aim());
    } else if (index == 1) {
        const Skill* row = GetHeroSkillByIndex(1);
        if (row == nullptr) return;
        HeroSkill::TreeMan::HealthRegen(this, row, skillFx2.Get()).Do(Aim());
    }
}

void TreeManHero::AnimationCallbackEffect(const std::string& effect) { AnimHeroBase::AnimationCallbackEffect(effect); }
