#pragma once
// [SECTION] WildBullCrash
// OxKing's main skill, a charge: the caster, its unit component and agent paused, is carried 30 units
// along its facing in 1.2 s. Every frame each enemy inside the rectangle ahead of it (Range deep,
// 2 x Radius wide) that is not being pushed is hit with a record made then and pushed 7.5 units
// (0.15 s at force 50); once its push ends it can be hit again. Pushes are tracked by the unit's
// handle. At the end the caster stands on the mesh again with its component and agent back; it looks
// for a target again only while it lives and the battle runs.

#include <map>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "skills/skill/SkillBase.h"

class Thruster;

namespace HeroSkill::OxKing {

class WildBullCrash : public SkillBase {
public:
    static constexpr float CHARGE_DISTANCE = 30.f;
    static constexpr float CHARGE_SECONDS = 1.2f;

    WildBullCrash(HeroBase* heroBase, const Skill* skill, engine::ParticleSystem* skillEffect)
        : SkillBase(heroBase, skill), skillEffect(skillEffect) {}
    void Do(const ReleaseSkillParameter* parameter) override;
    void CheckAttackToEnemy();

    engine::Ref<engine::ParticleSystem> skillEffect;
    // The pushes under way, by the pushed unit's instance id; shared with the pushes' completions, which
    // may come after the charge.
    std::shared_ptr<std::map<uint64_t, engine::Ref<Thruster>>> thrusters =
        std::make_shared<std::map<uint64_t, engine::Ref<Thruster>>>();

private:
    static void Finish(const std::shared_ptr<WildBullCrash>& cast);
};

}  // namespace HeroSkill::OxKing
