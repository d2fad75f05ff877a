#pragma once
// [SECTION] Skeletal unit classes
// KelvarHeroBase is the unit class bound to the skeletal wrapper (KelvarHeroAnim): the skeleton event
// named `attackEvent` is the hit of its common attack, and the skeleton's time scale follows main-skill
// releases. Such units raise no skill events and never use skills.
//   KnightHero   a plain KelvarHeroBase
//   ShooterHero  keeps its shooting point within a cone of aimRotateAngle degrees about its right side
//   GunmanHero   a ShooterHero whose GunmanHeroAnim aims and fires on two extra tracks
//
// A release: the caster's skeleton is lowered to 0.2 and every other skeletal unit's to 0 before the
// base release runs; the base ends the release within the same call (ReleaseSkillEnd), which puts every
// skeleton back to 1, so no unit is left slowed or frozen.

#include <string>

#include "battle/unit/HeroBase.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Ref.h"
#include "skills/anim/KelvarHeroAnim.h"

namespace engine {
struct SkeletonEvent;
}

class KelvarHeroBase : public HeroBase {
public:
    static constexpr float CASTER_TIME_SCALE = 0.2f;

    std::string attackEvent;  // the skeleton event that is the attack hit (template setting)

    // The unit's creation, then binds the wrapper: a KelvarHeroAnim among the children, else the error
    // "没有KelvarHeroAnim" is logged and the unit gets no attack events.
    void Awake() override;
    void OnHeroReleaseSkill(bool self) override;
    void ReleaseSkillEnd(bool self) override;
    // The attack event hits the current enemy; no other event is handled.
    virtual void FrameEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& e);

    KelvarHeroAnim* GetKelvarAnim() const { return kelvarAnim.Get(); }

protected:
    engine::Ref<KelvarHeroAnim> kelvarAnim;
};

class KnightHero : public KelvarHeroBase {};

class ShooterHero : public KelvarHeroBase {
public:
    float aimRotateAngle = 30.f;                // degrees
    engine::Ref<engine::Transform> shootPoint;  // may be missing

    void OnAttacking() override;

    // Where the shooting point goes for an enemy at `enemy` (the plane x, y; z dropped): the enemy
    // itself while it lies within aimRotateAngle of `right`, else one unit from `self` at the cone's edge
    // on the enemy's side. Exposed for tests.
    static glm::vec3 AimPoint(glm::vec3 self, glm::vec3 right, glm::vec3 enemy, float aimRotateAngle);
};

class GunmanHero : public ShooterHero {
public:
    void Awake() override;  // the KelvarHeroBase creation, then the gunman wrapper
    void OnAttackEnd() override;

protected:
    engine::Ref<GunmanHeroAnim> gunmanAnim;
};
