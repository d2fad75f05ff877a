/*
 * Keeps persistent and runtime listeners in two lists and calls both from a copy made at the start
 * of Invoke. Because of that copy a listener may add or remove listeners, itself included, while
 * the event is running. Call contains exceptions, and owners are tested for being alive right
 * before their turn.
 */
#include "engine/ui/BindableEvent.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace engine {

void BindableEvent::AddListener(Listener listener) {
    if (listener.IsEmpty()) {
        LOG_WARN("BindableEvent: an empty listener was not added");
        return;
    }
    runtime_.push_back(std::move(listener));
}

BindableEvent::Listener BindableEvent::AddListener(std::function<void()> fn) {
    Listener listener = Listener::FromFunction(std::move(fn));
    // The list receives a copy and the caller keeps the delegate that RemoveListener compares
    // with.
    AddListener(listener);
    return listener;
}

void BindableEvent::RemoveListener(const Listener& listener) {
    runtime_.erase(std::remove(runtime_.begin(), runtime_.end(), listener), runtime_.end());
}

void BindableEvent::RemoveAllListeners() { runtime_.clear(); }

void BindableEvent::AddPersistentListener(Listener listener, bool enabled) {
    if (listener.IsEmpty()) {
        LOG_WARN("BindableEvent: an empty persistent listener was not added");
        return;
    }
    persistent_.push_back({std::move(listener), enabled});
}

bool BindableEvent::RemovePersistentListener(int index) {
    if (index < 0 || index >= PersistentListenerCount()) return false;
    // Later listeners move down by one, so after removing index 0 the old index 1 is the new 0.
    persistent_.erase(persistent_.begin() + index);
    return true;
}

bool BindableEvent::SetPersistentListenerEnabled(int index, bool enabled) {
    if (index < 0 || index >= PersistentListenerCount()) return false;
    persistent_[static_cast<size_t>(index)].enabled = enabled;
    return true;
}

void BindableEvent::Call(const Listener& listener) {
    try {
        listener.Invoke();
    } catch (const std::exception& e) {
        LOG_ERROR("BindableEvent: a listener threw: ", e.what());
    } catch (...) {
        // Catches thrown values not derived from std::exception, which would otherwise end the
        // loop in Invoke.
        LOG_ERROR("BindableEvent: a listener threw");
    }
}

void BindableEvent::Invoke() {
    std::vector<Listener> calls;
    calls.reserve(persistent_.size() + runtime_.size());
    for (const Persistent& p : persistent_)
        if (p.enabled) calls.push_back(p.listener);
    calls.insert(calls.end(), runtime_.begin(), runtime_.end());
    bool sawDead = false;
    for (const Listener& listener : calls) {
        // Tested here and not while copying, since an earlier listener may have destroyed this
        // one's owner.
        if (!listener.IsAlive()) {
            sawDead = true;
            continue;
        }
        Call(listener);
    }
    if (sawDead) {
        // Works on the current list, not the snapshot, so listeners added during the calls
        // survive. Dead persistent entries stay, which keeps their indexes stable.
        runtime_.erase(std::remove_if(runtime_.begin(), runtime_.end(), [](const Listener& l) { return !l.IsAlive(); }),
                       runtime_.end());
    }
}

}  // namespace engine
