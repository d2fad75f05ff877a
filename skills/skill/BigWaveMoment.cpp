/*
 * Starts a wave effect and lets it drive the damage. Do fills the aim, the wave transform and the
 * enemy list, then copies the whole skill into an updater on the effect. That copy turns frame
 * time into fixed steps and tests every listed unit against the rectangle behind the wave at each
 * step.
 */
#include "skills/skill/BigWaveMoment.h"

#include <glm/gtc/quaternion.hpp>

#include "battle/combat/CombatRangeJudge.h"
#include "battle/effects/GameEffectManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/timer/UpdaterEntity.h"
#include "skills/effects/BigWaveMomentEffect.h"
#include "skills/skill/SkillAim.h"

namespace HeroSkill::Poseidon {

void BigWaveMoment::Do(const ReleaseSkillParameter* aim) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    parameter.operationPoint = SkillAim::Point(*caster, aim);
    parameter.operationDirection = SkillAim::Direction(*caster, aim);
    BaseEffect* shown = GameEffectManager::Instance().ShowEffect("PoseidonWaves", caster->GetTransform().Position(), 1.f);
    if (shown == nullptr) return;
    // Multiplying on the right turns about the caster's own Y axis: for an unrotated caster, the
    // effect's local +Z comes to point along -X.
    shown->GetTransform().SetRotation(caster->GetTransform().Rotation() *
                                      glm::angleAxis(glm::radians(-90.f), glm::vec3(0.f, 1.f, 0.f)));
    auto* waves = dynamic_cast<BigWaveMomentEffect*>(shown);
    if (waves == nullptr) return;
    wave = waves->wave;
    enemies = caster->GetAllEnemy();
    accumulated = 0.f;
    // Copies the fields as they stand, so they must be filled first; a later cast does not disturb
    // this wave.
    auto cast = std::make_shared<BigWaveMoment>(*this);  // the check outlives this object
    auto* updater = shown->GetSceneObject()->AddComponent<UpdaterEntity>();
    updater->onUpdate = [cast] { cast->CheckAttackToEnemy(); };
}

void BigWaveMoment::CheckAttackToEnemy() {
    accumulated += engine::Time::DeltaTime();
    // The remainder carries over: a 0.04 s frame gives two hits and keeps about 0.007 s, while a
    // 0.01 s frame gives none until the next one.
    while (accumulated >= HIT_STEP) {
        accumulated -= HIT_STEP;
        HitInside();
    }
}

void BigWaveMoment::HitInside() {
    engine::Transform* moving = wave.Get();
    if (!skill || moving == nullptr) return;
    // With Range 6 and the wave 10 units out along its forward, the anchor lies at 4.
    const glm::vec3 anchor = moving->Position() - moving->Forward() * skill->Range;
    for (std::size_t i = enemies.size(); i-- > 0;) {
        HeroBase* caster = heroBase.Get();
        // Looked up again for each unit, so a caster lost during an earlier hit ends the loop.
        if (caster == nullptr) return;
        HeroBase* unit = enemies[i].Get();
        if (unit == nullptr) continue;
        if (!CombatRangeJudge::RectAttackJudge(anchor, unit->GetTransform().Position(), parameter.operationDirection,
                                               skill->Range, skill->Radius)) {
            continue;
        }
        caster->AttackForTarget(unit, caster->GetSkillAttackInfo(*skill, false));
    }
}

}  // namespace HeroSkill::Poseidon
