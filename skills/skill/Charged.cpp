/*
 * Picks one target, sends the caster's particle to it by a tween, and deals the damage when the
 * tween completes. Since the skill object, caster, target or particle may be gone by then, the
 * callback holds Refs and a copy of the skill row instead of pointers.
 */
#include "skills/skill/Charged.h"

#include <glm/geometric.hpp>

#include "battle/anim/HeroAnimBase.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"

namespace HeroSkill::Archer {

namespace {

// Shared by the instant and the delayed path; the attack record is built here, so it reflects the
// caster at the moment of the hit.
void HitIfThere(const engine::Ref<HeroBase>& self, const engine::Ref<HeroBase>& aimed, const Skill& row) {
    HeroBase* caster = self.Get();
    HeroBase* target = aimed.Get();
    if (caster != nullptr && target != nullptr) caster->AttackForTarget(target, caster->GetSkillAttackInfo(row, false));
}

}  // namespace

void Charged::Do(const ReleaseSkillParameter* parameter) {
    HeroBase* caster = heroBase.Get();
    if (!skill || caster == nullptr) return;
    HeroBase* target = nullptr;
    // A selection whose first unit is gone gives null and ends the cast; it does not fall back to
    // the current enemy, which serves only when nothing was selected.
    if (parameter != nullptr && parameter->selectedItems && !parameter->selectedItems->empty()) {
        target = parameter->selectedItems->front().Get();
    } else {
        target = caster->enemy.Get();
    }
    if (target == nullptr) return;
    const engine::Ref<HeroBase> self = heroBase;
    const engine::Ref<HeroBase> aimed(target);
    // Copied by value because the callback runs after Do has returned.
    const Skill row = *skill;
    HeroAnimBase* wrapper = caster->anim.Get();
    engine::ParticleSystem* particles = wrapper != nullptr ? wrapper->GetSkillParSysByKey(PARTICLE_KEY).par.Get() : nullptr;
    if (particles == nullptr) {
        HitIfThere(self, aimed, row);  // a template without the particle still lands its hit
        return;
    }
    engine::Transform& flying = particles->GetTransform();
    const glm::vec3 direction = parameter != nullptr ? parameter->operationDirection : caster->GetTransform().Forward();
    // A zero direction gives LookAt nothing to face, so the particle keeps its rotation.
    if (glm::length(direction) > 0.f) flying.LookAt(flying.Position() + direction);
    particles->GetSceneObject()->SetActive(true);
    particles->Play(true);
    const engine::Ref<engine::ParticleSystem> shot(particles);
    // The end point is fixed at launch: a target that moves during the flight is still hit, though
    // the particle lands where it stood.
    engine::TransformTweens::Move(flying, target->Center(), FLIGHT_SECONDS).OnComplete([shot, self, aimed, row] {
        if (engine::ParticleSystem* p = shot.Get()) {
            p->GetSceneObject()->SetActive(false);
            // Back to the local origin, so the next shot starts from the wrapper again.
            p->GetTransform().SetLocalPosition(glm::vec3(0.f));
        }
        HitIfThere(self, aimed, row);
    });
}

}  // namespace HeroSkill::Archer
