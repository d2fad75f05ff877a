#pragma once
// [SECTION] ListCell
// A heavy cell of a list leader's grid (a hero card): made only for the rows in and next to the view
// and handed from row to row. ListCell<> is the untyped base (click event, per-frame hook); the
// concrete cell derives from ListCell<TModel>, shows its model in SetData and calls the click event the
// list wired with SetClickEvent.
#include <functional>

#include "engine/core/Component.h"

namespace Ostrel::List {

template <class T = void>
class ListCell;

template <>
class ListCell<void> : public engine::Component {
public:
    virtual void SetClickEvent(std::function<void()> onClick) { onClickEvent = std::move(onClick); }
    virtual void OnUpdate() {}  // the list's OnUpdate calls it for every shown cell

    std::function<void()> onClickEvent;
};

template <class T>
class ListCell : public ListCell<void> {
public:
    virtual void SetData(const T& dataSource) = 0;
};

}  // namespace Ostrel::List
