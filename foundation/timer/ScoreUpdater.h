#pragma once
// [SECTION] Score count-up
// Rolls an integer from `fromValue` up to `toValue`: at most one step per UpdateInterval of real time
// (Time::RealtimeSinceStartup, independent of the time scale), the step sized by the distance left
// (1-29: all of it; then 30, 330, 3,330 ... by the number of digits), landing exactly on the target.
// The completion call comes on the step after the target is reached, at most once. A start at or
// above the target completes at the first step without a progress call.

#include <cstdint>
#include <functional>

#include "engine/core/ProcessState.h"
#include "foundation/timer/IUpdater.h"

class ScoreUpdater : public IUpdater {
public:
    static constexpr float DEFAULT_UPDATE_INTERVAL = 0.0333f;
    static inline float UpdateInterval = DEFAULT_UPDATE_INTERVAL;  // seconds of real time between two steps
    static inline const bool intervalRegistered = engine::ProcessState::Register(
        "foundation.ScoreUpdater.UpdateInterval", [] { UpdateInterval = DEFAULT_UPDATE_INTERVAL; });

    ScoreUpdater(int fromValue, int toValue, std::function<void(int)> onProgress,
                 std::function<void(int)> onComplete);

    bool IsCompleted() const override { return !isUpdatingScore; }
    void Update() override;
    // Stops the count-up where it stands; the completion call only when asked. A second call does nothing.
    void Complete(bool callsCompletion) override;

    int CurrentValue() const { return currentValue; }
    int ToValue() const { return toValue; }

    // The step for a remaining distance (diff >= 1).
    static int64_t StepFor(int64_t diff);

private:
    int fromValue;
    int toValue;
    std::function<void(int)> onProgress;
    std::function<void(int)> onComplete;
    bool isUpdatingScore = true;
    int currentValue;
    double lastTimeSinceStartup;
};
