/*
 * Casts Havoc when there is an enemy, applies KingKongNotBad at set-up, and turns animation effect
 * events into pooled effects.
 */
#include "skills/heroes/SunWuKong.h"

#include "skills/heroes/EffectEvent.h"
#include "skills/skill/Havoc.h"
#include "skills/skill/KingKongNotBad.h"

void SunWuKong::SkillAttack(int index) {
    AnimHeroBase::SkillAttack(index);
    if (!CanAttack()) return;
    if (index == 0) {
        const Skill* row = GetHeroSkillByIndex(0);
        if (enemy.Get() == nullptr) return;
        HeroSkill::WuKong::Havoc(this, row).Do(Aim());
    }
}

void SunWuKong::HandleOtherSkill() {
    AnimHeroBase::HandleOtherSkill();
    HeroSkill::WuKong::KingKongNotBad(this, GetHeroSkillByIndex(1), kingKongSkillEffect.Get()).Do(Aim());
}

void SunWuKong::AnimationCallbackEffect(const std::string& effect) {
    AnimHeroBase::AnimationCallbackEffect(effect);
    // The base handles the event first; the effect pointer that Show returns is not needed here
    // and is dropped.
    EffectEvent::Show(*this, effect);
}
