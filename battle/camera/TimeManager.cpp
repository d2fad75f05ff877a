/*
 * Derives the engine's time scale from two pieces of state, the speed-up switch and the set of
 * held freezes, with freezes taking precedence.
 */
#include "battle/camera/TimeManager.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"

TimeManager& TimeManager::Instance() {
    static TimeManager instance;
    static const bool registered = engine::ProcessState::Register("battle.TimeManager", [] { instance = TimeManager(); });
    (void)registered;
    return instance;
}

float TimeManager::BattleScale() const {
    if (IsFrozen()) return 0.f;
    return isSpeedUp ? SPEED_UP_SCALE : 1.f;
}

void TimeManager::ChangeTimeSpeed(bool speedUp) {
    isSpeedUp = speedUp;
    ResetBattleTime();
}

void TimeManager::ResetTime() {
    holds.clear();
    engine::Time::SetTimeScale(1.f);
}

void TimeManager::ResetBattleTime() { engine::Time::SetTimeScale(BattleScale()); }

void TimeManager::Hold(Freeze reason) {
    holds.insert(reason);
    engine::Time::SetTimeScale(0.f);
}

bool TimeManager::Release(Freeze reason) {
    // Releasing Aim while Pause is still held recomputes the scale as 0; a reason that was not
    // held leaves the scale untouched.
    if (holds.erase(reason) == 0) return false;
    ResetBattleTime();
    return true;
}
