#pragma once
// [SECTION] UpgradeCostBar
// The price of the next level under the detail dialog's upgrade button: one item, the coins. Items are
// made from `costItemPrefab` under `container` the first time and reused by index afterwards. Without
// a cost row (the hero is at the end of the cost table) the bar hides.
#include <optional>
#include <string>
#include <vector>

#include "data/tables/UpgradeHeroCost.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/game/GameEnums.h"

namespace engine {
class Transform;
}
class UpgradeCostItem;

class UpgradeCostBar : public engine::Cloneable<UpgradeCostBar> {
public:
    // [SECTION] Template fields
    engine::Ref<engine::Transform> container;
    std::string costItemPrefab;  // template path of an UpgradeCostItem
    std::vector<engine::Ref<UpgradeCostItem>> costItems;

    void Setup(const std::optional<UpgradeHeroCost>& upgradeCost);
    void UpdateCostItem(int index, int count, CurrencyType currencyType);
};
