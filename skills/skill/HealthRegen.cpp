/*
 * Gives the caster's side a timed HpBuff, then shows the particles and hides them again through a
 * timer.
 */
#include "skills/skill/HealthRegen.h"

#include <memory>
#include "battle/services/HandleBuffHelper.h"
#include "engine/core/SceneObject.h"
#include "foundation/timer/Timer.h"
#include "skills/buffs/Buffs.h"

namespace HeroSkill::TreeMan {

void HealthRegen::Do(const ReleaseSkillParameter* /*parameter*/) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    for (const engine::Ref<HeroBase>& ref : caster->GetAllOurHeroesAndSoldiers()) {
        // The buff's length comes from the row, while the particles below use a fixed 3 s, so the
        // two may end at different times.
        HandleBuffHelper::AddBuff(ref.Get(), std::make_shared<Buff::Derived::HpBuff>(static_cast<float>(skill->BuffHp), DurationType::LimitTime, skill->BuffDuration));
    }
    if (caster->IsIdleHero()) return;
    engine::ParticleSystem* particles = skillFx2.Get();
    if (particles == nullptr) return;
    particles->GetSceneObject()->SetActive(true);
    particles->Play(true);
    // Captured by value so the callback needs neither this skill object nor a raw pointer that may
    // have gone stale.
    const engine::Ref<engine::ParticleSystem> shown = skillFx2;
    Timer::Schedule(3.f, [shown] {
        if (engine::ParticleSystem* p = shown.Get()) p->GetSceneObject()->SetActive(false);
    }, caster);
}

}  // namespace HeroSkill::TreeMan
