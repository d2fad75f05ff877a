/*
 * Keeps, for each event type, a priority-sorted listener list and a list of cursors, created and
 * erased together. Adding and removing listeners first informs the type's cursors and then changes
 * the live list, which lets a running dispatch keep its place. A dispatch holds shared ownership
 * of both lists, so it can finish even when a listener removes the type or drops the maps.
 */
#include "foundation/events/EventDispatcher.h"

#include "foundation/events/AppEvent.h"

void EventDispatcher::AddEventListener(AppEventType type, const EventListener& listener, int priority) {
    if (listener.IsEmpty()) return;
    if (!maps_) maps_ = std::make_unique<Maps>();

    auto found = maps_->eventMap.find(type);
    if (found == maps_->eventMap.end()) {
        auto list = std::make_shared<ListenerList>();
        list->push_back(std::make_shared<Listener>(listener, priority));
        auto cursors = std::make_shared<IteratorList>();
        cursors->push_back(std::make_shared<DispatchIterator>(list));
        maps_->eventMap.emplace(type, std::move(list));
        maps_->iterators.emplace(type, std::move(cursors));
        return;
    }

    ListenerList& list = *found->second;
    for (const auto& record : list) {
        if (record->Match(listener)) return;  // the first registration keeps its priority
    }
    // Must happen before the insert, so that the snapshots do not contain the new listener.
    for (const auto& cursor : *maps_->iterators[type]) {
        if (cursor->Active()) cursor->Copy();
    }
    // Stops at the first lower priority: with 5, 3, 3 registered, a new 3 goes last and a new 4
    // goes to index 1.
    auto at = list.begin();
    while (at != list.end() && (*at)->Priority >= priority) ++at;
    list.insert(at, std::make_shared<Listener>(listener, priority));
}

bool EventDispatcher::HasListener(AppEventType type) const {
    return maps_ && maps_->eventMap.count(type) != 0;
}

void EventDispatcher::RemoveAllEventListeners() { maps_.reset(); }

void EventDispatcher::RemoveEventListener(AppEventType type, const EventListener& listener) {
    if (!maps_) return;
    const auto found = maps_->eventMap.find(type);
    if (found == maps_->eventMap.end() || !found->second) return;
    const std::shared_ptr<ListenerList> list = found->second;
    const std::shared_ptr<IteratorList> cursors = maps_->iterators[type];

    if (listener.IsEmpty()) {
        // Going backwards keeps the remaining indexes valid after each erase.
        for (int i = static_cast<int>(list->size()) - 1; i >= 0; --i) {
            for (const auto& cursor : *cursors) cursor->Remove((*list)[static_cast<std::size_t>(i)], i);
            list->erase(list->begin() + i);
        }
        EraseType(type);
    } else {
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (!(*list)[i]->Match(listener)) continue;
            // Cursors are told before the erase, while i still names this record in the live list.
            for (const auto& cursor : *cursors) cursor->Remove((*list)[i], static_cast<int>(i));
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
            // One match is enough, since AddEventListener refuses duplicates.
            break;
        }
        if (list->empty()) EraseType(type);
    }
    // Without any type left the maps go too, and the next registration builds them again.
    if (maps_ && maps_->eventMap.empty()) maps_.reset();
}

void EventDispatcher::EraseType(AppEventType type) {
    maps_->eventMap.erase(type);
    maps_->iterators.erase(type);
}

void EventDispatcher::DispatchEvent(AppEvent* evt) {
    if (evt == nullptr || !maps_) return;
    const auto found = maps_->eventMap.find(evt->Type());
    if (found == maps_->eventMap.end()) return;
    // Held here so that both stay valid if a listener drops the maps.
    const std::shared_ptr<ListenerList> list = found->second;
    const std::shared_ptr<IteratorList> cursors = maps_->iterators[evt->Type()];

    if (evt->Target() == nullptr && targetDispatcher_ != nullptr) evt->SetTarget(this);

    // The front cursor exists because the first registration of a type creates it. If it is
    // active, this call is nested in a dispatch of the same type and gets a temporary cursor,
    // leaving the outer position untouched.
    std::shared_ptr<DispatchIterator> cursor = cursors->front();
    if (cursor->Active()) {
        cursor = std::make_shared<DispatchIterator>(list);
        cursors->push_back(cursor);
    }
    cursor->Start();
    while (cursor->HasNext()) {
        const std::shared_ptr<Listener> record = cursor->Next();
        if (!record || !record->Callback.IsAlive()) continue;  // owner destroyed: skipped
        record->Callback.Invoke(*evt);
        if (evt->IsCancelNow()) break;
    }
    cursor->Stop();
    // The front cursor is kept and rewound onto the live list, which also lets go of a snapshot; a
    // nested dispatch's cursor is taken out instead.
    if (!cursors->empty() && cursors->front() == cursor) {
        cursor->Reset(list);
    } else {
        for (auto it = cursors->begin(); it != cursors->end(); ++it) {
            if (*it == cursor) {
                cursors->erase(it);
                break;
            }
        }
    }
}

// Gives 1 for a registered type at rest, and 2 while one dispatch is nested in another of that
// type.
std::size_t EventDispatcher::CursorCount(AppEventType type) const {
    if (!maps_) return 0;
    const auto found = maps_->iterators.find(type);
    return found == maps_->iterators.end() ? 0 : found->second->size();
}
