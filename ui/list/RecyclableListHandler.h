#pragma once
// [SECTION] RecyclableListHandler
// Turns a vertical scroll view over a list of data objects into a recycling list. The content gets one
// empty placeholder ("list_item") per data object, sized like the item template, so the content has its
// full length; real items exist only in the placeholders that show in the viewport, and an item that
// scrolls out goes back to a pool (an inactive "pool_container" under the content) for the next row
// that scrolls in. A scroll by a row therefore costs a row's worth of work whatever the data count.
//
// Expected set-up: the content is the scroll view's content, anchored at the viewport's top with its
// pivot at the top (its vertical anchored position is the scroll offset, growing downwards), and it
// carries a vertical layout group (and usually a fitter) that stacks the placeholders; the handler only
// reads their positions. The item template's root carries a RecyclableListItem<T> and a button.
//
// The handler is a plain object owned by the screen that shows the list (keep it in a member of that
// screen's component); it stops listening to the scroll view when it is destroyed. Main thread only.
#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/list/RecyclableListItem.h"

template <class T>
class RecyclableListHandler {
public:
    using Item = RecyclableListItem<T>;

    // `itemTemplate`: the path of the item template (its root carries an Item). Nothing is shown
    // before Setup.
    RecyclableListHandler(std::vector<T> dataObjects, std::string itemTemplate, engine::RectTransform* listContainer,
                          engine::ScrollRect* listScrollRect)
        : dataObjects_(std::move(dataObjects)),
          itemTemplate_(std::move(itemTemplate)),
          listContainer_(listContainer),
          listScrollRect_(listScrollRect) {
        if (listContainer == nullptr) {
            LOG_ERROR("RecyclableListHandler: no list container");
            return;
        }
        engine::SceneObject* pool = engine::SceneObject::Create("pool_container", listContainer->GetSceneObject());
        engine::RectTransform::Ensure(pool);
        pool->SetActive(false);
        poolContainer_ = pool;
    }
    ~RecyclableListHandler() { StopListening(); }
    RecyclableListHandler(const RecyclableListHandler&) = delete;
    RecyclableListHandler& operator=(const RecyclableListHandler&) = delete;

    // [SECTION] Use
    // Listens to the scroll view, brings the placeholders in line with the data, lays the content out
    // and fills the rows that show.
    void Setup() {
        if (engine::ScrollRect* scroll = listScrollRect_.Get(); scroll != nullptr && scrollListener_.IsEmpty()) {
            scrollListener_ = scroll->OnValueChanged().AddListener([this](glm::vec2) { UpdateList(false); });
        }
        SyncPlaceholdersObjects();
        RebuildLayout();
        Reset();
    }
    void UpdateDataObjects(std::vector<T> newDataObjects) {
        dataObjects_ = std::move(newDataObjects);
        SyncPlaceholdersObjects();
        Reset();
    }
    // Gives every item back, lays the content out and fills from the first placeholder that shows (the
    // list may be scrolled away from its top).
    void Reset() {
        for (const engine::Ref<engine::RectTransform>& placeholder : placeholders_) {
            if (engine::RectTransform* p = placeholder.Get()) RemoveListItem(*p);
        }
        RebuildLayout();
        UpdateList(true);
    }
    // Binds the shown items to their data again (for data changed in place).
    void Refresh() {
        for (int i = topItemIndex_; i <= bottomItemIndex_ && i < int(placeholders_.size()); ++i) {
            if (i < 0 || i >= int(dataObjects_.size())) continue;
            if (Item* item = ItemIn(i)) item->Setup(dataObjects_[std::size_t(i)]);
        }
    }

    // [SECTION] Callbacks
    const std::function<void(Item*)>& OnListItemCreated() const { return onListItemCreated_; }
    void SetOnListItemCreated(std::function<void(Item*)> callback) { onListItemCreated_ = std::move(callback); }
    const std::function<void(const T&)>& OnListItemClicked() const { return onListItemClicked_; }
    void SetOnListItemClicked(std::function<void(const T&)> callback) { onListItemClicked_ = std::move(callback); }

    // [SECTION] State (tests, screens)
    int TopItemIndex() const { return topItemIndex_; }
    int BottomItemIndex() const { return bottomItemIndex_; }
    int PlaceholderCount() const { return int(placeholders_.size()); }
    engine::RectTransform* Placeholder(int index) const {
        return index >= 0 && index < int(placeholders_.size()) ? placeholders_[std::size_t(index)].Get() : nullptr;
    }
    Item* ItemIn(int index) const {
        engine::RectTransform* p = Placeholder(index);
        if (p == nullptr || p->ChildCount() != 1) return nullptr;
        engine::SceneObject* child = p->GetSceneObject()->GetChild(0);
        return child != nullptr ? child->GetComponent<Item>() : nullptr;
    }
    int LiveItemCount() const {
        int count = 0;
        for (int i = 0; i < int(placeholders_.size()); ++i) count += ItemIn(i) != nullptr ? 1 : 0;
        return count;
    }
    int PooledItemCount() const { return int(std::count_if(pool_.begin(), pool_.end(), [](const auto& r) { return bool(r); })); }
    int ItemsMade() const { return itemsMade_; }
    const std::vector<T>& DataObjects() const { return dataObjects_; }

private:
    void StopListening() {
        if (scrollListener_.IsEmpty()) return;
        if (engine::ScrollRect* scroll = listScrollRect_.Get()) scroll->OnValueChanged().RemoveListener(scrollListener_);
        scrollListener_ = {};
    }

    void RebuildLayout() {
        if (engine::RectTransform* container = listContainer_.Get()) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*container);
        }
    }

    // The template's rectangle size, read once from a first item (kept in the pool).
    glm::vec2 ItemSize() {
        if (itemSize_) return *itemSize_;
        Item* item = MakeItem(nullptr);
        itemSize_ = item != nullptr ? item->RectT()->Size() : glm::vec2(0.f);
        if (item != nullptr) Park(*item);
        return *itemSize_;
    }

    Item* MakeItem(engine::SceneObject* parent) {
        engine::SceneObject* pool = poolContainer_.Get();
        engine::SceneObject* root = engine::SceneObject::Instantiate(itemTemplate_, parent != nullptr ? parent : pool);
        if (root == nullptr) return nullptr;
        Item* item = root->GetComponent<Item>();
        if (item == nullptr) {
            LOG_ERROR("RecyclableListHandler: the root of \"", itemTemplate_, "\" has no list item; destroyed");
            engine::SceneObject::Destroy(root);
            return nullptr;
        }
        engine::RectTransform::Ensure(root);
        ++itemsMade_;
        return item;
    }

    void Park(Item& item) {
        engine::SceneObject* object = item.GetSceneObject();
        if (engine::SceneObject* pool = poolContainer_.Get()) object->GetTransform().SetParent(&pool->GetTransform(), false);
        object->SetActive(false);
        pool_.emplace_back(&item);
    }

    // A pooled item or a new one, shown under `placeholder`; `isNew` tells which.
    Item* TakeItem(engine::RectTransform& placeholder, bool& isNew) {
        isNew = false;
        while (!pool_.empty()) {
            engine::Ref<Item> ref = pool_.front();
            pool_.erase(pool_.begin());
            if (Item* item = ref.Get()) {
                engine::SceneObject* object = item->GetSceneObject();
                object->GetTransform().SetParent(&placeholder, false);
                object->SetActive(true);
                isNew = !item->initialized_;
                return item;
            }
        }
        Item* item = MakeItem(placeholder.GetSceneObject());
        isNew = item != nullptr;
        return item;
    }

    void SyncPlaceholdersObjects() {
        engine::RectTransform* container = listContainer_.Get();
        if (container == nullptr) return;
        const int count = int(dataObjects_.size());
        for (int i = 0; i < std::min(count, int(placeholders_.size())); ++i) {
            if (engine::RectTransform* p = placeholders_[std::size_t(i)].Get()) p->GetSceneObject()->SetActive(true);
        }
        if (int(placeholders_.size()) < count) {
            const glm::vec2 size = ItemSize();
            while (int(placeholders_.size()) < count) {
                engine::SceneObject* object = engine::SceneObject::Create("list_item", container->GetSceneObject());
                engine::RectTransform* rect = engine::RectTransform::Ensure(object);
                rect->SetSizeDelta(size);
                placeholders_.emplace_back(rect);
            }
        }
        for (int i = count; i < int(placeholders_.size()); ++i) {
            if (engine::RectTransform* p = placeholders_[std::size_t(i)].Get()) {
                RemoveListItem(*p);
                p->GetSceneObject()->SetActive(false);
            }
        }
    }

    // The placeholder's vertical extent overlaps the viewport's (both bounds strict).
    bool IsVisible(int index) const {
        if (index < 0 || index >= int(dataObjects_.size())) return false;
        const engine::RectTransform* p = Placeholder(index);
        const engine::RectTransform* container = listContainer_.Get();
        const engine::ScrollRect* scroll = listScrollRect_.Get();
        if (p == nullptr || container == nullptr || scroll == nullptr) return false;
        const float y = p->AnchoredPosition().y;
        const float h = p->Size().y;
        const float c = container->AnchoredPosition().y;
        const engine::RectTransform* view = scroll->Viewport() != nullptr ? scroll->Viewport()
                                                                         : engine::RectTransform::Of(scroll->GetSceneObject());
        const float v = view != nullptr ? view->Size().y : 0.f;
        return -h / 2.f - y < c + v && c < h / 2.f - y;
    }

    int FillList(int start, int step) {
        int last = start;
        for (int i = start; i >= 0 && i < int(dataObjects_.size()) && IsVisible(i); i += step) {
            engine::RectTransform* p = Placeholder(i);
            if (p != nullptr && p->ChildCount() == 0) AddListItem(i, *p);
            last = i;
        }
        return last;
    }

    void UpdateList(bool reset) {
        if (reset) {
            // From the first placeholder that shows: a list scrolled away from its top keeps showing rows.
            int first = 0;
            while (first < int(dataObjects_.size()) && !IsVisible(first)) ++first;
            if (first >= int(dataObjects_.size())) first = 0;
            topItemIndex_ = first;
            bottomItemIndex_ = FillList(first, 1);
            return;
        }
        RecycleList();
        const int previousBottom = bottomItemIndex_;
        topItemIndex_ = FillList(topItemIndex_, -1);
        bottomItemIndex_ = FillList(previousBottom, 1);
    }

    void RecycleList() {
        if (placeholders_.empty()) return;
        while (topItemIndex_ <= bottomItemIndex_ && !IsVisible(topItemIndex_)) {
            if (engine::RectTransform* p = Placeholder(topItemIndex_)) RemoveListItem(*p);
            ++topItemIndex_;
        }
        while (bottomItemIndex_ >= topItemIndex_ && !IsVisible(bottomItemIndex_)) {
            if (engine::RectTransform* p = Placeholder(bottomItemIndex_)) RemoveListItem(*p);
            --bottomItemIndex_;
        }
        if (bottomItemIndex_ >= topItemIndex_) return;
        // Every item went back: the list jumped further than it shows. Find the first placeholder that
        // shows, searching from where the run was towards the view.
        const int count = int(dataObjects_.size());
        if (count == 0) {
            topItemIndex_ = bottomItemIndex_ = 0;
            return;
        }
        const int from = std::clamp(topItemIndex_ < count ? topItemIndex_ : bottomItemIndex_, 0, count - 1);
        const engine::RectTransform* p = Placeholder(from);
        const engine::RectTransform* container = listContainer_.Get();
        if (p == nullptr || container == nullptr) return;
        const int step = container->AnchoredPosition().y > -p->AnchoredPosition().y ? 1 : -1;
        for (int i = from; i >= 0 && i < count; i += step) {
            if (IsVisible(i)) {
                topItemIndex_ = bottomItemIndex_ = i;
                return;
            }
        }
        topItemIndex_ = bottomItemIndex_ = from;
    }

    void AddListItem(int index, engine::RectTransform& placeholder) {
        bool isNew = false;
        Item* item = TakeItem(placeholder, isNew);
        if (item == nullptr) return;
        const T& data = dataObjects_[std::size_t(index)];
        item->SetIndex(index);
        if (onListItemClicked_) {
            item->SetData(std::any(data));
            item->SetOnListItemClicked([callback = onListItemClicked_](int, const std::any& value) {
                if (const T* typed = std::any_cast<T>(&value)) {
                    callback(*typed);
                } else {
                    LOG_ERROR("RecyclableListHandler: a clicked item holds data of another type");
                }
            });
        }
        if (isNew) {
            item->initialized_ = true;
            if (onListItemCreated_) onListItemCreated_(item);
            item->Initialize(data);
        }
        item->Setup(data);
    }

    void RemoveListItem(engine::RectTransform& placeholder) {
        if (placeholder.ChildCount() != 1) return;
        engine::SceneObject* child = placeholder.GetSceneObject()->GetChild(0);
        Item* item = child != nullptr ? child->GetComponent<Item>() : nullptr;
        if (item == nullptr) return;
        Park(*item);
        item->Removed();
    }

    std::vector<T> dataObjects_;
    std::string itemTemplate_;
    engine::Ref<engine::RectTransform> listContainer_;
    engine::Ref<engine::ScrollRect> listScrollRect_;
    engine::Ref<engine::SceneObject> poolContainer_;
    std::vector<engine::Ref<Item>> pool_;  // parked items, first free first
    std::vector<engine::Ref<engine::RectTransform>> placeholders_;
    int topItemIndex_ = 0;
    int bottomItemIndex_ = 0;
    std::function<void(Item*)> onListItemCreated_;
    std::function<void(const T&)> onListItemClicked_;
    typename engine::UiEvent<glm::vec2>::Listener scrollListener_;
    std::optional<glm::vec2> itemSize_;
    int itemsMade_ = 0;
};
