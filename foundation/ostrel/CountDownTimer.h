#pragma once
// [SECTION] One countdown
// Counts whole seconds down from TargetTimestamp on a steady stopwatch started at construction, and
// announces the remaining seconds whenever that whole number changes (several skipped seconds give one
// announcement of the current value). At zero it runs the end action, stops, and announces 0 last.

#include <cstdint>
#include <functional>

#include "foundation/ostrel/CountDownEvent.h"
#include "foundation/ostrel/Stopwatch.h"

namespace Ostrel {

class CountDownTimer {
public:
    using Listener = engine::Delegate<void(int)>;

    CountDownTimer(int seconds, const Listener& listener);

    int TargetTimestamp() const { return targetTimestamp_; }
    const CountDownEvent<int>& Callback() const { return callback_; }

    void AddAction(const Listener& listener) { callback_.AddListener(listener); }
    void RemoveAction(const Listener& listener) { callback_.RemoveListener(listener); }

    // One check; forced, it announces even when the value has not changed.
    void NotifyObserver(const std::function<void()>& endCallback, bool forceUpdate);

private:
    int targetTimestamp_;
    CountDownEvent<int> callback_;
    int64_t calledSeconds_;  // last value announced; start + 1 so the first check announces
    Stopwatch stopwatch_;
};

}  // namespace Ostrel
