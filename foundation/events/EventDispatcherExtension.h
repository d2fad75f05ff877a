#pragma once
// [SECTION] Sending helpers
// Each send builds a new AppEvent: without payload, with one value, or with a MultiValue of two to five.
// The payload keeps the exact type of the argument (pass the declared payload type of AppEventType).

#include <type_traits>
#include <utility>

#include "foundation/events/AppEvent.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/events/MultiValue.h"

struct EventDispatcherExtension {
    static void DispatchEvent(IEventDispatcher& dispatcher, AppEventType type) {
        AppEvent evt(type);
        dispatcher.DispatchEvent(&evt);
    }

    template <class T>
    static void DispatchEvent(IEventDispatcher& dispatcher, AppEventType type, T&& value) {
        AppEvent evt = AppEvent::Create(type, std::decay_t<T>(std::forward<T>(value)));
        dispatcher.DispatchEvent(&evt);
    }

    template <class T1, class T2, class... Rest>
    static void DispatchEvent(IEventDispatcher& dispatcher, AppEventType type, T1&& v1, T2&& v2, Rest&&... rest) {
        static_assert(sizeof...(Rest) <= 3, "an event carries at most five values");
        AppEvent evt = AppEvent::Create(
            type, MultiValue<>::Create(std::forward<T1>(v1), std::forward<T2>(v2), std::forward<Rest>(rest)...));
        dispatcher.DispatchEvent(&evt);
    }
};
