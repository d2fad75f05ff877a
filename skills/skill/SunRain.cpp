/*
 * Opens the rain effect at the aim point, then loads it with its wave count, targets and attack
 * record.
 */
#include "skills/skill/SunRain.h"

#include "battle/effects/GameEffectManager.h"
#include "skills/effects/ApolloSunRainEffect.h"
#include "skills/skill/SkillAim.h"

namespace HeroSkill::Apollo {

void SunRain::Do(const ReleaseSkillParameter* parameter) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    BaseEffect* shown = GameEffectManager::Instance().ShowEffect("sun_rain", SkillAim::Point(*caster, parameter), 1.f);
    auto* rain = dynamic_cast<ApolloSunRainEffect*>(shown);
    // The dynamic cast turns both a null effect and one of another type into null, so this test
    // covers both.
    if (rain == nullptr) return;
    rain->damageCount = 4;
    rain->Setup(caster, caster->GetAllEnemy(), caster->GetSkillAttackInfo(*skill, false));
}

}  // namespace HeroSkill::Apollo
