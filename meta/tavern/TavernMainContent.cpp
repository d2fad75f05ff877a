/*
 * Drives the strip of pool tiles: which one is lit, where each sits and how the strip slides. With
 * three or more tiles the list works as a ring whose slot 1 is lit; a step carries an end tile to
 * the other end while the container slides. With one or two tiles nothing slides and switchCount
 * picks the lit tile. Taps are handled here and reported through refreshContextAction, while
 * swipes only call the owner's callbacks. Setup must run first, as it supplies the pools,
 * callbacks and cell width.
 */
#include "meta/tavern/TavernMainContent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

// [SECTION] CardPoolItem

void CardPoolItem::SetupContext(CardPoolType pool, float size, float gap, int total, std::function<void()> onClick) {
    tavernCardPool = pool;
    cellSize = size;
    spacing = gap;
    totalItemCount = total;
    onClickEvent = std::move(onClick);
}

void CardPoolItem::Selected() {
    if (engine::SceneObject* tag = selectedTag.Get()) tag->SetActive(true);
}

void CardPoolItem::UnSelected() {
    if (engine::SceneObject* tag = selectedTag.Get()) tag->SetActive(false);
}

void CardPoolItem::OnClickEvent() {
    if (onClickEvent) onClickEvent();
}

void CardPoolItem::MoveToLeft() {
    const float n = static_cast<float>(totalItemCount);
    // Shifts by the length of the whole strip, so the last tile lands before the first: 3 tiles of
    // 200 with a gap of 20 give -60 - 600 - 1 = -661.
    Move(-(spacing * n) - cellSize * n - 1.f);
}

void CardPoolItem::MoveToRight() {
    const float n = static_cast<float>(totalItemCount);
    Move(spacing * n + cellSize * n - 1.f);
}

void CardPoolItem::Move(float xOffset) {
    if (engine::RectTransform* rect = rectTransform.Get()) {
        glm::vec2 at = rect->AnchoredPosition();
        at.x += xOffset;
        rect->SetAnchoredPosition(at);
    }
}

// [SECTION] TavernMainContent

void TavernMainContent::Setup(CardPoolType pool, std::vector<CardPoolType> pools, std::function<void()> pre,
                              std::function<void()> next, std::function<void(CardPoolType)> refresh) {
    cardPool = pool;
    cardPools = std::move(pools);
    preChangedAction = std::move(pre);
    nextChangedAction = std::move(next);
    refreshContextAction = std::move(refresh);
    cellSize = 0.f;
    if (!cardPoolItems.empty()) {
        if (CardPoolItem* first = cardPoolItems.front().Get()) {
            if (engine::RectTransform* rect = first->rectTransform.Get()) cellSize = rect->Size().x;
        }
    }
    RefreshCardPoolContext();
}

float TavernMainContent::Spacing() const {
    const engine::HorizontalLayoutGroup* group = layoutGroup.Get();
    return group != nullptr ? group->Spacing() : 0.f;
}

void TavernMainContent::RefreshCardPoolContext() {
    const int count = static_cast<int>(cardPoolItems.size());
    CardPoolItem* current = nullptr;
    // Tiles and pools are paired by position up to the shorter list, so surplus tiles are not set
    // up.
    for (int i = 0; i < count && i < static_cast<int>(cardPools.size()); ++i) {
        CardPoolItem* item = cardPoolItems[static_cast<std::size_t>(i)].Get();
        if (item == nullptr) continue;
        const CardPoolType pool = cardPools[static_cast<std::size_t>(i)];
        const engine::Ref<TavernMainContent> self(this);
        const engine::Ref<CardPoolItem> itemRef(item);
        // The tile is held by Ref and not by index, because later transpositions change its slot.
        item->SetupContext(pool, cellSize, Spacing(), count, [self, itemRef, pool] {
            if (self && itemRef) self->OnItemClickEvent(*itemRef, pool);
        });
        item->UnSelected();
        if (pool == cardPool) current = item;
    }
    switchCount -= 1;
    if (current != nullptr) OnItemClickEvent(*current, cardPool);
}

void TavernMainContent::OnItemClickEvent(CardPoolItem& item, CardPoolType pool) {
    cardPool = pool;
    if (refreshContextAction) refreshContextAction(pool);
    const int count = static_cast<int>(cardPoolItems.size());
    if (count > 2) {
        int index = 0;
        for (int i = 0; i < count; ++i)
            if (cardPoolItems[static_cast<std::size_t>(i)].Get() == &item) index = i;
        // Brings the tapped tile to slot 1: from slot 3 two steps forward, from slot 0 one step
        // back, from slot 1 none. The tapped tile is not among those carried to the other end.
        if (index > 1) {
            for (int i = 0; i < index - 1; ++i) NextTransposition();
        } else if (index == 0) {
            PreTransposition();
        }
        if (engine::RectTransform* container = cardPoolContainer.Get()) {
            engine::TransformTweens::Kill(*container);
            const glm::vec3 at = container->Position();
            // Moving the container by minus the tile's world x brings the tile to x = 0: container
            // at 50 and tile at 300 give a target of -250.
            engine::TransformTweens::Move(*container, glm::vec3(at.x - item.GetTransform().Position().x, at.y, 0.f), SLIDE_SECONDS);
        }
    } else {
        // The highlight goes to the tile of the pool now shown (a tap on the tile already lit keeps it).
        for (int i = 0; i < count; ++i)
            if (cardPoolItems[static_cast<std::size_t>(i)].Get() == &item) switchCount = i;
    }
    ChangeSelectedPoolItem();
}

void TavernMainContent::ChangeSelectedPoolItem() {
    // The old tile is darkened first, so when old and new are the same tile it ends up lit.
    if (CardPoolItem* previous = selectedPoolItem.Get()) previous->UnSelected();
    const int count = static_cast<int>(cardPoolItems.size());
    if (count == 0) return;
    const int k = count < 3 ? switchCount : 1;
    // Keeps the slot in range for a count past the end or below zero: with two tiles, 3 gives 1
    // and -1 gives 1.
    const int index = ((k % count) + count) % count;
    selectedPoolItem = cardPoolItems[static_cast<std::size_t>(index)];
    if (CardPoolItem* item = selectedPoolItem.Get()) item->Selected();
}

void TavernMainContent::PreChangedAction() {
    if (cardPoolItems.size() > 2) {
        // Tiles A B C with B lit become C A B with A lit, and the container slides right by one
        // cell and gap to follow.
        PreTransposition();
        if (engine::RectTransform* container = cardPoolContainer.Get()) {
            engine::TransformTweens::Kill(*container);
            engine::UiTweens::AnchorPosX(*container, container->AnchoredPosition().x + cellSize + Spacing(), SLIDE_SECONDS);
        }
    } else {
        // With two tiles a step back and a step forward reach the same tile, so both directions
        // add 1.
        switchCount += 1;
    }
    ChangeSelectedPoolItem();
}

void TavernMainContent::NextChangeAction() {
    if (cardPoolItems.size() > 2) {
        // The mirror case: A B C with B lit become B C A with C lit, and the container slides
        // left.
        NextTransposition();
        if (engine::RectTransform* container = cardPoolContainer.Get()) {
            engine::TransformTweens::Kill(*container);
            engine::UiTweens::AnchorPosX(*container, container->AnchoredPosition().x - cellSize - Spacing(), SLIDE_SECONDS);
        }
    } else {
        switchCount += 1;
    }
    ChangeSelectedPoolItem();
}

void TavernMainContent::PreTransposition() {
    if (cardPoolItems.empty()) return;
    auto last = cardPoolItems.back();
    cardPoolItems.pop_back();
    cardPoolItems.insert(cardPoolItems.begin(), last);
    // The list order and the tile's place on screen must change together, as slots stand for
    // positions from left to right.
    if (CardPoolItem* item = last.Get()) item->MoveToLeft();
}

void TavernMainContent::NextTransposition() {
    if (cardPoolItems.empty()) return;
    auto first = cardPoolItems.front();
    cardPoolItems.erase(cardPoolItems.begin());
    cardPoolItems.push_back(first);
    if (CardPoolItem* item = first.Get()) item->MoveToRight();
}

float TavernMainContent::ToCanvasUnits(float pixels) const {
    // The canvas scales reference units to pixels; the strip's world scale says by how much.
    const float scale = std::abs(GetTransform().LossyScale().x);
    // At a scale of 2, 120 pixels are 60 units; a zero scale returns the pixels unchanged and
    // avoids the division.
    return scale > 0.f ? pixels / scale : pixels;
}

void TavernMainContent::OnBeginDrag(engine::PointerEventData& eventData) { beginDragPosition = eventData.position; }

void TavernMainContent::OnEndDrag(engine::PointerEventData& eventData) {
    const float dx = ToCanvasUnits(eventData.position.x - beginDragPosition.x);
    // The limit is in canvas units, so the drag is converted first; a drag of exactly that length
    // is ignored.
    if (std::abs(dx) <= SWIPE_UNITS) return;
    // A drag to the right asks for the previous pool. The owner moves the tiles in turn, so moving
    // them here as well would shift them twice.
    if (dx > 0.f) {
        if (preChangedAction) preChangedAction();
    } else if (nextChangedAction) {
        nextChangedAction();
    }
}
