/*
 * Shows one worn item or an empty slot, and opens the selection or details dialog that can change
 * it. Both dialogs report back through callbacks that run SetData and then the onEquipmentChanged
 * list, so a listener already finds the new state in the slot. SetData picks the icon from
 * equipmentType, which must be set by then, and neither click does anything without a hero.
 */
#include "meta/heroes/HeroEquipmentItem.h"

#include "data/records/HeroData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/equipment/EquipmentDetailsDialog.h"
#include "meta/equipment/SelectEquipmentDialog.h"

void HeroEquipmentItem::SetData(std::shared_ptr<HeroData> hero, std::optional<EquipmentData> item) {
    heroData = std::move(hero);
    equipmentData = std::move(item);
    const std::string name = equipmentData && equipmentData->Equipment ? equipmentData->Equipment->Name : std::string();
    if (nameTxt) {
        nameTxt->SetText(name);
        nameTxt->GetSceneObject()->SetActive(!name.empty());
    }
    if (addBtn) addBtn->SetActive(!equipmentData.has_value());
    if (icon) icon->SetSprite(EquipmentDetailsDialog::SlotIcon(equipmentType));
}

void HeroEquipmentItem::RunAll(const std::vector<Action>& actions) {
    const std::vector<Action> copy = actions;  // an action may rebuild the lists
    for (const Action& action : copy) {
        if (action) action();
    }
}

// heroData goes in by value, so SetData moves a copy back into the field and the hero is kept.
void HeroEquipmentItem::OnEquipmentDataAdded(const EquipmentData& item) {
    SetData(heroData, item);
    RunAll(onEquipmentChanged);
}

void HeroEquipmentItem::OnEquipmentDataRemoved(const EquipmentData&) {
    SetData(heroData, std::nullopt);
    RunAll(onEquipmentChanged);
}

void HeroEquipmentItem::OnAddButtonClick() {
    if (!heroData) return;
    const engine::Ref<HeroEquipmentItem> self(this);
    auto closed = [self] {
        if (self) RunAll(self->onDialogClose);
    };
    // onDialogShow runs only when a dialog has opened; otherwise listeners would hide the model
    // with nothing above it.
    if (!SelectEquipmentDialog::ShowDialog(heroData, equipmentType, std::nullopt,
                                           [self](const EquipmentData& item) {
                                               if (self) self->OnEquipmentDataAdded(item);
                                           },
                                           closed)) {
        return;
    }
    RunAll(onDialogShow);
}

void HeroEquipmentItem::OnEquipmentClick() {
    if (!equipmentData || !heroData) return;
    const engine::Ref<HeroEquipmentItem> self(this);
    auto added = [self](const EquipmentData& item) {
        if (self) self->OnEquipmentDataAdded(item);
    };
    auto removed = [self](const EquipmentData& item) {
        if (self) self->OnEquipmentDataRemoved(item);
    };
    auto closed = [self] {
        if (self) RunAll(self->onDialogClose);
    };
    // added is passed twice: the last callback also hands back an item that the slot must show.
    if (!EquipmentDetailsDialog::ShowDialog(*equipmentData, heroData, added, removed, closed, added)) return;
    RunAll(onDialogShow);
}
