/*
 * Holds the data of an area attack and turns it into hits for the subclasses. Setup stores the
 * units and the record; Volley and Hit later resolve the caster from them, and only Hit goes on
 * without one.
 */
#include "skills/effects/AttackEffect.h"

#include <glm/geometric.hpp>

#include "battle/combat/CombatFormula.h"
#include "battle/unit/HeroBase.h"
#include "engine/core/Transform.h"

void AttackEffect::Setup(HeroBase* s, HeroBase* e, const AttackInfo& info) {
    source = s;
    enemy = e;
    attackInfo = info;
}

void AttackEffect::Setup(HeroBase* s, const HeroList& list, const AttackInfo& info) {
    source = s;
    enemies = list;
    attackInfo = info;
}

const Skill* AttackEffect::MainSkill() const {
    HeroBase* caster = source.Get();
    return caster != nullptr ? caster->GetHeroSkillByIndex(0) : nullptr;
}

void AttackEffect::Volley(const std::function<bool(float)>& inside) {
    // Looping over a local list keeps the iteration valid if a hit changes the enemies field.
    const HeroList copy = enemies;
    enemies = copy;
    const glm::vec3 at = GetTransform().Position();
    for (const engine::Ref<HeroBase>& ref : copy) {
        HeroBase* caster = source.Get();
        if (caster == nullptr) return;
        HeroBase* unit = ref.Get();
        if (unit == nullptr) continue;
        const glm::vec3 d = unit->GetTransform().Position() - at;
        // The test gets a squared distance: a unit 3 away on x and 4 on z passes in 25.
        if (!inside(glm::dot(d, d))) continue;
        caster->AttackForTarget(unit, attackInfo);
    }
}

void AttackEffect::Hit(HeroBase* unit) {
    if (unit == nullptr) return;
    if (HeroBase* caster = source.Get()) {
        caster->AttackForTarget(unit, attackInfo);
        return;
    }
    if (!unit->IsAlive() || !unit->CanAttack()) return;  // dead, winning or ended: not hit
    // The defender is stored before the record goes to the formula and to Injured.
    attackInfo.defender = unit;
    unit->Injured(attackInfo, CombatFormula::GetFinalDamageResult(attackInfo));
}
