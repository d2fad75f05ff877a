#pragma once
// [SECTION] HeroEquipmentItem
// One equipment slot of the detail dialog (weapon, armour, helmet, shoes): the worn item's name, or
// the add button when the slot is empty. The add button opens the selection of an item, a filled slot
// the item's details; onDialogShow and onDialogClose let the detail dialog hide its model under them,
// and onEquipmentChanged tells it to show the hero's stats again after a gear, remove or enhance.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/records/EquipmentData.h"
#include "data/tables/EquipmentEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
struct HeroData;

class HeroEquipmentItem : public engine::Cloneable<HeroEquipmentItem> {
public:
    using Action = std::function<void()>;

    // [SECTION] Template fields
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::SceneObject> addBtn;
    EquipmentType equipmentType = EquipmentType::Weapon;

    // [SECTION] State
    std::optional<EquipmentData> equipmentData;
    std::shared_ptr<HeroData> heroData;
    std::vector<Action> onDialogShow;   // every one runs
    std::vector<Action> onDialogClose;
    std::vector<Action> onEquipmentChanged;

    void SetData(std::shared_ptr<HeroData> hero, std::optional<EquipmentData> item);
    void OnAddButtonClick();
    void OnEquipmentClick();
    void OnEquipmentDataAdded(const EquipmentData& item);
    void OnEquipmentDataRemoved(const EquipmentData& item);

private:
    static void RunAll(const std::vector<Action>& actions);
};
