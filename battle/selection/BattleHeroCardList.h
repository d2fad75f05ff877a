#pragma once
// [SECTION] Hero card grid of the formation screen
// The shared hero card grid (ui/cards HeroCardList: recycled cards, the list's click action) with five
// columns. Its cells are BattleHeroSelectionItem cards.

#include <vector>

#include "ui/cards/HeroCardList.h"

class BattleHeroSelectionItem;

class BattleHeroCardList : public engine::Cloneable<BattleHeroCardList, HeroCardList> {
public:
    static constexpr int COLUMNS = 5;

    int CellColumnCount() override { return COLUMNS; }

    // The cards bound to a model now (the rows near the view), in model order (valid this frame).
    std::vector<BattleHeroSelectionItem*> ShownCells() const;
};
