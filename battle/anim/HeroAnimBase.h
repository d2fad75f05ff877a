#pragma once
// [SECTION] HeroAnimBase
// The animation wrapper every battle unit holds (found among the unit's children when the unit is
// created). The unit never talks to its animation system directly: it asks the wrapper to approach,
// run, attack, cast, win, lose, die, flinch, sleep, freeze and change speed. Two flavours exist: the
// animator wrapper (AnimHeroAnim) and the skeletal wrapper.
//
// The wrapper's animation events call back into the unit: "Attack" (common attack hit), "Skill" plus a
// number (skill hit), "ApproachEnd" (start looking for a target) and texts beginning with "cus" (the
// unit's custom frame callback). The unit class that binds a flavour turns them into calls.

#include <string>

#include "engine/core/Ref.h"
#include "foundation/singleton/BremForDebug.h"

namespace engine {
class Animator;
class ParticleSystem;
class Transform;
}  // namespace engine

class HeroBase;

// One effect bundle of a unit's model, registered on the template under a key. Every part may be
// missing; an empty key is the "none found" record.
struct Key2Par {
    std::string key;
    engine::Ref<engine::Transform> fxContainer;  // where a burst is placed; may be null
    engine::Ref<engine::ParticleSystem> par;     // may be null
    engine::Ref<engine::Animator> animator;      // an effect animator playing "default"; may be null
};

class HeroAnimBase : public BremForDebug {
public:
    // [SECTION] Unit
    // The unit this wrapper animates, or nullptr (no unit above it, or the unit is gone). Valid this frame.
    virtual HeroBase* Hero() const = 0;

    // [SECTION] Speed
    virtual float AnimatorSpeed() const = 0;        // the speed last requested (may be below 0)
    virtual void SetAnimatorSpeed(float speed) = 0;  // play-back speed; 0 freezes, below 0 plays as 0
    virtual bool CanMove() const = 0;                // false while an animation that roots the unit plays

    // The first effect bundle registered under `key`; an empty record when there is none.
    virtual Key2Par GetSkillParSysByKey(const std::string& key) const = 0;

    // [SECTION] Animations
    virtual void Approach() = 0;
    virtual void Run() = 0;
    virtual void Idle() = 0;
    virtual void ReleaseSkill(int i) = 0;  // skill animation i, 1 = the main skill
    virtual void StopSkillLoop() = 0;      // leave a looping skill animation
    virtual void Attack() = 0;             // common attack animation
    virtual void Win() = 0;
    virtual void Loser() = 0;
    virtual void Die() = 0;
    virtual void Injured() = 0;  // flinch when hit
    virtual void Sleep() = 0;    // fall asleep (stun or sleep debuff)
    virtual void AwakeFromSleep() = 0;
    virtual void UpAttackSpeed(float v) = 0;  // adds v to the attack animation's speed
    virtual void Freeze() = 0;                // stops the animation (the requested speed is kept)
    virtual void UnFreeze() = 0;              // resumes at the unit's normal speed
};
