/*
 * Draws random enemies with the caster's dice and gives each of them the row's haste buff.
 */
#include "skills/skill/Terrorize.h"

#include <memory>
#include "battle/services/HandleBuffHelper.h"
#include "engine/core/Random.h"
#include "foundation/util/CollectionHelper.h"
#include "skills/buffs/Buffs.h"

namespace HeroSkill::BlackBeard {

void Terrorize::Do(const ReleaseSkillParameter* /*parameter*/) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    const HeroList picked = CollectionHelper::GetRandomItems(caster->GetAllEnemy(), skill->Units, caster->Dice());
    for (const engine::Ref<HeroBase>& ref : picked) {
        // Each unit gets a buff object of its own, so the picked units share no buff state.
        // Permanent is passed with a duration of 0.
        HandleBuffHelper::AddBuff(ref.Get(), std::make_shared<Buff::Derived::HasteBuff>(skill->BuffHaste, DurationType::Permanent, 0.f));
    }
}

}  // namespace HeroSkill::BlackBeard
