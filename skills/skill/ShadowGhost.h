#pragma once
// [SECTION] ShadowGhost
// The Winter Lord's main skill: a clone of the caster (a copy of its hero record, a CloneMan unit with no
// board slot, listed once on the caster's side) is placed 5 units behind a random opposing unit, back on
// the mesh, with the row's HP, defence-as-damage-reduction and attack buffs for good. It approaches and
// fights, and dies after `Duration` seconds of the battle's clock (earlier when killed). A clone never
// releases skills. Without an opposing unit, a battle conductor or a created unit nothing happens.

#include "skills/skill/SkillBase.h"

namespace HeroSkill::Poseidon {

class ShadowGhost : public SkillBase {
public:
    static constexpr float BEHIND = 5.f;

    ShadowGhost(HeroBase* heroBase, const Skill* skill) : SkillBase(heroBase, skill) {}
    void Do(const ReleaseSkillParameter* parameter) override;

    engine::Ref<HeroBase> clone;  // the unit the last Do made, while it lives
};

}  // namespace HeroSkill::Poseidon
