/*
 * Holds a unit in its idle animation between attacks by raising an animator flag on entry and
 * letting a timer lower it. The wrapper found on first entry leads to the unit's attack speed and
 * also owns the timer.
 */
#include "battle/unit/AtkIdleState.h"

#include "battle/anim/HeroAnimBase.h"
#include "battle/unit/BattleHero.h"
#include "battle/unit/HeroBase.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "foundation/timer/Timer.h"

int AtkIdleState::AtkIdle() {
    static const int id = engine::AnimatorRuntime::StringToHash("AtkIdle");
    return id;
}

void AtkIdleState::OnStateEnter(engine::AnimatorRuntime& animator, const engine::AnimatorStateInfo& state,
                                int /*layer*/) {
    if (!hero) {
        engine::Animator* host = animator.Host();
        if (host != nullptr) hero = host->GetComponent<HeroAnimBase>();
    }
    if (!state.IsName("Idle")) return;
    HeroAnimBase* wrapper = hero.Get();
    engine::Animator* host = animator.Host();
    if (wrapper == nullptr || host == nullptr) return;
    const HeroBase* unit = wrapper->Hero();
    const float atkSpeed = unit != nullptr && unit->battleHero ? unit->battleHero->AtkSpeed : 0.f;
    animator.SetBool("AtkIdle", true);
    // Leaves before the division below, with the flag still raised.
    if (atkSpeed <= 0.f) {
        LOG_WARN("AtkIdleState: attack speed ", atkSpeed, " of ", host->GetSceneObject()->Name(),
                 "; the pause between attacks never ends");
        return;
    }
    // The callback holds a reference and checks it, as the animator may be gone when the delay
    // ends; at attack speed 2 that is after 0.5 seconds.
    const engine::Ref<engine::Animator> animatorRef(host);
    Timer::Schedule(
        1.f / atkSpeed,
        [animatorRef] {
            if (engine::Animator* a = animatorRef.Get()) a->SetBool("AtkIdle", false);
        },
        wrapper);
}
