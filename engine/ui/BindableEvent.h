#pragma once
// [SECTION] BindableEvent
// An event without arguments that templates bind in the editor and code listens to (a button's
// click, an effect's "before" and "after" events). Two kinds of listeners:
//   persistent - set on the object template, each with an on/off switch; RemoveAllListeners keeps
//                them. They run first, in the order set.
//   runtime    - added and removed in code; a listener is removed with an equal delegate (same owner
//                and method), so a component can unbind with a freshly bound copy of what it added.
// Invoke calls a snapshot: listeners added or removed by a listener take effect from the next
// Invoke. A listener whose owner object is gone is skipped (and runtime ones are dropped). A listener
// that throws is logged and the others still run.
//
// Copying an event (cloning a template) copies both lists. Main thread only.

#include <functional>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

class BindableEvent {
public:
    using Listener = Delegate<void()>;

    // [SECTION] Runtime listeners
    void AddListener(Listener listener);  // the same listener added twice runs twice
    // A lambda or free function; keep the returned delegate to remove it again.
    Listener AddListener(std::function<void()> fn);
    void RemoveListener(const Listener& listener);  // every equal runtime listener
    void RemoveAllListeners();                      // runtime ones only
    int ListenerCount() const { return static_cast<int>(runtime_.size()); }

    // [SECTION] Persistent listeners
    void AddPersistentListener(Listener listener, bool enabled = true);
    bool RemovePersistentListener(int index);                 // false for an index out of range
    bool SetPersistentListenerEnabled(int index, bool enabled);  // false for an index out of range
    int PersistentListenerCount() const { return static_cast<int>(persistent_.size()); }

    // [SECTION] Invoke
    void Invoke();

private:
    struct Persistent {
        Listener listener;
        bool enabled = true;
    };
    static void Call(const Listener& listener);

    std::vector<Persistent> persistent_;
    std::vector<Listener> runtime_;
};

}  // namespace engine
