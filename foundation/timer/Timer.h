#pragma once
// [SECTION] Delayed actions
// Each call starts a routine on the owner component: the action lives and dies with its owner (stopped
// routines, destroyed or deactivated owner: the action never runs) and needs no unregistering. The owner
// must be active; an inactive or missing owner is refused with a log line and nothing is scheduled.
//
//   Schedule            `delay` seconds of scaled game time (stands still at time scale 0). The action
//                       never runs inside the call, even for a delay <= 0.
//   ScheduleRealtime    `delay` seconds of real time (runs while the game is paused).
//   ScheduleEndOfFrame  the end of the current frame.
//   ScheduleFrames      `count` frame resumptions; count <= 0 runs the action inside the call.
//   ScheduleScoreUpdater  steps a ScoreUpdater at the end of every frame until it completes.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "foundation/timer/ScoreUpdater.h"

class Timer {
public:
    using Action = std::function<void()>;

    // The handle can be given to the owner's StopRoutine.
    static engine::RoutineHandle Schedule(float delay, Action action, engine::Component* owner);
    static void ScheduleRealtime(float delay, Action action, engine::Component* owner);
    static void ScheduleEndOfFrame(Action action, engine::Component* owner);
    static void ScheduleFrames(int count, Action action, engine::Component* owner);
    // The updater is returned at once so the caller can stop it with Complete.
    static std::shared_ptr<ScoreUpdater> ScheduleScoreUpdater(int from, int to, std::function<void(int)> onProgress,
                                                              std::function<void(int)> onComplete,
                                                              engine::Component* owner);

    // The routines, unstarted.
    static engine::Routine DelayRoutine(float delay, Action action);
    static engine::Routine RealtimeRoutine(float delay, Action action);
    static engine::Routine EndOfFrameRoutine(Action action);
    static engine::Routine FramesRoutine(int count, Action action);
    static engine::Routine UpdaterRoutine(std::shared_ptr<IUpdater> updater);

private:
    static engine::RoutineHandle Start(engine::Component* owner, engine::Routine routine, const char* name);
};
