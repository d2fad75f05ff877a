#include "battle/camera/TimeManager.h"

#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"

TimeManager& TimeManager::Instance() {
    static TimeManager instance;
    static const bool registered = engine::ProcessState::Register("battle.TimeManager", [] { instance = TimeManager(); });
    (void)registered;
    return instance;
}

void TimeManager::ChangeTimeSpeed(bool speedUp) {
    isSpeedUp = speedUp;
    ResetBattleTime();
}

void TimeManager::ResetTime() { engine::Time::SetTimeScale(1.f); }

void TimeManager::ResetBattleTime() { engine::Time::SetTimeScale(isSpeedUp ? SPEED_UP_SCALE : 1.f); }

void TimeManager::StopTime() { engine::Time::SetTimeScale(0.f); }
