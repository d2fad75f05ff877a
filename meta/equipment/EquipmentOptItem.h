#pragma once
// [SECTION] EquipmentOptItem
// One candidate of the selection dialog: the item's name, and gear for a free item or change with
// "Equipped by <hero>" for one another hero wears. Either button puts the item on the row's hero
// (EquipmentWearing::Gear, one transaction) and then reports it to onGearComplete; a refused write
// shows a message and reports nothing.
#include <functional>
#include <memory>
#include <vector>

#include "data/records/EquipmentData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

struct HeroData;
namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class EquipmentOptItem : public engine::Cloneable<EquipmentOptItem> {
public:
    using ItemAction = std::function<void(const EquipmentData&)>;

    // [SECTION] Template fields
    engine::Ref<engine::Text> nameTxt, equippedByHeroText;
    engine::Ref<engine::SceneObject> gearBtn, changeBtn, equippedBy;

    // [SECTION] State
    std::shared_ptr<HeroData> heroData;
    EquipmentData equipmentData;
    std::vector<ItemAction> onGearComplete;  // every one runs

    void SetContent(std::shared_ptr<HeroData> hero, const EquipmentData& item);
    void SetEquippedBy();
    void OnGearBtnClick();
    void OnChangeBtnClick() { OnGearBtnClick(); }
};
