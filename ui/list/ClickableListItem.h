#pragma once
// [SECTION] ClickableListItem
// The click of one item of a recycling list: the item's own button (found on its object at first use)
// calls OnListItemClicked with the item's index and data. The list handler sets all three when it puts
// the item into a row.
#include <any>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Delegate.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

class ClickableListItem : public engine::Component {
public:
    using ClickCallback = std::function<void(int index, const std::any& data)>;

    engine::Button* UIButton();  // the button on this object, looked up once; null without one
    engine::RectTransform* RectT() const;

    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }
    const std::any& Data() const { return data_; }
    void SetData(std::any data) { data_ = std::move(data); }
    const ClickCallback& OnListItemClicked() const { return onListItemClicked_; }
    void SetOnListItemClicked(ClickCallback callback) { onListItemClicked_ = std::move(callback); }

    void Start() override;
    void OnDestroy() override;

    // What the button's click runs.
    void HandleClick();

private:
    engine::Ref<engine::Button> uiButton_;
    bool buttonLookedUp_ = false;
    int index_ = 0;
    std::any data_;
    ClickCallback onListItemClicked_;
    engine::Delegate<void()> clickListener_;
};
