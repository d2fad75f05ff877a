/*
 * Binds hero models to grid cards and routes their presses to one handler. Setup stores both
 * callbacks, and ElementInit wires each card as it is bound; elementInitCallback must therefore be
 * set before the cards load.
 */
#include "ui/cards/HeroCardList.h"

#include "engine/ui/GridLayoutGroup.h"

void HeroCardList::Setup(ItemClick onItemClick_, ElementInitCallback elementInitCallback_) {
    onItemClick = std::move(onItemClick_);
    elementInitCallback = std::move(elementInitCallback_);
}

HeroCardCell* HeroCardList::GetItem(int index) const {
    const auto& slots = CellContainers();
    if (index < 0 || index >= int(slots.size()) || index >= Size()) return nullptr;
    HeroCardContainer* slot = slots[std::size_t(index)].Get();
    return slot != nullptr ? slot->Element() : nullptr;
}

// A cellHeight of 200 with a vertical spacing of 10 gives 210; without a grid it stays 200.
float HeroCardList::CellHeight() {
    const engine::GridLayoutGroup* grid = layout.Get();
    return cellHeight + (grid != nullptr ? grid->Spacing().y : 0.f);
}

float HeroCardList::CellWidth() {
    const engine::GridLayoutGroup* grid = layout.Get();
    return cellWidth + (grid != nullptr ? grid->Spacing().x : 0.f);
}

void HeroCardList::ElementInit(HeroCardContainer& cellContainer, const Model& dataSource, int index) {
    ListLeader::ElementInit(cellContainer, dataSource, index);
    HeroCardCell* cell = cellContainer.Element();
    if (cell == nullptr) return;
    // The click action holds a Ref instead of a raw pointer, so a press after the list is gone
    // does nothing.
    const engine::Ref<HeroCardList> self(this);
    cell->SetClickEvent([self, dataSource] {
        HeroCardList* list = self.Get();
        if (list != nullptr && list->onItemClick) list->onItemClick(dataSource);
    });
    // Runs last, so it can still replace the click action set above.
    if (elementInitCallback) elementInitCallback(*cell, dataSource);
}
