/*
 * Turns the unit's animation requests into animator parameters and cross-fades, and carries clip
 * events and state changes back to the unit. Awake finds the unit and the animator and binds the
 * clip receivers; after that, requests write parameters, and the state callbacks clear the flags
 * that ReleaseSkill, Injured and Sleep set. A cast or a flinch therefore ends when the animator
 * changes state, not when a request returns. The unit and the animator are reached through
 * handles, and a missing one skips the step that needs it.
 */
#include "battle/anim/AnimHeroAnim.h"

#include <algorithm>

#include "battle/services/BattleSeams.h"
#include "battle/unit/BattleHero.h"
#include "battle/unit/HeroBase.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace {

// Parameter ids, computed once.
const int STATE = engine::AnimatorRuntime::StringToHash("State");
const int SKILL_INDEX = engine::AnimatorRuntime::StringToHash("SkillIndex");
const int SKILL_STEP_LOOP = engine::AnimatorRuntime::StringToHash("SkillStepLoop");
const int RIGID_ENUM = engine::AnimatorRuntime::StringToHash("RigidEnum");
const int WIN = engine::AnimatorRuntime::StringToHash("Win");
const int LOSER = engine::AnimatorRuntime::StringToHash("Loser");
const int DIE = engine::AnimatorRuntime::StringToHash("Die");
const int ATTACK_SPEED = engine::AnimatorRuntime::StringToHash("AttackSpeed");

constexpr const char* SKILL_ENTRY = "Base Layer.Skill.EntryState";
constexpr const char* RIGID_ENTRY = "Base Layer.Rigid.EntryState";
constexpr float SKILL_SHAKE_SECONDS = 0.25f;
constexpr float SKILL_SHAKE_STRENGTH = 0.4f;

enum StateValue { IDLE = 0, APPROACH = 1, RUN = 2, ATTACK = 3 };
enum RigidValue { RIGID_NONE = 0, RIGID_FLINCH = 1, RIGID_SLEEP = 2 };

void PlayDefault(engine::Animator& animator) { animator.Play("default", 0); }

}  // namespace

// The unit, the bound animator and the listeners start empty in the copy. A copied boundAnimator
// equal to m_animator would make BindAnimator return early, with no receiver registered for the
// copy.
AnimHeroAnim::AnimHeroAnim(const AnimHeroAnim& other)
    : engine::Cloneable<AnimHeroAnim, HeroAnimBase>(other),
      IAnimListener(other),
      m_animator(other.m_animator),
      parSys(other.parSys),
      animatorSpeed(other.animatorSpeed) {}

engine::Animator* AnimHeroAnim::GetAnimator() const { return m_animator.Get(); }

// The cached handle is tried first. The search runs only while this component is alive on an
// object, and a miss leaves the handle empty, so the next call searches again.
HeroBase* AnimHeroAnim::Hero() const {
    if (HeroBase* unit = hero.Get()) return unit;
    if (GetSceneObject() == nullptr || !IsAlive()) return nullptr;
    hero = GetComponentInParent<HeroBase>(true);
    return hero.Get();
}

// [SECTION] Hooks

void AnimHeroAnim::Awake() {
    hero = GetComponentInParent<HeroBase>(true);
    if (!m_animator) m_animator = GetComponent<engine::Animator>();
    // Must follow the lookup above, because BindAnimator reads m_animator through GetAnimator.
    BindAnimator();
}

void AnimHeroAnim::OnDestroy() {
    // Uses the animator the receivers were registered on, since m_animator is public and may point
    // elsewhere by now.
    if (engine::Animator* animator = boundAnimator.Get()) animator->RemoveEventReceivers(this);
    boundAnimator.Reset();
}

// Calling this again with the same animator changes nothing, so no receiver is registered twice;
// with another animator the receivers move over to it.
void AnimHeroAnim::BindAnimator() {
    engine::Animator* animator = GetAnimator();
    if (animator == nullptr) {
        LOG_WARN("AnimHeroAnim on ", GetSceneObject()->Name(), ": no animator; the unit is not animated");
        return;
    }
    if (boundAnimator.Get() == animator) return;
    if (engine::Animator* old = boundAnimator.Get()) old->RemoveEventReceivers(this);
    animator->AddEventReceiver("FrameCallback", this, &AnimHeroAnim::OnFrameCallbackEvent);
    animator->AddEventReceiver("FrameCallback_Skill", this, &AnimHeroAnim::OnFrameCallbackSkillEvent);
    animator->AddEventReceiver("FrameCallback_ParticleSystem", this, &AnimHeroAnim::OnParticleSystemEvent);
    animator->AddEventReceiver("AnimationCallbackEffect", this, &AnimHeroAnim::OnAnimationCallbackEffectEvent);
    boundAnimator = animator;
    // Applies a speed requested before binding: SetAnimatorSpeed(2) without an animator only
    // stores 2, and it takes effect here. A stored -0.5 plays as 0.
    animator->SetSpeed(std::max(0.f, animatorSpeed));
}

// [SECTION] Speed

void AnimHeroAnim::SetAnimatorSpeed(float speed) {
    animatorSpeed = speed;
    if (engine::Animator* animator = GetAnimator()) animator->SetSpeed(std::max(0.f, speed));
}

// Reads the animator's own speed, not the stored one, so a unit frozen in the middle of a run
// cannot move although its state is still "Run".
bool AnimHeroAnim::CanMove() const {
    engine::Animator* animator = GetAnimator();
    if (animator == nullptr || animator->Speed() <= 0.f) return false;
    return animator->GetCurrentAnimatorStateInfo(0).IsName("Run");
}

// With duplicate keys the earliest entry in parSys wins. The result is a copy, so changing it does
// not touch the template.
Key2Par AnimHeroAnim::GetSkillParSysByKey(const std::string& key) const {
    for (const Key2Par& entry : parSys) {
        if (entry.key == key) return entry;
    }
    return Key2Par{};
}

// [SECTION] Animations

void AnimHeroAnim::Approach() {
    if (engine::Animator* a = GetAnimator()) a->SetInteger(STATE, APPROACH);
}

void AnimHeroAnim::Run() {
    if (engine::Animator* a = GetAnimator()) a->SetInteger(STATE, RUN);
}

void AnimHeroAnim::Idle() {
    if (engine::Animator* a = GetAnimator()) a->SetInteger(STATE, IDLE);
}

void AnimHeroAnim::Attack() {
    if (engine::Animator* a = GetAnimator()) a->SetInteger(STATE, ATTACK);
}

void AnimHeroAnim::ReleaseSkill(int i) {
    if (engine::Animator* a = GetAnimator()) {
        // The index goes in before the cross-fade, so the entry state is reached with this cast's
        // number and not the previous one.
        a->SetInteger(SKILL_INDEX, i);
        a->CrossFade(SKILL_ENTRY, 0.f, 0);
    }
    if (HeroBase* unit = Hero()) unit->inSkill = true;
}

void AnimHeroAnim::StopSkillLoop() {
    if (engine::Animator* a = GetAnimator()) a->SetInteger(SKILL_STEP_LOOP, -1);
}

void AnimHeroAnim::Win() {
    if (engine::Animator* a = GetAnimator()) {
        // State returns to 0 along with the trigger, so an earlier run or attack request does not
        // linger in the parameter. Loser and Die do the same.
        a->SetInteger(STATE, IDLE);
        a->SetTrigger(WIN);
    }
}

void AnimHeroAnim::Loser() {
    if (engine::Animator* a = GetAnimator()) {
        a->SetInteger(STATE, IDLE);
        a->SetTrigger(LOSER);
    }
}

void AnimHeroAnim::Die() {
    if (engine::Animator* a = GetAnimator()) {
        a->SetInteger(STATE, IDLE);
        a->SetTrigger(DIE);
    }
}

void AnimHeroAnim::Injured() {
    engine::Animator* a = GetAnimator();
    // In a state without the "Idle" tag a hit leaves the flag, the parameter and the playing
    // animation untouched, so a flinch does not cut such a state short.
    if (a == nullptr || !a->GetCurrentAnimatorStateInfo(0).IsTag("Idle")) return;
    if (HeroBase* unit = Hero()) unit->rigid = true;
    a->SetInteger(RIGID_ENUM, RIGID_FLINCH);
    a->CrossFade(RIGID_ENTRY, 0.f, 0);
}

// Has no state check, unlike Injured: sleep interrupts whatever is playing.
void AnimHeroAnim::Sleep() {
    if (HeroBase* unit = Hero()) unit->rigid = true;
    if (engine::Animator* a = GetAnimator()) {
        a->SetInteger(RIGID_ENUM, RIGID_SLEEP);
        a->CrossFade(RIGID_ENTRY, 0.f, 0);
    }
}

// Changes only the parameter. The unit stays rigid until the animator leaves the "Rigid"-tagged
// state and OnStateExit clears the flag.
void AnimHeroAnim::AwakeFromSleep() {
    if (engine::Animator* a = GetAnimator()) a->SetInteger(RIGID_ENUM, RIGID_NONE);
}

// Adds to the current value without a limit: 1.0 raised by 0.2 gives 1.2, and a later call with
// -0.2 takes the bonus back.
void AnimHeroAnim::UpAttackSpeed(float v) {
    if (engine::Animator* a = GetAnimator()) a->SetFloat(ATTACK_SPEED, a->GetFloat(ATTACK_SPEED) + v);
}

void AnimHeroAnim::Freeze() {
    if (engine::Animator* a = GetAnimator()) a->SetSpeed(0.f);
}

void AnimHeroAnim::UnFreeze() {
    engine::Animator* a = GetAnimator();
    if (a == nullptr) return;
    const HeroBase* unit = Hero();
    // The speed comes from the unit's battleHero, not from animatorSpeed; without a unit or a
    // battleHero it is 1.
    a->SetSpeed(unit != nullptr && unit->battleHero ? unit->battleHero->BattleAnimationSpeed() : 1.f);
}

// [SECTION] State entries and exits

void AnimHeroAnim::OnStateEnter(const engine::AnimatorStateInfo& info) {
    if (info.IsName("Attack")) {
        // Runs on every reported entry, so a repeated attack needs the state to be entered again.
        if (HeroBase* unit = Hero()) unit->OnAttackLoopPoint();
    }
    if (info.IsTag("Idle")) {
        // The loop point may have destroyed the unit: resolve again.
        if (HeroBase* unit = Hero()) unit->inSkill = false;
    }
}

void AnimHeroAnim::OnStateExit(const engine::AnimatorStateInfo& info) {
    if (!info.IsTag("Rigid")) return;
    if (HeroBase* unit = Hero()) unit->rigid = false;
}

// [SECTION] Frame events

void AnimHeroAnim::AddFrameEventListener(FrameListener listener) {
    // Empty delegates are refused, but duplicates are kept: a listener added twice runs twice per
    // event.
    if (listener.IsEmpty()) return;
    frameEvent.push_back(std::move(listener));
}

void AnimHeroAnim::RemoveFrameEventListener(const FrameListener& listener) {
    const auto it = std::find(frameEvent.begin(), frameEvent.end(), listener);
    // Takes out the first equal entry only, so a listener added twice needs two removals.
    if (it != frameEvent.end()) frameEvent.erase(it);
}

void AnimHeroAnim::RaiseFrameEvent(const std::string& s) {
    // A listener may add or remove listeners, or destroy the unit: walk a copy and skip the gone.
    const std::vector<FrameListener> listeners = frameEvent;
    // The copy fixes who hears this event: a listener removed by an earlier one is still called if
    // its owner lives, and one added now waits for the next event.
    for (const FrameListener& listener : listeners) {
        if (listener.IsAlive()) listener(s);
    }
    // Prunes the member list, not the copy, so listeners added during the walk are kept.
    frameEvent.erase(std::remove_if(frameEvent.begin(), frameEvent.end(),
                                    [](const FrameListener& l) { return !l.IsAlive(); }),
                     frameEvent.end());
}

void AnimHeroAnim::FrameCallback(const std::string& s) { RaiseFrameEvent(s); }

void AnimHeroAnim::FrameCallback_Skill(int i) {
    RaiseFrameEvent("Skill" + std::to_string(i));
    // Comes after the listeners and happens even when there are none.
    if (i == 1) engine::Services::Get<ICameraShake>().Shake(SKILL_SHAKE_SECONDS, SKILL_SHAKE_STRENGTH, true);
}

// Accepts two forms. "key fire" looks up the bundle "fire" in parSys, while a text without the
// leading prefix, such as "Fx/Burst", is a path searched from this object's parent.
void AnimHeroAnim::FrameCallback_ParticleSystem(const std::string& path) {
    static const std::string KEY_PREFIX = "key ";
    if (path.rfind(KEY_PREFIX, 0) == 0) {
        std::string key = path;
        // Removes every occurrence of the prefix, not just the first: "key key a" becomes "key a",
        // then "a". A bundle's own key must therefore not contain "key ".
        for (std::size_t at = key.find(KEY_PREFIX); at != std::string::npos; at = key.find(KEY_PREFIX)) {
            key.erase(at, KEY_PREFIX.size());
        }
        const Key2Par bundle = GetSkillParSysByKey(key);
        // An empty key marks a miss. A bundle that was found may still lack its particles or its
        // animator, so each is checked separately below and both can play.
        if (bundle.key.empty()) return;
        if (engine::ParticleSystem* par = bundle.par.Get()) {
            par->GetSceneObject()->SetActive(true);
            if (engine::Transform* container = bundle.fxContainer.Get()) {
                // Under the unit's parent, so the burst stays where it started while the unit moves.
                const HeroBase* unit = Hero();
                engine::Transform* parent = unit != nullptr ? unit->GetTransform().Parent() : nullptr;
                par->GetTransform().SetParent(parent, true);
                // Placed after the re-parenting, so the container's position has the last word.
                // The particles stay under that parent afterwards, and each later event places
                // them anew.
                par->GetTransform().SetPosition(container->Position());
            }
            par->Play(true);
        }
        if (engine::Animator* effectAnimator = bundle.animator.Get()) {
            effectAnimator->GetSceneObject()->SetActive(true);
            PlayDefault(*effectAnimator);
        }
        return;
    }
    // The search starts one level up, so effects that sit beside the model are found. No parent or
    // no match ends the call silently.
    engine::Transform* parent = GetTransform().Parent();
    engine::Transform* child = parent != nullptr ? parent->Find(path) : nullptr;
    if (child == nullptr) return;
    child->GetSceneObject()->SetActive(true);
    // Only one of the two plays here, particles first, whereas a keyed bundle can play both.
    if (auto* par = child->GetSceneObject()->GetComponent<engine::ParticleSystem>()) {
        par->Play(true);
    } else if (auto* effectAnimator = child->GetSceneObject()->GetComponent<engine::Animator>()) {
        PlayDefault(*effectAnimator);
    }
}

void AnimHeroAnim::AnimationCallbackEffect(const std::string& effect) {
    if (HeroBase* unit = Hero()) unit->AnimationCallbackEffect(effect);
}

// These adapters unpack the one parameter each receiver needs, so the public receivers can be
// called without an animation event.
void AnimHeroAnim::OnFrameCallbackEvent(const engine::AnimationEvent& e) { FrameCallback(e.StringParameter()); }
void AnimHeroAnim::OnFrameCallbackSkillEvent(const engine::AnimationEvent& e) { FrameCallback_Skill(e.IntParameter()); }
void AnimHeroAnim::OnParticleSystemEvent(const engine::AnimationEvent& e) {
    FrameCallback_ParticleSystem(e.StringParameter());
}
void AnimHeroAnim::OnAnimationCallbackEffectEvent(const engine::AnimationEvent& e) {
    AnimationCallbackEffect(e.StringParameter());
}
