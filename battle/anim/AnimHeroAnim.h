#pragma once
// [SECTION] AnimHeroAnim
// The animator flavour of the unit's animation wrapper. It sits on the unit's model object next to
// the Animator and drives it through the unit's animator contract:
//   "State" int (0 idle, 1 approach, 2 run, 3 attack), "SkillIndex" int, "SkillStepLoop" int (-1 leaves
//   a skill loop), "RigidEnum" int (0 none, 1 flinch, 2 sleep), "AttackSpeed" float, triggers "Win",
//   "Loser", "Die"; states "Base Layer.Skill.EntryState" and "Base Layer.Rigid.EntryState"; the state
//   named "Run" (the only one the unit may move in) and the one named "Attack" (its attack loop point);
//   tags "Idle" (entering it ends a cast; only idle states flinch) and "Rigid" (leaving it ends a flinch).
// Clip events reach it by receiver name: "FrameCallback" (text), "FrameCallback_Skill" (int),
// "FrameCallback_ParticleSystem" (text) and "AnimationCallbackEffect" (text). Its AnimStateListener
// behaviours report the states' entries and exits.
//
// The unit's flags `inSkill` and `rigid` are driven from here: ReleaseSkill sets inSkill and entering
// an "Idle"-tagged state clears it; a flinch or sleep sets rigid and leaving a "Rigid"-tagged state
// clears it.

#include <functional>
#include <string>
#include <vector>

#include "battle/anim/HeroAnimBase.h"
#include "battle/anim/IAnimListener.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
struct AnimationEvent;
}  // namespace engine

class AnimHeroAnim : public engine::Cloneable<AnimHeroAnim, HeroAnimBase>, public IAnimListener {
public:
    using FrameListener = engine::Delegate<void(const std::string&)>;
    // Skill point 1 shakes the battle camera through the seam ICameraShake.

    AnimHeroAnim() = default;
    // A copy for a cloned unit: the template settings only. The unit, the listeners and the receivers
    // are found and registered again by the copy's own Awake.
    AnimHeroAnim(const AnimHeroAnim& other);

    // [SECTION] Template settings
    engine::Ref<engine::Animator> m_animator;  // the animator; the one on this object when left empty
    std::vector<Key2Par> parSys;               // effect bundles by key

    // [SECTION] HeroAnimBase
    // The unit on this object or above; looked up again while none is found (a wrapper woken before
    // its unit was added).
    HeroBase* Hero() const override;
    float AnimatorSpeed() const override { return animatorSpeed; }
    void SetAnimatorSpeed(float speed) override;  // stored as given; the animator plays max(0, speed)
    bool CanMove() const override;  // speed above 0 and layer 0 in the state named "Run"
    Key2Par GetSkillParSysByKey(const std::string& key) const override;
    void Approach() override;
    void Run() override;
    void Idle() override;
    void ReleaseSkill(int i) override;
    void StopSkillLoop() override;
    void Attack() override;
    void Win() override;
    void Loser() override;
    void Die() override;
    void Injured() override;  // only from an "Idle"-tagged state
    void Sleep() override;
    void AwakeFromSleep() override;
    void UpAttackSpeed(float v) override;
    void Freeze() override;    // animator speed 0; the requested speed is kept
    void UnFreeze() override;  // animator speed 1 + Haste / 100 of the unit's live sheet

    // [SECTION] IAnimListener
    void OnStateEnter(const engine::AnimatorStateInfo& info) override;
    void OnStateExit(const engine::AnimatorStateInfo& info) override;

    // [SECTION] Frame events
    // The unit subscribes here (the animator-driven unit base). Listeners whose owner is gone are skipped.
    void AddFrameEventListener(FrameListener listener);
    void RemoveFrameEventListener(const FrameListener& listener);
    int FrameEventListenerCount() const { return static_cast<int>(frameEvent.size()); }

    // Clip-event receivers (also callable directly).
    void FrameCallback(const std::string& s);  // raises FrameEvent(s)
    void FrameCallback_Skill(int i);           // raises "Skill<i>"; skill 1 also shakes the camera
    void FrameCallback_ParticleSystem(const std::string& path);
    void AnimationCallbackEffect(const std::string& effect);  // to the unit's hook

    // [SECTION] Hooks
    // Finds the unit (this object or a parent) and the animator, and registers the clip receivers.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Animator* GetAnimator() const;
    void RaiseFrameEvent(const std::string& s);
    void BindAnimator();

    void OnFrameCallbackEvent(const engine::AnimationEvent& e);
    void OnFrameCallbackSkillEvent(const engine::AnimationEvent& e);
    void OnParticleSystemEvent(const engine::AnimationEvent& e);
    void OnAnimationCallbackEffectEvent(const engine::AnimationEvent& e);

    float animatorSpeed = 1.f;
    mutable engine::Ref<HeroBase> hero;
    std::vector<FrameListener> frameEvent;
    engine::Ref<engine::Animator> boundAnimator;  // the animator our receivers are registered on
};
