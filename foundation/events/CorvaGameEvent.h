#pragma once
// [SECTION] Engine-style events
// An invocation list of delegates with add, remove and invoke, for zero to four arguments. Adding an equal
// delegate again is ignored; removal needs an equal one (same owner and method). Invoke walks a snapshot,
// so listeners may add or remove during it; a listener whose owner is gone is skipped.

#include <algorithm>
#include <vector>

#include "engine/core/Delegate.h"

template <class... Args>
class CorvaGameEvent {
public:
    using Callback = engine::Delegate<void(Args...)>;

    virtual ~CorvaGameEvent() = default;

    void AddListener(const Callback& callback) {
        if (callback.IsEmpty()) return;
        if (std::find(listeners_.begin(), listeners_.end(), callback) != listeners_.end()) return;
        listeners_.push_back(callback);
    }
    void RemoveListener(const Callback& callback) {
        const auto it = std::find(listeners_.begin(), listeners_.end(), callback);
        if (it != listeners_.end()) listeners_.erase(it);
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const std::vector<Callback> snapshot = listeners_;
        for (const Callback& callback : snapshot) {
            if (callback.IsAlive()) callback.Invoke(args...);
        }
    }

private:
    std::vector<Callback> listeners_;
};
