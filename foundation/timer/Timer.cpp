/*
 * Wraps an action or an updater in a coroutine that waits first and acts afterwards. The public
 * calls build such a routine and pass it to Start(), the one place that checks the owner and
 * launches it there. The coroutines take their arguments by value because their frames outlive the
 * scheduling call; references could dangle across a wait.
 */
#include "foundation/timer/Timer.h"

#include "engine/core/Log.h"

namespace {
engine::Routine StepAtEndOfFrame(std::shared_ptr<IUpdater> updater) {
    co_await engine::WaitEndOfFrame{};
    updater->Update();
}
}  // namespace

engine::Routine Timer::DelayRoutine(float delay, Action action) {
    co_await engine::WaitSeconds{delay};
    // Calling an empty std::function throws, so a missing action is skipped here and in the other
    // routines.
    if (action) action();
}

engine::Routine Timer::RealtimeRoutine(float delay, Action action) {
    co_await engine::WaitRealSeconds{delay};
    if (action) action();
}

engine::Routine Timer::EndOfFrameRoutine(Action action) {
    co_await engine::WaitEndOfFrame{};
    if (action) action();
}

// Each pass suspends once: with count 2 the action runs in the second resumption.
engine::Routine Timer::FramesRoutine(int count, Action action) {
    for (int counter = 0; counter < count; ++counter) co_await engine::WaitNextFrame{};
    if (action) action();
}

// Completion is tested before each wait, not after it. If the caller completes the updater during
// a wait, one more Update() still arrives, which ScoreUpdater ignores.
engine::Routine Timer::UpdaterRoutine(std::shared_ptr<IUpdater> updater) {
    while (!updater->IsCompleted()) co_await StepAtEndOfFrame(updater);
}

engine::RoutineHandle Timer::Start(engine::Component* owner, engine::Routine routine, const char* name) {
    // On refusal the routine is dropped unstarted and the caller gets an empty handle.
    if (owner == nullptr || !owner->IsAlive()) {
        LOG_ERROR("Timer.", name, ": no live owner; nothing scheduled");
        return {};
    }
    return owner->StartRoutine(std::move(routine), name);
}

engine::RoutineHandle Timer::Schedule(float delay, Action action, engine::Component* owner) {
    return Start(owner, DelayRoutine(delay, std::move(action)), "Timer.Schedule");
}

void Timer::ScheduleRealtime(float delay, Action action, engine::Component* owner) {
    Start(owner, RealtimeRoutine(delay, std::move(action)), "Timer.ScheduleRealtime");
}

void Timer::ScheduleEndOfFrame(Action action, engine::Component* owner) {
    Start(owner, EndOfFrameRoutine(std::move(action)), "Timer.ScheduleEndOfFrame");
}

void Timer::ScheduleFrames(int count, Action action, engine::Component* owner) {
    Start(owner, FramesRoutine(count, std::move(action)), "Timer.ScheduleFrames");
}

std::shared_ptr<ScoreUpdater> Timer::ScheduleScoreUpdater(int from, int to, std::function<void(int)> onProgress,
                                                          std::function<void(int)> onComplete,
                                                          engine::Component* owner) {
    // The caller and the routine share ownership, so the updater survives either one letting go.
    // It is returned even when Start() refuses the owner; nothing steps it then.
    auto updater = std::make_shared<ScoreUpdater>(from, to, std::move(onProgress), std::move(onComplete));
    Start(owner, UpdaterRoutine(updater), "Timer.ScheduleScoreUpdater");
    return updater;
}
