#pragma once
// [SECTION] Preemptive
// Poseidon's secondary skill, a teleport: the target is the lowest-defence unit of the back row of the
// opposing list (the row of its last unit, walked from the last while in that row; a later unit is
// kept on a tie). The caster vanishes in "AppearFog", and 0.2 s later reappears 4 units behind the
// target (where it left, when the target is gone), snapped onto the navigation mesh, in a second
// fog; from level 2 it hits the target, from level 3 it also stuns it for `Duration` s. The caster is
// always shown again; it looks for a target again only while it lives and the battle runs.

#include "skills/skill/SkillBase.h"

namespace HeroSkill::Poseidon {

class Preemptive : public SkillBase {
public:
    static constexpr float DELAY = 0.2f;
    static constexpr float BEHIND = 4.f;

    using SkillBase::SkillBase;
    void Do(const ReleaseSkillParameter* parameter) override;

private:
    static void Arrive(engine::Ref<HeroBase> caster, engine::Ref<HeroBase> target, Skill row);
};

}  // namespace HeroSkill::Poseidon
