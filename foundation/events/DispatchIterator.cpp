/*
 * Keeps a running dispatch at the right position while listeners come and go, on the live list or
 * on its snapshot.
 */
#include "foundation/events/DispatchIterator.h"

#include <algorithm>

void DispatchIterator::Reset(std::shared_ptr<ListenerList> list) {
    list_ = std::move(list);
    index_ = 0;
    isCopy_ = false;
}

void DispatchIterator::Copy() {
    if (isCopy_) return;
    list_ = std::make_shared<ListenerList>(*list_);
    isCopy_ = true;
}

void DispatchIterator::Remove(const std::shared_ptr<Listener>& listener, int listIndex) {
    if (!active_) return;
    if (!isCopy_) {
        // An already called listener left: the next one still comes next.
        if (listIndex < index_) --index_;
        // The caller erases the record from the live list itself.
        return;
    }
    // Positions in the snapshot can differ from listIndex, so the record is found by identity.
    const auto it = std::find(list_->begin(), list_->end(), listener);
    if (it == list_->end()) return;
    const int p = static_cast<int>(it - list_->begin());
    list_->erase(it);
    if (p < index_) --index_;
}
