/*
 * Buffs the caster's whole side first, then shows the skill's particles and schedules their
 * hiding.
 */
#include "skills/skill/GiftForEveryOne.h"

#include <memory>
#include "battle/services/HandleBuffHelper.h"
#include "engine/core/SceneObject.h"
#include "foundation/timer/Timer.h"
#include "skills/buffs/Buffs.h"

namespace HeroSkill::SantaGiant {

void GiftForEveryOne::Do(const ReleaseSkillParameter* /*parameter*/) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    for (const engine::Ref<HeroBase>& ref : caster->GetAllOurHeroesAndSoldiers()) {
        HandleBuffHelper::AddBuff(ref.Get(), std::make_shared<Buff::Derived::HpBuff>(static_cast<float>(skill->BuffHp), DurationType::LimitTime, 2.f));
    }
    // The buffs are already handed out here, so an idle hero or missing particles costs nothing
    // but the visuals.
    if (caster->IsIdleHero()) return;
    engine::ParticleSystem* particles = skill2Par.Get();
    if (particles == nullptr) return;
    particles->GetSceneObject()->SetActive(true);
    particles->Play(true);
    // The callback holds its own Ref instead of this, so it can run after the skill object is
    // gone, and it checks that the particles still exist.
    const engine::Ref<engine::ParticleSystem> shown = skill2Par;
    Timer::Schedule(3.f, [shown] {
        if (engine::ParticleSystem* p = shown.Get()) p->GetSceneObject()->SetActive(false);
    }, caster);
}

}  // namespace HeroSkill::SantaGiant
