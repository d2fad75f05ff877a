// HeroBase: the base behaviour of the state hooks.

#include <glm/geometric.hpp>

#include "battle/anim/HeroAnimBase.h"
#include "battle/unit/BattleHero.h"
#include "battle/unit/HeroBase.h"
#include "battle/unit/IBattleField.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/SpriteRenderer.h"
#include "battle/services/HeroStatusBar.h"

namespace {

// The candidate with the smallest distance; ties keep the earlier one. Gone entries are skipped.
HeroBase* Nearest(const HeroBase& from, const HeroList& candidates, float* distance) {
    HeroBase* best = nullptr;
    float bestDistance = 0.f;
    const glm::vec3 origin = from.GetTransform().Position();
    for (const auto& ref : candidates) {
        HeroBase* unit = ref.Get();
        if (unit == nullptr) continue;
        const float d = HeroBase::EdgeDistancePow2(origin, unit->GetTransform().Position(), unit->EdgeRadius());
        if (best == nullptr || d < bestDistance) {
            best = unit;
            bestDistance = d;
        }
    }
    if (distance != nullptr) *distance = bestDistance;
    return best;
}

}  // namespace

void HeroBase::Approach(engine::Transform* point) {
    if (engine::SpriteRenderer* light = heroLightBg.Get()) {
        light->GetSceneObject()->SetActive(false);
        engine::SceneObject* shadow = light->GetSceneObject()->Parent();
        if (auto* shadowSprite = shadow != nullptr ? shadow->GetComponent<engine::SpriteRenderer>() : nullptr) {
            shadowSprite->SetEnabled(true);
        }
    }
    moveTarget = nullptr;
    enemy = nullptr;
    SetState(ERoleState::Approach);
    if (engine::NavMeshAgent* navAgent = agent.Get()) navAgent->SetEnabled(true);
    OnApproachStart(point);
    ApplyHaste();
    if (HeroStatusBar* bar = heroStatusBar.Get()) bar->HideLevelInfo();
}

void HeroBase::OnApproachStart(engine::Transform* /*point*/) {
    if (HeroAnimBase* wrapper = Anim()) wrapper->Approach();
    Towards();
}

void HeroBase::OnApproaching() {
    engine::Transform* target = moveTarget.Get();
    if (target != nullptr && glm::distance(target->Position(), GetTransform().Position()) >= 0.1f) return;
    moveTarget = nullptr;
    SetState(ERoleState::FindTarget);
}

void HeroBase::OnStartFindTarget() {
    if (HeroAnimBase* wrapper = Anim()) wrapper->Idle();
}

void HeroBase::OnFindTarget() {
    const HeroList candidates = GetAllEnemy();
    float distance = 0.f;
    HeroBase* nearest = Nearest(*this, candidates, &distance);
    if (nearest == nullptr) return;  // nobody left: stay as we are
    enemy = nearest;
    if (!InAttackRange(distance)) {
        moveTarget = &nearest->GetTransform();
        SetState(ERoleState::Moving);
    } else if (m_state != ERoleState::Attacking) {
        SetState(ERoleState::Attacking);
    }
    Towards();
}

void HeroBase::OnStartMove() {
    if (HeroAnimBase* wrapper = Anim()) wrapper->Run();
}

void HeroBase::OnMoving() {
    Towards();
    HeroBase* target = enemy.Get();
    if (target != nullptr && target->State() != ERoleState::Die) {
        const float range = battleHero ? battleHero->AtkRange : 0.f;
        if (Dis_Pow2(*target) < range * range) {
            moveTarget = nullptr;
            SetState(ERoleState::Attacking);
        } else {
            OnFindTarget();
        }
        return;
    }
    moveTarget = nullptr;
    SetState(ERoleState::FindTarget);
}

void HeroBase::OnAttackEnter() {
    if (HeroAnimBase* wrapper = Anim()) wrapper->Attack();
    Towards();
}

void HeroBase::OnAttacking() {
    HeroBase* target = enemy.Get();
    if (target == nullptr || !CanGetHit(target)) {
        moveTarget = nullptr;
        enemy = nullptr;
        SetState(ERoleState::FindTarget);
    }
}

void HeroBase::OnAttackLoopPoint() {
    HeroBase* target = enemy.Get();
    if (target != nullptr && InRange(*target)) {
        AddEnergy(0);
        OnFindTarget();
        HandleSkills();
        return;
    }
    moveTarget = nullptr;
    enemy = nullptr;
    SetState(ERoleState::FindTarget);
}

void HeroBase::OnWining() {
    if (HeroAnimBase* wrapper = Anim()) wrapper->Win();
    SetState(ERoleState::End);
    Towards();
}

void HeroBase::OnLoser() {
    if (HeroAnimBase* wrapper = Anim()) wrapper->Loser();
    SetState(ERoleState::End);
    Towards();
}

void HeroBase::OnDie() {
    if (HeroAnimBase* wrapper = Anim()) wrapper->Die();
    const bool firstDeath = deathReports == 0;
    if (firstDeath) {
        // Reported and destroyed once, however often the state is set to Die again.
        ++deathReports;
        if (IBattleField* field = Field()) field->OnDie(this, IsEnemy());
    }
    SetState(ERoleState::End);
    if (HeroStatusBar* bar = heroStatusBar.Get()) bar->Hide();
    if (firstDeath) engine::SceneObject::Destroy(GetSceneObject(), 1.f);
}

void HeroBase::OnLocation() {
    moveTarget = &GetTransform();
    if (engine::NavMeshAgent* navAgent = agent.Get()) {
        navAgent->SetDestination(locationPosition);
        if (battleHero) navAgent->SetSpeed(battleHero->MoveSpeed);
        if (navAgent->IsStopped()) navAgent->SetIsStopped(false);
    }
    if (HeroAnimBase* wrapper = Anim()) wrapper->Run();
}

void HeroBase::OnLocationIng() {
    if (glm::distance(GetTransform().Position(), locationPosition) <= 3.f) {
        moveTarget = nullptr;
        SetState(ERoleState::FindTarget);
    }
}
