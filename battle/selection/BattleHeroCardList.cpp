#include "battle/selection/BattleHeroCardList.h"

#include "battle/selection/BattleHeroSelectionItem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

void BattleHeroCardList::SetModels(std::vector<std::shared_ptr<HeroData>> list, ClickAction action) {
    models = std::move(list);
    onItemClick = std::move(action);
}

void BattleHeroCardList::LoadCells() {
    engine::Transform* parent = content.Get();
    if (parent == nullptr) parent = &GetTransform();
    // Cells that are gone (their object was destroyed) are forgotten.
    std::erase_if(cells, [](const engine::Ref<BattleHeroSelectionItem>& ref) { return ref.Get() == nullptr; });
    while (cells.size() < models.size() && cellFactory) {
        BattleHeroSelectionItem* made = cellFactory(*parent->GetSceneObject());
        if (made == nullptr) break;
        cells.emplace_back(made);
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        BattleHeroSelectionItem* cell = cells[i].Get();
        const bool shown = i < models.size();
        cell->GetSceneObject()->SetActive(shown);
        if (!shown) continue;
        cell->onClick = onItemClick;
        cell->SetData(models[i]);
    }
}

std::vector<BattleHeroSelectionItem*> BattleHeroCardList::ShownCells() const {
    std::vector<BattleHeroSelectionItem*> out;
    for (std::size_t i = 0; i < cells.size() && i < models.size(); ++i) {
        if (BattleHeroSelectionItem* cell = cells[i].Get()) out.push_back(cell);
    }
    return out;
}
