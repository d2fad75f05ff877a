#pragma once
// [SECTION] Battle time speed
// Switches the engine's time scale between normal speed and the battle's 1.5x speed-up. The speed-up
// switch is remembered for the program run; ResetTime goes back to normal speed without forgetting it,
// so ResetBattleTime (the end of aiming, the next battle) returns to the chosen speed. The process
// reset forgets the switch.

class TimeManager {
public:
    static constexpr float SPEED_UP_SCALE = 1.5f;

    static TimeManager& Instance();

    // Stores the switch and sets the time scale to 1.5 (true) or 1 (false).
    void ChangeTimeSpeed(bool speedUp);
    // Time scale 1; the stored switch stays.
    void ResetTime();
    // Time scale 1.5 or 1 by the stored switch.
    void ResetBattleTime();
    // Time scale 0 (the battle frozen while a skill is aimed); the stored switch stays.
    void StopTime();

    bool isSpeedUp = false;
};
