/*
 * Casts WildBullCrash when there is a current enemy, applies PowerOfNineCows at set-up, and shows
 * pooled effects named by animation events.
 */
#include "skills/heroes/OxKing.h"

#include "skills/heroes/EffectEvent.h"
#include "skills/skill/PowerOfNineCows.h"
#include "skills/skill/WildBullCrash.h"

void OxKing::SkillAttack(int index) {
    AnimHeroBase::SkillAttack(index);
    if (!CanAttack()) return;
    if (index == 0) {
        const Skill* row = GetHeroSkillByIndex(0);
        if (enemy.Get() == nullptr) return;
        HeroSkill::OxKing::WildBullCrash(this, row, crashSkillEffect.Get()).Do(Aim());
    }
}

void OxKing::HandleOtherSkill() {
    AnimHeroBase::HandleOtherSkill();
    HeroSkill::OxKing::PowerOfNineCows(this, GetHeroSkillByIndex(1)).Do(Aim());
}

void OxKing::AnimationCallbackEffect(const std::string& effect) {
    AnimHeroBase::AnimationCallbackEffect(effect);
    // The event text is the pool key; an empty one shows nothing, and a shown effect is turned to
    // the unit's facing.
    EffectEvent::Show(*this, effect);
}
