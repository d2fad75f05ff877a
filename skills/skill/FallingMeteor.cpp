/*
 * Thins the opposing list to three at random, then shows a meteor on each target and schedules its
 * hit. Each hit is a separate timer with its own Refs and row copy, so one lost target does not
 * affect the others.
 */
#include "skills/skill/FallingMeteor.h"

#include "battle/effects/GameEffectManager.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "foundation/timer/Timer.h"
#include "skills/skill/SkillLists.h"

namespace HeroSkill::Archon {

void FallingMeteor::Do(const ReleaseSkillParameter* /*parameter*/) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    HeroList targets = SkillLists::Opposing(*caster);
    if (targets.empty()) return;
    // Units are removed at random until three remain: five targets cost two draws from the battle
    // stream, three or fewer cost none.
    engine::RandomGenerator& rng = caster->Dice();
    while (targets.size() > 3) targets.erase(targets.begin() + rng.Range(0, static_cast<int>(targets.size())));
    const Skill row = *skill;
    const engine::Ref<HeroBase> self = heroBase;
    for (const engine::Ref<HeroBase>& ref : targets) {
        HeroBase* target = ref.Get();
        if (target == nullptr) continue;
        GameEffectManager::Instance().ShowEffect("archon_liuxingyu", target->GetTransform().Position(), &target->GetTransform(), 1.f);
        Timer::Schedule(0.4f, [self, ref, row] {
            // Both are looked up again because either may have gone during the 0.4 s.
            HeroBase* archon = self.Get();
            HeroBase* struck = ref.Get();
            if (archon != nullptr && struck != nullptr) archon->AttackForTarget(struck, archon->GetSkillAttackInfo(row, false));
        }, caster);
    }
}

}  // namespace HeroSkill::Archon
