#pragma once
// [SECTION] AnimHeroBase
// The unit class bound to the animator wrapper (AnimHeroAnim): it turns the wrapper's frame events into
// attacks, skill hits and state changes, and sets the animation speed around skill releases and time
// stops. Most per-hero classes derive from it (or from a ranged or soldier class below it).

#include <string>

#include "battle/unit/HeroBase.h"
#include "engine/core/Ref.h"

class AnimHeroAnim;

class AnimHeroBase : public HeroBase {
public:
    // The unit's creation, then binds the wrapper: an AnimHeroAnim among the children, else the error
    // "没有KelvarHeroAnim" is logged and no frame event reaches the unit.
    void Awake() override;

    // Frame events, in this order: empty text nothing; "cus..." loses every leading 'c', 'u' and 's' and
    // the rest goes to CustomFrameCallback; "ApproachEnd" -> FindTarget; "Attack" -> Attack with the
    // common attack record; "Skill<n>" -> SkillAttack(n - 1). Anything else is ignored.
    virtual void FrameEvent(const std::string& e);

    // The caster plays at 0.6 x its normal speed and every other unit at 0, then the base release runs
    // (which ends with ReleaseSkillEnd).
    void OnHeroReleaseSkill(bool self) override;
    void ReleaseSkillEnd(bool self) override;  // back to the normal speed 1 + Haste / 100
    void StaticSelf(bool value) override;      // true holds the animation at 0

    AnimHeroAnim* GetAnimHeroAnim() const;  // null when the wrapper is not the animator flavour

protected:
    float NormalAnimationSpeed() const;  // 1 + Haste / 100 of the live sheet (1 without one)

    engine::Ref<AnimHeroAnim> animAnim;
};
