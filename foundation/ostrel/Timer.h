/*
 * Gives ::Timer's delayed actions a second set of signatures and holds no state of its own. Every
 * overload but one moves its callbacks into the ::Timer method of the same name, so the timing is
 * decided there; the owner-first end-of-frame form starts the routine on the owner directly.
 */
#pragma once
// The utility library's delayed actions: the same routines as ::Timer, with its own set of overloads
// (owner-first forms, a handle from the owner-first end-of-frame form, no frame counts).

#include "engine/core/Log.h"
#include "foundation/timer/Timer.h"

namespace Ostrel {

using IUpdater = ::IUpdater;
using ScoreUpdater = ::ScoreUpdater;

class Timer {
public:
    using Action = ::Timer::Action;

    static engine::RoutineHandle Schedule(float delay, Action action, engine::Component* owner) {
        return ::Timer::Schedule(delay, std::move(action), owner);
    }
    static engine::RoutineHandle Schedule(engine::Component* owner, float delay, Action action) {
        return ::Timer::Schedule(delay, std::move(action), owner);
    }
    static void ScheduleRealtime(float delay, Action action, engine::Component* owner) {
        ::Timer::ScheduleRealtime(delay, std::move(action), owner);
    }
    static void ScheduleEndOfFrame(Action action, engine::Component* owner) {
        ::Timer::ScheduleEndOfFrame(std::move(action), owner);
    }
    // The caller gets the handle of the routine started on the owner. As the owner is dereferenced
    // here, a null or dead one is turned away first with an error log and an empty handle, and the
    // action is dropped.
    static engine::RoutineHandle ScheduleEndOfFrame(engine::Component* owner, Action action) {
        if (owner == nullptr || !owner->IsAlive()) {
            LOG_ERROR("Ostrel::Timer.ScheduleEndOfFrame: no live owner; nothing scheduled");
            return {};
        }
        return owner->StartRoutine(::Timer::EndOfFrameRoutine(std::move(action)), "Ostrel.Timer.ScheduleEndOfFrame");
    }
    static std::shared_ptr<ScoreUpdater> ScheduleScoreUpdater(int from, int to, std::function<void(int)> onProgress,
                                                              std::function<void(int)> onComplete,
                                                              engine::Component* owner) {
        return ::Timer::ScheduleScoreUpdater(from, to, std::move(onProgress), std::move(onComplete), owner);
    }
};

}  // namespace Ostrel
