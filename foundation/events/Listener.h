#pragma once
// One registration of the event dispatcher. Records are shared between the live list and snapshots and
// compared by identity when a dispatch adjusts its cursor.

#include <memory>
#include <vector>

#include "foundation/events/IEventDispatcher.h"

struct Listener {
    Listener(EventListener callback, int priority) : Callback(std::move(callback)), Priority(priority) {}
    bool Match(const EventListener& callback) const { return Callback == callback; }

    EventListener Callback;
    int Priority;
};

using ListenerList = std::vector<std::shared_ptr<Listener>>;
