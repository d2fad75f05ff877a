/*
 * Ties a unit's combat to its skeletal animation. At creation a unit finds its wrapper and
 * subscribes to its events; a matching skeleton event then starts the attack. Skill releases reach
 * the same wrapper as changes of the skeleton's time scale, and the shooter variant also moves its
 * shooting point on each attacking update. Units lacking a wrapper skip the animation steps.
 */
#include "skills/units/KelvarHeroBase.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "skills/anim/KelvarHeroAnim.h"

void KelvarHeroBase::Awake() {
    HeroBase::Awake();
    kelvarAnim = engine::RefCast<KelvarHeroAnim>(anim);
    KelvarHeroAnim* wrapper = kelvarAnim.Get();
    if (wrapper == nullptr) {
        LOG_ERROR("没有KelvarHeroAnim");
        return;
    }
    wrapper->FrameEvent.push_back(KelvarHeroAnim::EventListener::Bind(this, &KelvarHeroBase::FrameEvent));
}

void KelvarHeroBase::FrameEvent(engine::TrackEntry& /*entry*/, const engine::SkeletonEvent& e) {
    // def is tested first, so Name() is asked only of an event that has a definition. Attack is
    // virtual, so a subclass can replace the hit.
    if (e.def != nullptr && e.Name() == attackEvent) Attack(GetCommonAttackInfo());
}

void KelvarHeroBase::OnHeroReleaseSkill(bool self) {
    if (KelvarHeroAnim* wrapper = kelvarAnim.Get()) {
        // Must come before the base call: the release can end inside it, setting the scale back to
        // 1, and a later write here would leave the skeleton at 0.2 or 0.
        if (engine::SkeletonAnimation* skeleton = wrapper->Skeleton()) skeleton->SetTimeScale(self ? CASTER_TIME_SCALE : 0.f);
    }
    HeroBase::OnHeroReleaseSkill(self);
}

void KelvarHeroBase::ReleaseSkillEnd(bool self) {
    HeroBase::ReleaseSkillEnd(self);
    if (!IsAlive()) return;
    if (KelvarHeroAnim* wrapper = kelvarAnim.Get()) {
        if (engine::SkeletonAnimation* skeleton = wrapper->Skeleton()) skeleton->SetTimeScale(1.f);
    }
}

// [SECTION] ShooterHero

glm::vec3 ShooterHero::AimPoint(glm::vec3 self, glm::vec3 right, glm::vec3 enemy, float aimRotateAngle) {
    const glm::vec2 o(self.x, self.y);
    const glm::vec2 e(enemy.x, enemy.y);
    glm::vec2 r(right.x, right.y);
    const glm::vec2 toEnemy = e - o;
    const float lengths = glm::length(toEnemy) * glm::length(r);
    float angle = 0.f;
    // Rounding can push the cosine slightly past 1, where acos gives NaN, hence the clamp.
    // Example: right (1, 0) and an enemy 5 right and 5 up give 45 degrees, outside a 30 degree
    // cone. A zero-length vector leaves the angle at 0.
    if (lengths > 0.f) angle = glm::degrees(std::acos(std::clamp(glm::dot(toEnemy, r) / lengths, -1.f, 1.f)));
    if (angle <= aimRotateAngle) return glm::vec3(e, 0.f);
    // Unit length puts the edge point one unit from self, however long right was.
    if (glm::length(r) > 0.f) r = glm::normalize(r);
    const float turn = glm::radians(e.y > o.y ? aimRotateAngle : -aimRotateAngle);
    const glm::vec2 edge(r.x * std::cos(turn) - r.y * std::sin(turn), r.x * std::sin(turn) + r.y * std::cos(turn));
    return glm::vec3(o + edge, 0.f);
}

void ShooterHero::OnAttacking() {
    KelvarHeroBase::OnAttacking();
    const HeroBase* target = enemy.Get();
    engine::Transform* point = shootPoint.Get();
    // With no enemy or no shooting point, nothing is moved.
    if (target == nullptr || point == nullptr) return;
    point->SetPosition(AimPoint(GetTransform().Position(), GetTransform().Right(), target->GetTransform().Position(),
                                aimRotateAngle));
}

// [SECTION] GunmanHero

void GunmanHero::Awake() {
    KelvarHeroBase::Awake();
    // Casts the same anim that the base class cast, so both handles refer to one wrapper.
    gunmanAnim = engine::RefCast<GunmanHeroAnim>(anim);
    if (!gunmanAnim) LOG_ERROR("没有KelvarHeroAnim");
}

void GunmanHero::OnAttackEnd() {
    if (GunmanHeroAnim* wrapper = gunmanAnim.Get()) wrapper->StopAttack();
}
