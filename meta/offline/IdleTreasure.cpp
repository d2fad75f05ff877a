/*
 * Keeps one integer state and repaints the chest from it: Pick, ForceSetState and Upgrade write
 * state first and then call changeState.
 */
#include "meta/offline/IdleTreasure.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

void IdleTreasure::changeState() {
    for (const auto& pile : coins) {
        if (pile) pile->SetActive(false);
    }
    if (animator) animator->SetInteger("state", state);
    // State 2 shows coins[1]; state 0 shows none, and a list shorter than the state is tolerated.
    if (state > 0 && state <= static_cast<int>(coins.size()) && coins[static_cast<std::size_t>(state - 1)])
        coins[static_cast<std::size_t>(state - 1)]->SetActive(true);
}

void IdleTreasure::Collect() {
    if (state <= 1 && animator) animator->SetTrigger("collect");
}

void IdleTreasure::Pick() {
    state = 0;
    changeState();
}

void IdleTreasure::ForceSetState(int value) {
    state = std::clamp(value, 0, MAX_STATE);
    changeState();
}

void IdleTreasure::Upgrade() {
    state = std::min(state + 1, MAX_STATE);
    changeState();
}

void IdleTreasure::PlayCollectParticle() {
    if (particle) particle->Play();
}

int IdleTreasure::StateForCountDown(int timeCountDown) {
    // Fewer seconds left means a fuller chest: 43200 gives 0 and 30000 gives 2.
    if (timeCountDown >= 38881 && timeCountDown <= 43200) return 0;
    if (timeCountDown >= 32401 && timeCountDown <= 38880) return 1;
    if (timeCountDown >= 21601 && timeCountDown <= 32400) return 2;
    return 3;
}
