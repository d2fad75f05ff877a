#pragma once
// [SECTION] Engine
// The frame loop. One Engine::Tick(dt) runs, in this order:
//   1. Time advances (dt, or the fixed step); routines sample the times (RoutineScheduler::BeginFrame)
//   2. Input hooks
//   3. Start for components enabled since the last Start step
//   4. Update
//   5. routines waiting on frames, seconds and conditions (RoutineScheduler::ResumeFrame)
//   6. LateUpdate
//   7. Tweens hooks, Animation hooks, Navigation hooks, Render hooks
//   8. end-of-frame routines (RoutineScheduler::ResumeEndOfFrame)
//   9. delayed destroys that are due; marked objects are freed
//  10. frameCount + 1
// Awake/OnEnable are not a step: they run at once when an object becomes active in its hierarchy.
// No exception leaves Tick: a throwing hook is logged and the frame goes on.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class FramePhase { Input, Tweens, Animation, Navigation, Render };

class Engine {
public:
    static void Tick(float dt);  // one frame; dt in seconds, ignored in fixed-step mode
    // Fixed-step mode (headless runs, tests): every Tick advances by `step` seconds.
    static void SetFixedStep(bool enabled, float step = 1.f / 60.f);
    static bool FixedStep();
    static float FixedStepSeconds();

    // A hook runs every frame in its phase, in the order added. The id removes it; a hook added while
    // its phase runs first runs in the next frame; removing one stops it at once.
    static uint64_t AddFrameHook(FramePhase phase, std::function<void()> hook);
    static void RemoveFrameHook(uint64_t id);

    static void NotifyApplicationPause(bool paused);
    static void NotifyApplicationFocus(bool focused);
    static void NotifyApplicationQuit();

    // Destroys the roots not marked DontDestroyOnLoad (freed at the end of this frame), then
    // instantiates the template "Scenes/<name>", or `name` itself, when one is registered.
    static void LoadScene(std::string_view name);
    static const std::string& ActiveSceneName();

    // Tests: destroys every object now (hooks run, memory freed), clears frame hooks, delayed destroys,
    // routines, time, fixed-step mode and layer names. Template registrations are kept.
    static void Reset();

    static bool InTick();  // true while Tick runs
};

}  // namespace engine
