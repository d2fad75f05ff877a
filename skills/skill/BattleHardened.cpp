#include "skills/skill/BattleHardened.h"

#include <memory>
#include "battle/services/HandleBuffHelper.h"
#include "engine/core/SceneObject.h"
#include "skills/buffs/Buffs.h"

namespace HeroSkill::Archer {

void BattleHardened::Do(const ReleaseSkillParameter* /*parameter*/) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    HandleBuffHelper::AddBuff(caster, std::make_shared<Buff::Basic::AtkBuff>(skill->BuffAtk, DurationType::Permanent, 0.f));
    if (engine::ParticleSystem* particles = skillEffect.Get()) {
        particles->GetSceneObject()->SetActive(true);
        particles->Play(true);
    }
}

}  // namespace HeroSkill::Archer
