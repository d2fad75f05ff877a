/*
 * Collects the opposing units around the aimed point and hands them, with the attack record, to a
 * time bomb effect. The list is fixed here, so this code adds no unit that walks in later.
 */
#include "skills/skill/SpaceCage.h"

#include <glm/geometric.hpp>
#include "battle/effects/GameEffectManager.h"
#include "skills/effects/ClockManTimeExplode.h"
#include "skills/skill/SkillAim.h"
#include "skills/skill/SkillLists.h"

namespace HeroSkill {

void SpaceCage::Do(const ReleaseSkillParameter* parameter) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    const glm::vec3 point = SkillAim::Point(*caster, parameter);
    HeroList caught;
    for (const engine::Ref<HeroBase>& ref : SkillLists::Opposing(*caster)) {
        HeroBase* unit = ref.Get();
        // The enemy test does not depend on the unit: without a current enemy every unit is
        // skipped and the cast ends at the empty check.
        if (unit == nullptr || caster->enemy.Get() == nullptr) continue;
        if (glm::distance(unit->GetTransform().Position(), point) <= skill->Range) caught.push_back(ref);
    }
    if (caught.empty()) return;
    auto* bomb = dynamic_cast<ClockManTimeExplode*>(GameEffectManager::Instance().ShowEffect("ClockManSkill1", point, 1.f));
    if (bomb == nullptr) return;
    bomb->SetTime(skill->Duration);
    bomb->Setup(caster, caught, caster->GetSkillAttackInfo(*skill, false));
}

}  // namespace HeroSkill
