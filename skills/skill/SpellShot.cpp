#include "skills/skill/SpellShot.h"

#include "engine/core/Transform.h"

namespace HeroSkill::FireMagic {

void SpellShot::Do(const ReleaseSkillParameter* /*parameter*/) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    HeroBase* target = caster->enemy.Get();
    if (target == nullptr) return;
    const engine::Ref<HeroBase> self = heroBase;
    const Skill row = *skill;
    // The bullet may land after this object is gone (the hero died): the arrival holds only copies.
    bulletEmitter->CreateBall(caster->Center(), target, &caster->GetTransform(), FLIGHT_SECONDS,
                              [self, row] { Arrive(self, row); }, 1.f);
}

void SpellShot::OnAttack() {
    if (skill) Arrive(heroBase, *skill);
}

void SpellShot::Arrive(const engine::Ref<HeroBase>& self, const Skill& row) {
    if (HeroBase* caster = self.Get()) caster->Attack(caster->GetSkillAttackInfo(row, false));
}

}  // namespace HeroSkill::FireMagic
