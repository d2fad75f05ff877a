#pragma once
// [SECTION] Application event
// One sent event: its type, a cancel flag, the dispatcher it was sent for and an optional payload (one
// value or a MultiValue). An AppEvent lives only for its send; senders never reuse one.
//
// Payload reads are typed. Pointer payloads (HeroData*, FactionFilterButton*) read as nullptr when the
// event has none; value payloads (int, MultiValue<...>, ThemeInfo) log an error and give a default value
// when missing. Reading a payload as another type than it was sent with logs an error and gives the
// default too: both are programming errors, reported instead of thrown so a dispatch never unwinds.

#include <any>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/events/AppEventType.h"

class IEventDispatcher;

class AppEvent {
public:
    explicit AppEvent(AppEventType type) : type_(type) {}
    virtual ~AppEvent() = default;
    AppEvent(const AppEvent&) = default;
    AppEvent& operator=(const AppEvent&) = default;

    // A new event of `type` carrying `value`.
    template <class T>
    static AppEvent Create(AppEventType type, T value) {
        AppEvent evt(type);
        evt.value_ = std::move(value);
        return evt;
    }

    // A new event with the same type only: flag cleared, no target, no payload.
    virtual std::unique_ptr<AppEvent> Clone() const { return std::make_unique<AppEvent>(type_); }

    AppEventType Type() const { return type_; }

    // Ends the dispatch after the listener that calls it. Nothing clears the flag.
    void StopPropagation() { isCancelNow_ = true; }
    bool IsCancelNow() const { return isCancelNow_; }

    // Set by the dispatch only when it runs on a dispatcher that acts for another one.
    IEventDispatcher* Target() const { return target_; }
    void SetTarget(IEventDispatcher* target) { target_ = target; }

    bool HasValue() const { return value_.has_value(); }
    const std::any& Value() const { return value_; }

    // The payload as T; see the block above for missing and mistyped payloads.
    template <class T>
    T GetValue() const {
        if (!value_.has_value()) {
            if constexpr (!std::is_pointer_v<T>) {
                LOG_ERROR("AppEvent ", AppEventTypeName(type_), " has no payload to read as ", typeid(T).name());
            }
            return T{};
        }
        if (const T* p = std::any_cast<T>(&value_)) return *p;
        LOG_ERROR("AppEvent ", AppEventTypeName(type_), " payload of type ", value_.type().name(), " read as ",
                  typeid(T).name());
        return T{};
    }

    // The payload when it is a T, else nullptr (no message); valid while the event lives.
    template <class T>
    const T* TryGetValue() const {
        return std::any_cast<T>(&value_);
    }

private:
    AppEventType type_;
    bool isCancelNow_ = false;
    IEventDispatcher* target_ = nullptr;
    std::any value_;
};
