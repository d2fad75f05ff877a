/*
 * Maps skill index 0 to ShadowGhost and index 1 to FrostShield, and asks for a skill performer
 * when the other skill is handled.
 */
#include "skills/heroes/WinterLordHero.h"

#include "skills/skill/FrostShield.h"
#include "skills/skill/ShadowGhost.h"

void WinterLordHero::SkillAttack(int index) {
    AnimHeroBase::SkillAttack(index);
    if (!CanAttack()) return;
    if (index == 0) {
        const Skill* row = GetHeroSkillByIndex(0);
        if (row == nullptr) return;
        HeroSkill::Poseidon::ShadowGhost(this, row).Do(Aim());
    } else if (index == 1) {
        const Skill* row = GetHeroSkillByIndex(1);
        if (row == nullptr) return;
        HeroSkill::Poseidon::FrostShield(this, row).Do(Aim());
    }
}

void WinterLordHero::HandleOtherSkill() {
    AnimHeroBase::HandleOtherSkill();
    // Comes after the base handling, so the performer is requested on top of whatever that sets
    // up.
    CreateSkillPerformerBySkillId(2);
}
