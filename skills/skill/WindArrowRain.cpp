/*
 * Shoots a bullet upwards for show and opens the arrow rain shortly after it. Do fixes the aim
 * point and copies what the delayed step needs; Rain then looks up the caster, targets and attack
 * record when it runs. The damage comes from the rain effect, as the bullet has no arrival action.
 */
#include "skills/skill/WindArrowRain.h"

#include "battle/effects/GameEffectManager.h"
#include "battle/unit/IBattleField.h"
#include "foundation/timer/Timer.h"
#include "skills/effects/ApolloSunRainEffect.h"
#include "skills/skill/SkillAim.h"
#include "skills/units/ShooterAnimHero.h"

namespace HeroSkill::RobinHood {

void WindArrowRain::Do(const ReleaseSkillParameter* parameter) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    if (engine::Transform* up = upPos.Get()) {
        // A caster of another class has no bullet point, so its centre is used.
        const auto* shooter = dynamic_cast<const ShooterAnimHero*>(caster);
        const glm::vec3 from = shooter != nullptr ? shooter->GetBulletPoint() : caster->Center();
        bulletEmitter->CreateBall(from, up, nullptr, FLIGHT_SECONDS, nullptr, 1.f);
    }
    const engine::Ref<HeroBase> self = heroBase;
    const Skill row = *skill;
    // Resolved now because the aim record is valid only during this call; an enemy that moves
    // during the delay does not shift the rain.
    const glm::vec3 point = SkillAim::Point(*caster, parameter);
    IBattleField* field = caster->Field();
    engine::Component* owner = field != nullptr ? field->TimerOwner() : nullptr;
    if (owner == nullptr || !owner->IsActiveAndEnabled()) {
        Rain(self, row, point);  // no battle clock: the rain falls at once rather than never
        return;
    }
    // The callback holds copies and calls a static method, so it never touches this skill object.
    Timer::Schedule(RAIN_DELAY, [self, row, point] { Rain(self, row, point); }, owner);
}

void WindArrowRain::Rain(const engine::Ref<HeroBase>& self, const Skill& row, glm::vec3 point) {
    HeroBase* caster = self.Get();
    if (caster == nullptr) return;
    auto* rain = dynamic_cast<ApolloSunRainEffect*>(GameEffectManager::Instance().ShowEffect("arrow_rain", point, 1.f));
    if (rain == nullptr) return;
    rain->damageCount = 1;
    rain->Setup(caster, caster->GetAllEnemy(), caster->GetSkillAttackInfo(row, false));
}

}  // namespace HeroSkill::RobinHood
