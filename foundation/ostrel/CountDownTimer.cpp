/*
 * Compares the remaining seconds with the last announced value on each check, so a 10 second timer
 * starts with 11 stored and announces 10 first.
 */
#include "foundation/ostrel/CountDownTimer.h"

namespace Ostrel {

CountDownTimer::CountDownTimer(int seconds, const Listener& listener)
    : targetTimestamp_(seconds), calledSeconds_(static_cast<int64_t>(seconds) + 1) {
    callback_.AddListener(listener);
    stopwatch_.Start();
}

void CountDownTimer::NotifyObserver(const std::function<void()>& endCallback, bool forceUpdate) {
    const int64_t remaining = static_cast<int64_t>(targetTimestamp_) - stopwatch_.ElapsedWholeSeconds();
    if (remaining >= calledSeconds_ && !forceUpdate) return;
    calledSeconds_ = remaining < 0 ? 0 : remaining;
    if (remaining <= 0) {
        // Runs before the listeners so that one of them can start the same key again.
        if (endCallback) endCallback();
        stopwatch_.Stop();
    }
    callback_.Invoke(static_cast<int>(calledSeconds_));
}

}  // namespace Ostrel
