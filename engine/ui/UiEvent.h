#pragma once
// [SECTION] UiEvent
// A widget's value event with one argument (a toggle's bool, a slider's float, a scroll view's
// normalised position). Like BindableEvent: persistent listeners come with the template and survive
// RemoveAllListeners; runtime listeners are added and removed in code, removed by an equal delegate.
// Invoke calls a snapshot; a listener whose owner is gone is skipped; one that throws is logged.

#include <exception>
#include <functional>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"

namespace engine {

template <class T>
class UiEvent {
public:
    using Listener = Delegate<void(T)>;

    void AddListener(Listener listener) {
        if (!listener.IsEmpty()) runtime_.push_back(std::move(listener));
    }
    Listener AddListener(std::function<void(T)> fn) {
        Listener listener = Listener::FromFunction(std::move(fn));
        AddListener(listener);
        return listener;
    }
    void RemoveListener(const Listener& listener) { std::erase(runtime_, listener); }
    void RemoveAllListeners() { runtime_.clear(); }
    int ListenerCount() const { return static_cast<int>(runtime_.size()); }

    void AddPersistentListener(Listener listener) {
        if (!listener.IsEmpty()) persistent_.push_back(std::move(listener));
    }
    int PersistentListenerCount() const { return static_cast<int>(persistent_.size()); }

    void Invoke(T value) {
        std::vector<Listener> snapshot = persistent_;
        snapshot.insert(snapshot.end(), runtime_.begin(), runtime_.end());
        std::erase_if(runtime_, [](const Listener& l) { return !l.IsAlive(); });
        for (const Listener& listener : snapshot) {
            if (!listener.IsAlive()) continue;
            try {
                listener.Invoke(value);
            } catch (const std::exception& e) {
                LOG_ERROR("UiEvent: a listener threw: ", e.what());
            } catch (...) {
                LOG_ERROR("UiEvent: a listener threw");
            }
        }
    }

private:
    std::vector<Listener> persistent_;
    std::vector<Listener> runtime_;
};

}  // namespace engine
