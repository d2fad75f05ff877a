/*
 * Gathers the hero selection cards among the grid's items; an index whose item is missing or of
 * another type is skipped.
 */
#include "battle/selection/BattleHeroCardList.h"

#include "battle/selection/BattleHeroSelectionItem.h"

std::vector<BattleHeroSelectionItem*> BattleHeroCardList::ShownCells() const {
    std::vector<BattleHeroSelectionItem*> out;
    for (int i = 0; i < Size(); ++i) {
        if (auto* cell = dynamic_cast<BattleHeroSelectionItem*>(GetItem(i))) out.push_back(cell);
    }
    return out;
}
