#include "meta/heroes/HeroEquipmentItem.h"

#include "data/records/HeroData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

void HeroEquipmentItem::SetData(std::shared_ptr<HeroData> hero, std::optional<EquipmentData> item) {
    heroData = std::move(hero);
    equipmentData = std::move(item);
    const std::string name = equipmentData && equipmentData->Equipment ? equipmentData->Equipment->Name : std::string();
    if (nameTxt) {
        nameTxt->SetText(name);
        nameTxt->GetSceneObject()->SetActive(!name.empty());
    }
    if (addBtn) addBtn->SetActive(!equipmentData.has_value());
}

void HeroEquipmentItem::OnAddButtonClick() {
    // The choice of an item comes with the equipment screens.
    LOG_INFO("HeroEquipmentItem: choosing an item for slot ", static_cast<int>(equipmentType), " is not there yet");
}

void HeroEquipmentItem::OnEquipmentClick() {
    if (!equipmentData) return;
    LOG_INFO("HeroEquipmentItem: the details of item ", equipmentData->Id, " are not there yet");
}
