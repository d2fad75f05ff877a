#pragma once
// [SECTION] KelvarHeroAnim
// The skeletal flavour of the unit's animation wrapper: it plays the unit's named animations on the
// skeleton's track 0 (SkeletonAnimation on the same object unless set) and forwards the skeleton's
// start, complete, end and event notifications to its own listeners. The skeleton's time scale is the
// only speed control of such a unit: AnimatorSpeed is stored and answered, and haste does not change
// the playback. Skeletal units cast no skills, so the skill, sleep and attack-speed calls do nothing.
//
// A flinch (Injured) plays InjureName once and then goes back to the looping animation it cut short
// (with that animation's time scale), so a unit hit in the middle of its attack loop keeps attacking.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/anim/HeroAnimBase.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

class KelvarHeroAnim : public engine::Cloneable<KelvarHeroAnim, HeroAnimBase> {
public:
    using EntryListener = engine::Delegate<void(engine::TrackEntry&)>;
    using EventListener = engine::Delegate<void(engine::TrackEntry&, const engine::SkeletonEvent&)>;

    static constexpr float ATTACK_TIME_SCALE = 0.5f;

    KelvarHeroAnim() = default;
    // A copy for a cloned unit: the template settings only (listeners and the unit are found again).
    KelvarHeroAnim(const KelvarHeroAnim& other);
    ~KelvarHeroAnim() override;

    // [SECTION] Template settings
    engine::Ref<engine::SkeletonAnimation> m_skeleton;  // the one on this object when left empty
    std::string ApproachName, IdleName, RunName, AtkName, SkillName, DieName, WinName, LoserName, InjureName;

    // [SECTION] Notifications (listeners whose owner is gone are skipped)
    std::vector<EntryListener> AnimEnterEvent;
    std::vector<EntryListener> AnimLoopPointEvent;
    std::vector<EntryListener> AnimEndEvent;
    std::vector<EventListener> FrameEvent;

    engine::SkeletonAnimation* Skeleton() const { return m_skeleton.Get(); }

    void Awake() override;  // finds the unit and the skeleton
    void Start() override;  // subscribes to the skeleton's notifications
    void OnDestroy() override;

    // [SECTION] HeroAnimBase
    HeroBase* Hero() const override;
    float AnimatorSpeed() const override { return animatorSpeed; }
    void SetAnimatorSpeed(float speed) override { animatorSpeed = speed; }  // playback unchanged
    bool CanMove() const override { return true; }
    Key2Par GetSkillParSysByKey(const std::string& /*key*/) const override { return {}; }
    void Approach() override;
    void Run() override;
    void Idle() override;
    void ReleaseSkill(int /*i*/) override {}
    void StopSkillLoop() override {}
    void Attack() override;
    void Win() override;
    void Loser() override;
    void Die() override;
    void Injured() override;
    void Sleep() override {}
    void AwakeFromSleep() override {}
    void UpAttackSpeed(float /*v*/) override {}
    void Freeze() override;    // skeleton time scale 0
    void UnFreeze() override;  // skeleton time scale 1

protected:
    // Plays on track 0; null when the skeleton or the animation is missing (logged by the runtime).
    engine::TrackEntry* Play(const std::string& name, bool loop, int track = 0);

private:
    void Subscribe();
    void Unsubscribe();

    engine::Ref<HeroBase> hero;
    float animatorSpeed = 1.f;
    std::vector<uint64_t> listenerIds;
    engine::Ref<engine::SkeletonAnimation> subscribedTo;
};

// The gunman's wrapper: it aims and fires on tracks 1 and 2 while track 0 keeps the body's animation.
class GunmanHeroAnim : public engine::Cloneable<GunmanHeroAnim, KelvarHeroAnim> {
public:
    static constexpr int AIM_TRACK = 1;
    static constexpr int FIRE_TRACK = 2;

    std::string AtkAimName;

    void Attack() override;  // AtkAimName on track 1 and AtkName on track 2, looping at time scale 0.5
    void Win() override;     // WinName on track 0, looping
    void StopAttack();       // tracks 1 and 2 finish their present pass and stop
};
