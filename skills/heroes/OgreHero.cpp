/*
 * Smashes a rectangle on the main skill event and grants a permanent HP buff at set-up; both need
 * their skill row.
 */
#include "skills/heroes/OgreHero.h"

#include "battle/services/HandleBuffHelper.h"
#include "skills/buffs/Buffs.h"
#include "skills/skill/RectAttackSkill.h"
#include "skills/skill/SkillParticles.h"

void OgreHero::SkillAttack(int index) {
    AnimHeroBase::SkillAttack(index);
    if (!CanAttack()) return;
    if (index == 0) {
        const Skill* row = GetHeroSkillByIndex(0);
        if (row == nullptr) return;
        HeroSkill::RectAttackSkill(this, row).Do(Aim());
    }
}

void OgreHero::HandleOtherSkill() {
    AnimHeroBase::HandleOtherSkill();
    const Skill* row = GetHeroSkillByIndex(1);
    if (row == nullptr) return;
    HandleBuffHelper::AddBuff(this, std::make_shared<Buff::Derived::HpBuff>(static_cast<float>(row->BuffHp), DurationType::Permanent, 0.f));
    // Only the particles depend on this check; a home-screen fighter has already been given the
    // buff above.
    if (!IsIdleHero()) HeroSkill::ShowAndPlay(skill2Par.Get());
}
