#pragma once
// [SECTION] Time
// Frame times, advanced once per Engine::Tick. All values in seconds.

namespace engine {

class Time {
public:
    static float DeltaTime();          // this frame, scaled by TimeScale and capped at MaximumDeltaTime
    static float UnscaledDeltaTime();  // this frame as given to Tick (or the fixed step)
    static float TimeScale();
    static void SetTimeScale(float scale);  // negative values are logged and read as 0
    static int FrameCount();                // frames completed; 0 during the first Tick
    static double ScaledTime();             // sum of DeltaTime since start (or Engine::Reset)
    static double UnscaledTime();           // sum of UnscaledDeltaTime
    static double RealtimeSinceStartup();   // from Clock::Steady(), independent of Tick
    static float MaximumDeltaTime();        // cap on one frame's step before the time scale applies (1/3 s)
    static void SetMaximumDeltaTime(float seconds);

private:
    friend class Engine;
    static void BeginFrame(float unscaledDelta);
    static void EndFrame();
    static void Reset();
};

}  // namespace engine
