#pragma once
// [SECTION] Charged
// The Archer's main skill: the particle registered under "skill1" on the caster's animation wrapper
// turns to the aim direction and flies to the target's centre in 0.2 s (the first selected unit of the
// aim, else the current enemy). On arrival it is hidden and put back at its wrapper's origin, and the
// target, when it is still there, is hit with a skill record made then. Without the particle the hit
// lands at once; without a target nothing happens.

#include "skills/skill/SkillBase.h"

namespace HeroSkill::Archer {

class Charged : public SkillBase {
public:
    static constexpr float FLIGHT_SECONDS = 0.2f;
    static constexpr const char* PARTICLE_KEY = "skill1";

    Charged(HeroBase* heroBase, const Skill* skill) : SkillBase(heroBase, skill) {}
    void Do(const ReleaseSkillParameter* parameter) override;
};

}  // namespace HeroSkill::Archer
