#pragma once
// [SECTION] IdleTreasure
// The idle battle's treasure chest: its look (animator integer "state", one coin pile per state 1..3)
// grows with the offline earnings collected so far, and goes back to 0 after a claim.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/singleton/BremForDebug.h"

namespace engine {
class SceneObject;
}

class IdleTreasure : public engine::Cloneable<IdleTreasure, BremForDebug> {
public:
    static constexpr int MAX_STATE = 3;

    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::Animator> animator;  // integer "state", trigger "collect"
    int state = 0;                           // 0 to 3
    std::vector<engine::Ref<engine::SceneObject>> coins;  // the piles; coins[state - 1] shows

    void Collect();  // the trigger "collect" while the chest is at most in state 1
    void Pick();     // back to 0
    void ForceSetState(int value);
    void Upgrade();  // one state up (at most 3)
    bool IsCanPick() const { return state > 0; }
    int GetState() const { return state; }
    void PlayCollectParticle();

    // The chest's state for the seconds left until the twelve-hour cap (GetCollect's countdown).
    static int StateForCountDown(int timeCountDown);

private:
    void changeState();
};
