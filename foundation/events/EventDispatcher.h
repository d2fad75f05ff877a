#pragma once
// [SECTION] Event dispatcher
// Listeners of a type are called synchronously, highest priority first and, among equal priorities, in
// registration order. Re-entrancy from listeners is part of the contract:
// - a listener added during a dispatch of its type is not called by that dispatch (the running cursor
//   switches to a snapshot), and is called by later ones;
// - a listener removed during a dispatch is not called afterwards when it had not run yet; removing one
//   that already ran skips or repeats no other listener;
// - sending the same type from a listener runs a complete nested dispatch on a cursor of its own;
// - StopPropagation ends the dispatch after the listener that called it;
// - RemoveAllEventListeners during a dispatch drops the maps; the running dispatch finishes over the
//   lists it holds.
// A listener whose owner has been destroyed is skipped, never called.
// The type's first cursor is reused, so a dispatch that is not nested in one of its own type allocates
// nothing.

#include <map>
#include <memory>
#include <vector>

#include "foundation/events/DispatchIterator.h"
#include "foundation/events/IEventDispatcher.h"

class EventDispatcher : public IEventDispatcher {
public:
    // `target`: the dispatcher this one acts for (may be null; the application's has none).
    explicit EventDispatcher(IEventDispatcher* target = nullptr) : targetDispatcher_(target) {}

    void AddEventListener(AppEventType type, const EventListener& listener, int priority) override;
    bool HasListener(AppEventType type) const override;
    void RemoveAllEventListeners() override;
    void RemoveEventListener(AppEventType type, const EventListener& listener) override;
    void DispatchEvent(AppEvent* evt) override;

    // For tests: number of cursors of a type (0 when it has none).
    std::size_t CursorCount(AppEventType type) const;

private:
    using IteratorList = std::vector<std::shared_ptr<DispatchIterator>>;
    struct Maps {
        std::map<AppEventType, std::shared_ptr<ListenerList>> eventMap;
        std::map<AppEventType, std::shared_ptr<IteratorList>> iterators;
    };

    void EraseType(AppEventType type);

    std::unique_ptr<Maps> maps_;  // null until the first registration and after the last removal
    IEventDispatcher* targetDispatcher_ = nullptr;
};
