/*
 * Gives each unit on the caster's side its own HpBuff that does not expire, then plays the skill's
 * particles.
 */
#include "skills/skill/Heal.h"

#include <memory>
#include "battle/services/HandleBuffHelper.h"
#include "engine/core/SceneObject.h"
#include "foundation/timer/Timer.h"
#include "skills/buffs/Buffs.h"

namespace HeroSkill::TreeMan {

void Heal::Do(const ReleaseSkillParameter* /*parameter*/) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    for (const engine::Ref<HeroBase>& ref : caster->GetAllOurHeroesAndSoldiers()) {
        HandleBuffHelper::AddBuff(ref.Get(), std::make_shared<Buff::Derived::HpBuff>(static_cast<float>(skill->BuffHp), DurationType::Permanent, 0.f));
    }
    // Ends the visual part alone, as the buffs are already in place. No timer is set below, so
    // this code leaves the particle object active.
    if (caster->IsIdleHero()) return;
    engine::ParticleSystem* particles = skillFx1.Get();
    if (particles == nullptr) return;
    particles->GetSceneObject()->SetActive(true);
    particles->Play(true);
}

}  // namespace HeroSkill::TreeMan
