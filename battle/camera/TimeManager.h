#pragma once
// [SECTION] Battle time speed
// Switches the engine's time scale between normal speed and the battle's 1.5x speed-up, and holds the
// battle still while something freezes it. The speed-up switch is remembered for the program run;
// ResetTime goes back to normal speed without forgetting it, so ResetBattleTime (the next battle)
// returns to the chosen speed. The process reset forgets the switch and every freeze.
//
// Freezes: each reason (a skill being aimed, the pause dialog) holds the time scale at 0 from Freeze to
// Unfreeze. While any is held the switch may change but the scale stays 0; when the last one lets go
// the scale becomes the battle's speed (1.5 with the switch on, else 1). ResetTime drops every hold
// (leaving the battle: the scene that follows runs at 1).

#include <set>

class TimeManager {
public:
    static constexpr float SPEED_UP_SCALE = 1.5f;

    enum class Freeze { Aim, Pause };

    static TimeManager& Instance();

    // Stores the switch; the time scale follows at once (1.5 or 1) unless a freeze holds it at 0.
    void ChangeTimeSpeed(bool speedUp);
    // Time scale 1; every freeze is dropped; the stored switch stays.
    void ResetTime();
    // Time scale 1.5 or 1 by the stored switch, 0 while a freeze holds.
    void ResetBattleTime();
    // Time scale 0 (the battle frozen while a skill is aimed); the same as holding the aim freeze.
    void StopTime() { Hold(Freeze::Aim); }

    // Holds the time scale at 0 for `reason` (again while held: no change).
    void Hold(Freeze reason);
    // Lets go of `reason`; false (nothing changes) when it was not held. The last hold gone, the time
    // scale is the battle's speed.
    bool Release(Freeze reason);
    bool IsFrozen() const { return !holds.empty(); }
    bool IsHeld(Freeze reason) const { return holds.count(reason) != 0; }
    // The scale the battle runs at now: 0 while frozen, else 1.5 or 1 by the switch.
    float BattleScale() const;

    bool isSpeedUp = false;

private:
    std::set<Freeze> holds;
};
