#pragma once
// [SECTION] BigWaveMoment
// Poseidon's main skill: a wave ("PoseidonWaves") starts at the caster, turned a quarter to its left,
// and sweeps forward. Its per-frame check hits every unit of the skill's own copy of the enemies that is
// inside the rectangle behind the moving wave (from the wave's position back `Range` along its forward,
// along the aim's direction, `Range` deep and 2 x `Radius` wide). Hits are counted in steps of 1/60 s
// of accumulated game time, one hit per unit inside per step, so the damage does not depend on the
// frame rate. The check lives on the wave effect and ends with it; with the caster gone it hits nobody.

#include <memory>

#include "battle/unit/BattleTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "skills/skill/SkillBase.h"

namespace HeroSkill::Poseidon {

class BigWaveMoment : public SkillBase {
public:
    static constexpr float HIT_STEP = 1.f / 60.f;

    using SkillBase::SkillBase;
    void Do(const ReleaseSkillParameter* parameter) override;
    void CheckAttackToEnemy();  // once per frame, by the wave's UpdaterEntity

    HeroList enemies;
    engine::Ref<engine::Transform> wave;
    ReleaseSkillParameter parameter;

private:
    void HitInside();
    float accumulated = 0.f;
};

}  // namespace HeroSkill::Poseidon
