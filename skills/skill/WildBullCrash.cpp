/*
 * Carries the caster forward with a tween while a per-frame check hits and pushes the enemies in
 * its way. Do pauses the caster, then starts both the updater that calls CheckAttackToEnemy and
 * the tween whose completion calls Finish. Both work on a shared copy of the skill object, and the
 * map of running pushes is shared between the original, the copy and the push callbacks.
 */
#include "skills/skill/WildBullCrash.h"

#include <optional>

#include "battle/combat/CombatRangeJudge.h"
#include "engine/core/SceneObject.h"
#include "skills/skill/SkillParticles.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/Navigation.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/timer/UpdaterEntity.h"
#include "skills/skill/Thruster.h"

namespace HeroSkill::OxKing {

namespace {

// The unit component and its agent are switched together, so neither steers the caster while the
// tween sets its position.
void SetMoving(HeroBase* caster, bool on) {
    caster->SetEnabled(on);
    if (auto* agent = caster->GetComponent<engine::NavMeshAgent>()) agent->SetEnabled(on);
}

}  // namespace

void WildBullCrash::Do(const ReleaseSkillParameter* /*parameter*/) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    ShowAndPlay(skillEffect.Get());
    SetMoving(caster, false);
    // The callbacks own this copy, so the charge does not depend on how long the original skill
    // object lives. Copying the object copies only the pointer to `thrusters`, so both see the
    // same pushes.
    auto cast = std::make_shared<WildBullCrash>(*this);
    auto* updater = caster->GetSceneObject()->AddComponent<UpdaterEntity>();
    updater->onUpdate = [cast] { cast->CheckAttackToEnemy(); };
    engine::Transform& t = caster->GetTransform();
    const glm::vec3 forward = t.Forward();
    const glm::vec3 to = t.Position() + glm::normalize(forward) * CHARGE_DISTANCE;
    const engine::Ref<UpdaterEntity> checker(updater);
    // Linear easing keeps the pace even: 30 units in 1.2 s is 25 units per second.
    engine::TransformTweens::Move(t, to, CHARGE_SECONDS).SetEase(engine::Ease::Linear).OnComplete([cast, checker] {
        // The checks stop before Finish runs. The updater is held by handle because it may already
        // be gone with its unit.
        if (UpdaterEntity* u = checker.Get()) engine::SceneObject::Destroy(u);
        Finish(cast);
    });
}

void WildBullCrash::Finish(const std::shared_ptr<WildBullCrash>& cast) {
    // Stopped before the caster check, so the particles end even when the caster is gone.
    if (engine::ParticleSystem* particles = cast->skillEffect.Get()) particles->Stop(true);
    HeroBase* caster = cast->heroBase.Get();
    if (caster == nullptr) return;
    // The charge may end past the board's edge, where the agent could not rejoin the mesh.
    if (engine::NavWorld* world = engine::Navigation::World()) {
        // The position is corrected before SetMoving turns the agent back on; without a nearest
        // point the caster stays where it is.
        if (const std::optional<glm::vec3> onMesh = world->NearestPoint(caster->GetTransform().Position())) {
            caster->GetTransform().SetPosition(*onMesh);
        }
    }
    SetMoving(caster, true);
    const ERoleState state = caster->State();
    // A caster that died, or whose battle ended during the charge, keeps that state instead of
    // being sent after a target.
    if (state != ERoleState::Die && state != ERoleState::End && state != ERoleState::Wining && state != ERoleState::Loser) {
        caster->SetState(ERoleState::FindTarget);
    }
}

void WildBullCrash::CheckAttackToEnemy() {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    const glm::vec3 anchor = caster->GetTransform().Position();
    const glm::vec3 forward = caster->GetTransform().Forward();
    const HeroList opponents = caster->GetAllEnemy();
    // The index is unsigned, so it is tested before the decrement: size 3 visits 2, 1, 0 and size
    // 0 visits nothing.
    for (std::size_t i = opponents.size(); i-- > 0;) {
        HeroBase* unit = opponents[i].Get();
        if (unit == nullptr) continue;
        const uint64_t key = unit->InstanceId();
        if (auto it = thrusters->find(key); it != thrusters->end()) {
            // A push still under way shields the unit from another hit, so staying in the
            // rectangle does not mean damage every frame.
            if (it->second.Get() != nullptr) continue;
            thrusters->erase(it);  // its push ended without word (the unit's component went first)
        }
        if (!CombatRangeJudge::RectAttackJudge(anchor, unit->GetTransform().Position(), forward, skill->Range, skill->Radius)) {
            continue;
        }
        auto* thruster = unit->GetSceneObject()->AddComponent<Thruster>();
        thruster->Setup(unit);
        (*thrusters)[key] = engine::Ref<Thruster>(thruster);
        // The callback captures the map and the key rather than this object, and erasing the entry
        // makes the unit hittable again.
        const auto pushes = thrusters;
        thruster->ApplyShockWave(forward, 0.15f, 50.f, [pushes, key] { pushes->erase(key); });
        caster->AttackForTarget(unit, caster->GetSkillAttackInfo(*skill, false));
        // The attack may have cost the caster its existence. The anchor and facing were copied
        // before the loop and stay the same for the whole pass.
        caster = heroBase.Get();
        if (caster == nullptr) return;
    }
}

}  // namespace HeroSkill::OxKing
