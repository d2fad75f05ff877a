/*
 * Counts an integer up by being polled: Update() decides from the real-time clock whether a step
 * is due, and StepFor() sizes it from the distance left. From 0 to 100 the values are 30, 60, 90,
 * 100. One flag ends the job, whether the target was reached or Complete() was called.
 */
#include "foundation/timer/ScoreUpdater.h"

#include "engine/core/Time.h"

ScoreUpdater::ScoreUpdater(int from, int to, std::function<void(int)> progress, std::function<void(int)> complete)
    : fromValue(from),
      toValue(to),
      onProgress(std::move(progress)),
      onComplete(std::move(complete)),
      currentValue(from),
      lastTimeSinceStartup(engine::Time::RealtimeSinceStartup()) {}

// Above 29 the step has one digit fewer than t: 50 is scaled to 500 and gives 30, 1,000 gives 330,
// and 1,000,001 is scaled to 100,000 and gives 33,330. It never exceeds diff, so the target is not
// overshot.
int64_t ScoreUpdater::StepFor(int64_t diff) {
    if (diff <= 29) return diff;
    int64_t t;
    if (diff <= 99) {
        t = diff * 10;
    } else if (diff <= 1000000) {
        t = diff;
    } else {
        t = diff / 10;
    }
    int digits = 0;
    for (int64_t v = t; v > 0; v /= 10) ++digits;
    int64_t threes = 0;
    for (int i = 0; i < digits - 2; ++i) threes = threes * 10 + 3;
    return threes * 10;
}

void ScoreUpdater::Update() {
    if (!isUpdatingScore) return;
    if (currentValue >= toValue) {
        // Cleared before the callback, so a Complete() call made inside it returns at once.
        isUpdatingScore = false;
        if (onComplete) onComplete(toValue);
        return;
    }
    const double now = engine::Time::RealtimeSinceStartup();
    if (now - lastTimeSinceStartup < UpdateInterval) return;
    // Advanced by the interval, not set to the clock: a slow frame rate gives one step per frame.
    lastTimeSinceStartup += UpdateInterval;
    const int64_t diff = static_cast<int64_t>(toValue) - currentValue;  // no overflow in 64 bits
    currentValue = static_cast<int>(currentValue + StepFor(diff));
    if (onProgress) onProgress(currentValue);
}

void ScoreUpdater::Complete(bool callsCompletion) {
    if (!isUpdatingScore) return;
    isUpdatingScore = false;
    if (callsCompletion && onComplete) onComplete(toValue);
}
