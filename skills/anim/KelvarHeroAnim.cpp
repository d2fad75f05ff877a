/*
 * Plays a hero's named skeleton animations and passes the skeleton's notifications on to this
 * component's own listeners. Awake finds the hero and skeleton, Start subscribes and OnDestroy
 * unsubscribes. Most actions go through Play, which replaces what is on a track; Win and Loser in
 * the base class queue behind it instead. GunmanHeroAnim splits its attack over two tracks.
 */
#include "skills/anim/KelvarHeroAnim.h"

#include "battle/unit/HeroBase.h"
#include "engine/core/Log.h"

// hero, subscribedTo and listenerIds are not in this list: Awake looks the hero up again, and
// Subscribe registers listeners for the copy itself.
KelvarHeroAnim::KelvarHeroAnim(const KelvarHeroAnim& other)
    : engine::Cloneable<KelvarHeroAnim, HeroAnimBase>(other),
      m_skeleton(other.m_skeleton),
      ApproachName(other.ApproachName),
      IdleName(other.IdleName),
      RunName(other.RunName),
      AtkName(other.AtkName),
      SkillName(other.SkillName),
      DieName(other.DieName),
      WinName(other.WinName),
      LoserName(other.LoserName),
      InjureName(other.InjureName),
      animatorSpeed(other.animatorSpeed) {}

KelvarHeroAnim::~KelvarHeroAnim() = default;

void KelvarHeroAnim::Awake() {
    hero = GetComponentInParent<HeroBase>(true);
    // A skeleton that is already assigned is kept; the lookup only fills an empty reference.
    if (!m_skeleton) m_skeleton = GetComponent<engine::SkeletonAnimation>();
}

void KelvarHeroAnim::Start() { Subscribe(); }

void KelvarHeroAnim::OnDestroy() { Unsubscribe(); }

// The search covers calls made before Awake and a stored hero that is gone. Its result is not
// stored.
HeroBase* KelvarHeroAnim::Hero() const {
    if (HeroBase* unit = hero.Get()) return unit;
    return GetComponentInParent<HeroBase>(true);
}

// [SECTION] Notifications

namespace {

template <class L, class... A>
void Raise(std::vector<L>& listeners, A&... args) {
    // Calls go through the copy, so a listener added during the round waits for the next, and one
    // removed during it is still called if alive. IsAlive is tested just before each call because
    // an earlier listener may have ended a later one.
    const std::vector<L> copy = listeners;  // a listener may add or remove listeners
    for (const L& listener : copy) {
        if (listener.IsAlive()) listener(args...);
    }
    std::erase_if(listeners, [](const L& l) { return !l.IsAlive(); });
}

}  // namespace

void KelvarHeroAnim::Subscribe() {
    engine::SkeletonAnimation* skeleton = m_skeleton.Get();
    // Calling again with the same skeleton does nothing, so no notification is delivered twice.
    // After a change of skeleton, the old one is released first.
    if (skeleton == nullptr || subscribedTo == m_skeleton) return;
    Unsubscribe();
    subscribedTo = m_skeleton;
    // The lambdas hold a Ref instead of `this`, so a notification that arrives after this
    // component is gone finds null and does nothing.
    const engine::Ref<KelvarHeroAnim> self(this);
    engine::AnimationState& state = skeleton->State();
    listenerIds.push_back(state.AddStartListener([self](engine::TrackEntry& entry) {
        if (KelvarHeroAnim* wrapper = self.Get(); wrapper != nullptr && !wrapper->AnimEnterEvent.empty()) {
            Raise(wrapper->AnimEnterEvent, entry);
        }
    }));
    listenerIds.push_back(state.AddCompleteListener([self](engine::TrackEntry& entry) {
        if (KelvarHeroAnim* wrapper = self.Get(); wrapper != nullptr && !wrapper->AnimLoopPointEvent.empty()) {
            Raise(wrapper->AnimLoopPointEvent, entry);
        }
    }));
    listenerIds.push_back(state.AddEndListener([self](engine::TrackEntry& entry) {
        if (KelvarHeroAnim* wrapper = self.Get(); wrapper != nullptr && !wrapper->AnimEndEvent.empty()) {
            Raise(wrapper->AnimEndEvent, entry);
        }
    }));
    listenerIds.push_back(state.AddEventListener([self](engine::TrackEntry& entry, const engine::SkeletonEvent& e) {
        if (KelvarHeroAnim* wrapper = self.Get(); wrapper != nullptr && !wrapper->FrameEvent.empty()) {
            Raise(wrapper->FrameEvent, entry, e);
        }
    }));
}

void KelvarHeroAnim::Unsubscribe() {
    // Uses subscribedTo, not m_skeleton, which may have changed since: the ids belong to the state
    // that issued them.
    if (engine::SkeletonAnimation* skeleton = subscribedTo.Get()) {
        for (uint64_t id : listenerIds) skeleton->State().RemoveListener(id);
    }
    listenerIds.clear();
    subscribedTo = nullptr;
}

// [SECTION] Animations

engine::TrackEntry* KelvarHeroAnim::Play(const std::string& name, bool loop, int track) {
    engine::SkeletonAnimation* skeleton = m_skeleton.Get();
    // An animation with no name is skipped and the track keeps what it has. Callers that use the
    // entry must test for null.
    if (skeleton == nullptr || name.empty()) return nullptr;
    return skeleton->State().SetAnimation(track, name, loop);
}

void KelvarHeroAnim::Approach() { Play(ApproachName, true); }
void KelvarHeroAnim::Run() { Play(RunName, true); }
void KelvarHeroAnim::Idle() { Play(IdleName, true); }

void KelvarHeroAnim::Attack() {
    // The scale is set on this entry alone, so other animations keep their own speed.
    if (engine::TrackEntry* entry = Play(AtkName, true)) entry->SetTimeScale(ATTACK_TIME_SCALE);
}

void KelvarHeroAnim::Win() {
    engine::SkeletonAnimation* skeleton = m_skeleton.Get();
    if (skeleton == nullptr) return;
    skeleton->SetLoop(false);
    // Queued behind the current animation on track 0, with the looping idle behind it in turn.
    skeleton->State().AddAnimation(0, WinName, false, 0.f);
    skeleton->State().AddAnimation(0, IdleName, true, 0.f);
}

void KelvarHeroAnim::Loser() {
    engine::SkeletonAnimation* skeleton = m_skeleton.Get();
    if (skeleton == nullptr) return;
    skeleton->SetLoop(false);
    skeleton->State().AddAnimation(0, LoserName, false, 0.f);
    skeleton->State().AddAnimation(0, IdleName, true, 0.f);
}

// Plays once and queues nothing after it, unlike Win and Loser.
void KelvarHeroAnim::Die() { Play(DieName, false); }

void KelvarHeroAnim::Injured() {
    engine::SkeletonAnimation* skeleton = m_skeleton.Get();
    if (skeleton == nullptr || InjureName.empty()) return;
    const engine::TrackEntry* current = skeleton->State().GetCurrent(0);
    std::string resume;
    float resumeScale = 1.f;
    // Only a looping animation is resumed; a one-shot such as the death animation is not started
    // again after the hit.
    if (current != nullptr && current->Loop() && current->AnimationName() != InjureName) {
        // Name and scale are copied before Play replaces the current entry. A hit during a basic
        // attack thus returns to AtkName at ATTACK_TIME_SCALE, not at 1.
        resume = current->AnimationName();
        resumeScale = current->TimeScale();
    }
    if (Play(InjureName, false) == nullptr || resume.empty()) return;
    if (engine::TrackEntry* back = skeleton->State().AddAnimation(0, resume, true, 0.f)) back->SetTimeScale(resumeScale);
}

void KelvarHeroAnim::Freeze() {
    // Acts on the whole skeleton and leaves each entry's scale alone, so an attack resumes at its
    // own speed after UnFreeze.
    if (engine::SkeletonAnimation* skeleton = m_skeleton.Get()) skeleton->SetTimeScale(0.f);
}

void KelvarHeroAnim::UnFreeze() {
    if (engine::SkeletonAnimation* skeleton = m_skeleton.Get()) skeleton->SetTimeScale(1.f);
}

// [SECTION] GunmanHeroAnim

void GunmanHeroAnim::Attack() {
    // Aim and fire loop on separate tracks, so both run at once; an empty name leaves out just its
    // own track.
    if (engine::TrackEntry* aim = Play(AtkAimName, true, AIM_TRACK)) aim->SetTimeScale(ATTACK_TIME_SCALE);
    if (engine::TrackEntry* fire = Play(AtkName, true, FIRE_TRACK)) fire->SetTimeScale(ATTACK_TIME_SCALE);
}

// Replaces the current animation at once and loops, where the base class queues the win and then
// idles.
void GunmanHeroAnim::Win() { Play(WinName, true); }

void GunmanHeroAnim::StopAttack() {
    engine::SkeletonAnimation* skeleton = Skeleton();
    if (skeleton == nullptr) return;
    for (int track : {AIM_TRACK, FIRE_TRACK}) {
        // Ending the loop, instead of clearing the track, lets the current pass play to its end.
        if (engine::TrackEntry* entry = skeleton->State().GetCurrent(track)) entry->SetLoop(false);
    }
}
