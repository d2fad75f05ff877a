#pragma once
// [SECTION] Event dispatcher interface

#include "engine/core/Delegate.h"
#include "foundation/events/AppEventType.h"

class AppEvent;

// A callback bound to an owner and one of its methods; equal when owner and method are the same, so a
// callback made afresh from the same owner and method removes the one registered earlier.
using EventListener = engine::Delegate<void(AppEvent&)>;

class IEventDispatcher {
public:
    virtual ~IEventDispatcher() = default;
    // Higher priority runs first; an empty listener is ignored.
    virtual void AddEventListener(AppEventType type, const EventListener& listener, int priority) = 0;
    // An empty listener removes every listener of the type.
    virtual void RemoveEventListener(AppEventType type, const EventListener& listener) = 0;
    virtual void RemoveAllEventListeners() = 0;
    virtual void DispatchEvent(AppEvent* evt) = 0;  // null is ignored
    virtual bool HasListener(AppEventType type) const = 0;
};
