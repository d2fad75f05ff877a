/*
 * Shows or hides the price bar and keeps its items filled. Setup passes the coin price to
 * UpdateCostItem, which refills the item at that index or instantiates one and stores it for the
 * next call.
 */
#include "meta/heroes/UpgradeCostBar.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "meta/heroes/UpgradeCostItem.h"

void UpgradeCostBar::Setup(const std::optional<UpgradeHeroCost>& upgradeCost) {
    GetSceneObject()->SetActive(upgradeCost.has_value());
    if (!upgradeCost) return;
    UpdateCostItem(0, upgradeCost->Coins, CurrencyType::Coins);
}

void UpgradeCostBar::UpdateCostItem(int index, int count, CurrencyType currencyType) {
    if (index < 0) return;
    if (index < static_cast<int>(costItems.size()) && costItems[index]) {
        costItems[index]->Setup(count, currencyType);
        return;
    }
    engine::Transform* parent = container ? container.Get() : &GetTransform();
    engine::SceneObject* made = engine::SceneObject::Instantiate(costItemPrefab, parent->GetSceneObject());
    UpgradeCostItem* item = made != nullptr ? made->GetComponent<UpgradeCostItem>() : nullptr;
    if (item == nullptr) {
        LOG_ERROR("UpgradeCostBar: \"", costItemPrefab, "\" makes no cost item");
        // An object without the expected component would otherwise stay under the container,
        // unused.
        if (made != nullptr) engine::SceneObject::Destroy(made);
        return;
    }
    // Grows the list just far enough: index 0 on an empty list gives size 1. Skipped slots hold
    // empty references, which the check above treats as not yet made.
    if (index >= static_cast<int>(costItems.size())) costItems.resize(index + 1);
    costItems[index] = engine::Ref<UpgradeCostItem>(item);
    item->Setup(count, currencyType);
}
