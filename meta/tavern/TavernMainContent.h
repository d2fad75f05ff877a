#pragma once
// [SECTION] TavernMainContent and CardPoolItem
// The tavern's strip of pool tiles. A tap on a tile switches the dialog to its pool; a swipe of more
// than 100 units switches to the previous (right) or next (left) pool. With the two pools the strip
// stays still and the highlight moves to the other tile on every change; with more tiles the strip
// rotates and slides so the chosen tile sits in the middle.

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "data/records/DrawCardAnalytic.h"
#include "foundation/game/GameEnums.h"

namespace engine {
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class SceneObject;
}  // namespace engine

class CardPoolItem : public engine::Component {
public:
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::SceneObject> selectedTag;
    int totalItemCount = 0;
    float cellSize = 0.f;
    float spacing = 0.f;
    std::function<void()> onClickEvent;
    CardPoolType tavernCardPool = CardPoolType::Common;

    void SetupContext(CardPoolType pool, float cellSize, float spacing, int totalItemCount, std::function<void()> onClickEvent);
    void Selected();
    void UnSelected();
    void OnClickEvent();  // the tile's button
    void MoveToLeft();
    void MoveToRight();
    void Move(float xOffset);
};

class TavernMainContent : public engine::Component,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    static constexpr float SWIPE_UNITS = 100.f;
    static constexpr float SLIDE_SECONDS = 0.5f;

    engine::Ref<engine::RectTransform> cardPoolContainer;
    engine::Ref<engine::HorizontalLayoutGroup> layoutGroup;
    std::vector<engine::Ref<CardPoolItem>> cardPoolItems;  // display order

    glm::vec2 beginDragPosition{0.f};
    std::function<void()> preChangedAction;
    std::function<void()> nextChangedAction;
    std::function<void(CardPoolType)> refreshContextAction;
    float cellSize = 0.f;
    engine::Ref<CardPoolItem> selectedPoolItem;
    CardPoolType cardPool = CardPoolType::Common;
    std::vector<CardPoolType> cardPools;
    int switchCount = 0;

    void Setup(CardPoolType cardPool, std::vector<CardPoolType> cardPools, std::function<void()> preChangedAction,
               std::function<void()> nextChangedAction, std::function<void(CardPoolType)> refreshContextAction);
    void PreChangedAction();
    void NextChangeAction();
    void OnItemClickEvent(CardPoolItem& item, CardPoolType pool);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void RefreshCardPoolContext();
    void ChangeSelectedPoolItem();
    void PreTransposition();
    void NextTransposition();
    float Spacing() const;
    // Screen pixels to the strip's canvas units.
    float ToCanvasUnits(float pixels) const;
};
