/*
 * Splits the main skill over two animation events: the effect event builds the landslide and shows
 * its effect, and the skill event casts the one that was built.
 */
#include "skills/heroes/SantaGiantHero.h"

#include "skills/skill/GiftForEveryOne.h"
#include "skills/skill/LandSlideSkill.h"

void SantaGiantHero::SkillAttack(int index) {
    AnimHeroBase::SkillAttack(index);
    if (!CanAttack()) return;
    if (index == 0) {
        const Skill* row = GetHeroSkillByIndex(0);
        if (row == nullptr) return;
        if (landSlideSkill) landSlideSkill->Do(Aim());
    } else if (index == 1) {
        const Skill* row = GetHeroSkillByIndex(1);
        if (row == nullptr) return;
        HeroSkill::SantaGiant::GiftForEveryOne(this, row, skill2Par.Get()).Do(Aim());
    }
}

void SantaGiantHero::AnimationCallbackEffect(const std::string& effect) {
    AnimHeroBase::AnimationCallbackEffect(effect);
    if (effect != FX_EVENT) return;
    // Each such event replaces the kept skill, so a cast uses the row and template read at the
    // latest one.
    landSlideSkill = std::make_shared<HeroSkill::SantaGiant::LandSlideSkill>(this, GetHeroSkillByIndex(0), skillFx1.Get());
    landSlideSkill->SkillFx1(this);
}
