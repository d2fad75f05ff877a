#include "battle/camera/TimeManager.h"

#include "engine/core/Time.h"

TimeManager& TimeManager::Instance() {
    static TimeManager instance;
    return instance;
}

void TimeManager::ChangeTimeSpeed(bool speedUp) {
    isSpeedUp = speedUp;
    ResetBattleTime();
}

void TimeManager::ResetTime() { engine::Time::SetTimeScale(1.f); }

void TimeManager::ResetBattleTime() { engine::Time::SetTimeScale(isSpeedUp ? SPEED_UP_SCALE : 1.f); }
