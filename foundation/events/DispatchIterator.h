#pragma once
// The cursor of one running dispatch over the listeners of one type. It walks the type's live list, or a
// private snapshot of it once a listener was added during the dispatch. The list is shared, so it stays
// valid when the dispatcher drops its maps while the dispatch runs.

#include <memory>

#include "foundation/events/Listener.h"

class DispatchIterator {
public:
    explicit DispatchIterator(std::shared_ptr<ListenerList> list) : list_(std::move(list)) {}

    // Walk `list` from the start, not a copy; Active is unchanged.
    void Reset(std::shared_ptr<ListenerList> list);
    // Switch to a private snapshot of the list (once).
    void Copy();
    bool HasNext() const { return index_ < static_cast<int>(list_->size()); }
    std::shared_ptr<Listener> Next() { return (*list_)[static_cast<std::size_t>(index_++)]; }
    // Called while `listener` still sits at `listIndex` of the live list, just before it is taken out.
    void Remove(const std::shared_ptr<Listener>& listener, int listIndex);

    void Start() { active_ = true; }
    void Stop() { active_ = false; }
    bool Active() const { return active_; }
    bool IsCopy() const { return isCopy_; }
    int Index() const { return index_; }

private:
    std::shared_ptr<ListenerList> list_;
    int index_ = 0;
    bool isCopy_ = false;
    bool active_ = false;
};
