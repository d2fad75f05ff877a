/*
 * Attacks directly from skill rows, with no skill objects: index 0 strikes through Attack, index 1
 * strikes the opponents within a radius.
 */
#include "skills/heroes/ThunderKingHero.h"

#include "data/tables/Skill.h"

void ThunderKingHero::SkillAttack(int index) {
    AnimHeroBase::SkillAttack(index);
    if (!CanAttack()) return;
    if (index == 0) {
        const Skill* row = GetHeroSkillByIndex(0);
        if (row == nullptr) return;
        Attack(GetSkillAttackInfo(*row, false));
    } else if (index == 1) {
        const Skill* row = GetHeroSkillByIndex(1);
        if (row == nullptr) return;
        ThunderClap(*row);
    }
}

void ThunderKingHero::HandleOtherSkill() {
    AnimHeroBase::HandleOtherSkill();
    CreateSkillPerformerBySkillId(2);
}

void ThunderKingHero::ThunderClap(const Skill& row) {
    const HeroList opponents = GetAllEnemy();
    const glm::vec3 centre = GetTransform().Position();
    // Walks from last to first: three entries are visited as 2, 1, 0, and an empty list ends the
    // loop at once.
    for (std::size_t i = opponents.size(); i-- > 0;) {
        HeroBase* unit = opponents[i].Get();
        if (unit == nullptr) continue;
        const glm::vec3 d = unit->GetTransform().Position() - centre;
        // Compares squared lengths, which needs no square root: with Range 3, an offset of (2, 0,
        // 2) gives 8 <= 9 and is hit, while (3, 0, 1) gives 10 and is not.
        if (glm::dot(d, d) <= row.Range * row.Range) AttackForTarget(unit, GetSkillAttackInfo(row, false));
    }
}
