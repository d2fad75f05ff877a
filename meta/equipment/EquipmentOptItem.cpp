/*
 * Fills one row of the equipment selection list and puts its item on the row's hero when a button
 * is clicked. SetContent stores the hero and a copy of the item first, because SetEquippedBy
 * chooses the button from that copy. OnGearBtnClick hands both to EquipmentWearing::Gear and
 * passes the updated item on to the listeners.
 */
#include "meta/equipment/EquipmentOptItem.h"

#include "data/DatabaseHelper.h"
#include "data/records/HeroData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "meta/equipment/EquipmentTexts.h"
#include "meta/equipment/EquipmentWearing.h"
#include "ui/dialog/TipsDialog.h"
#include "ui/lang/LocalizedText.h"

void EquipmentOptItem::SetContent(std::shared_ptr<HeroData> hero, const EquipmentData& item) {
    heroData = std::move(hero);
    equipmentData = item;
    if (nameTxt) nameTxt->SetText(item.Equipment ? item.Equipment->Name : std::string());
    SetEquippedBy();
}

void EquipmentOptItem::SetEquippedBy() {
    const bool worn = equipmentData.HeroDataId > 0;
    if (worn) {
        if (equippedBy) equippedBy->SetActive(true);
        const std::shared_ptr<HeroData> wearer = DatabaseHelper::Instance().GetUserHeroDataById(equipmentData.HeroDataId);
        const std::string heroName = wearer && wearer->Hero ? wearer->Hero->Name : std::string();
        if (equippedByHeroText) equippedByHeroText->SetText(EquipmentTexts::EquippedBy(heroName));
    }
    if (gearBtn) gearBtn->SetActive(!worn);
    if (changeBtn) changeBtn->SetActive(worn);
}

void EquipmentOptItem::OnGearBtnClick() {
    if (!heroData) return;
    if (!EquipmentWearing::Gear(*heroData, equipmentData)) {
        TipsDialog::ShowDialog(LocalizedText::Text("equipment_write_failed"));
        return;
    }
    // List and item are copied first, because a listener may close the dialog this row belongs to.
    // Gear has already set the item's HeroDataId, so listeners see it with its new wearer.
    const std::vector<ItemAction> actions = onGearComplete;
    const EquipmentData chosen = equipmentData;
    for (const ItemAction& action : actions) {
        if (action) action(chosen);
    }
}
