#pragma once
// [SECTION] RecyclableListItem
// Base of the component on a recycling list's item template. The handler calls, in this order:
//   Initialize  once, right after the item was newly made
//   Setup       every time the item is bound to a data object (taken into a row, and on Refresh)
//   Removed     after the item went back to the pool
#include "ui/list/ClickableListItem.h"

template <class T>
class RecyclableListItem : public ClickableListItem {
public:
    virtual void Initialize(const T& dataObject) = 0;
    virtual void Setup(const T& dataObject) = 0;
    virtual void Removed() = 0;

private:
    template <class>
    friend class RecyclableListHandler;
    bool initialized_ = false;  // Initialize has run (the handler's record of a newly made item)
};
