#pragma once
// [SECTION] HeroCardList
// The recycling grid of hero cards: four columns, the row pitch the cell size plus the grid's spacing.
// Models are given through SetupModels (GetModels does nothing), then LoadCells. Each card bound to a
// model gets a click action that calls onItemClick with that model (read when the card is pressed, so
// a list set up later still answers), then elementInitCallback runs on the card, when set.
//
// Derived lists (the portrait grid, the battle's hero selection) override the ListLeader hooks:
// GroupSpacing, SetupModels, CalculateGroupContentCap and ElementInit.
#include <functional>

#include "engine/core/Ref.h"
#include "ui/cards/HeroCardCell.h"
#include "ui/cards/HeroCardContainer.h"
#include "ui/list/ListLeader.h"

namespace engine {
class GridLayoutGroup;
}

class HeroCardList : public Ostrel::List::ListLeader<HeroCardContainer, HeroCardCell, HeroCardCell::Model> {
public:
    using Model = HeroCardCell::Model;
    using ItemClick = std::function<void(const Model&)>;
    using ElementInitCallback = std::function<void(HeroCardCell&, const Model&)>;

    static constexpr int COLUMNS = 4;

    // [SECTION] Template fields
    engine::Ref<engine::GridLayoutGroup> layout;  // the grid of the (first) group content
    ItemClick onItemClick;
    ElementInitCallback elementInitCallback;

    void Setup(ItemClick onItemClick, ElementInitCallback elementInitCallback);
    // The card showing the index-th model; null while that row has no card (far from the view) or for
    // an index past the models. Valid for this frame only.
    HeroCardCell* GetItem(int index) const;

    // [SECTION] ListLeader hooks
    void GetModels() override {}
    float CellHeight() override;  // cell height + the grid's vertical spacing
    float CellWidth() override;   // cell width + the grid's horizontal spacing
    int CellColumnCount() override { return COLUMNS; }
    void ElementInit(HeroCardContainer& cellContainer, const Model& dataSource, int index) override;
};
