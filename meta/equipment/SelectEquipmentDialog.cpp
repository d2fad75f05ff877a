/*
 * Lists the items a hero can put into one slot and reports the one chosen. ShowDialog packs its
 * arguments into a context, Show fills the header from it and SetList makes one EquipmentOptItem
 * row per item. A row does the gearing itself and then calls OnGearComplete, which informs the
 * opener and closes the dialog. The context is shared state, held by the callbacks as long as they
 * need it.
 */
#include "meta/equipment/SelectEquipmentDialog.h"

#include "data/DatabaseHelper.h"
#include "data/records/HeroData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/equipment/EquipmentDetailsDialog.h"
#include "meta/equipment/EquipmentOptItem.h"
#include "meta/equipment/EquipmentTexts.h"
#include "ui/dialog/DialogUtil.h"

SelectEquipmentDialog* SelectEquipmentDialog::ShowDialog(std::shared_ptr<HeroData> heroData, EquipmentType equipmentType,
                                                         std::optional<EquipmentData> currentEquipmentData,
                                                         std::function<void(const EquipmentData&)> onGearComplete,
                                                         std::function<void()> onDialogClose) {
    auto context = std::make_shared<SelectEquipmentDialogContext>();
    context->heroData = std::move(heroData);
    context->equipmentType = equipmentType;
    context->currentEquipmentData = std::move(currentEquipmentData);
    context->onGearComplete = std::move(onGearComplete);
    context->onDialogClose = std::move(onDialogClose);
    return static_cast<SelectEquipmentDialog*>(
        DialogUtil::ShowDialogWithContext<SelectEquipmentDialogContext>(NAME, std::move(context), false));
}

void SelectEquipmentDialog::Show() {
    Dialog<>::Show();
    // The conditional yields a temporary copy of the optional, which the const reference keeps
    // alive until the end of Show.
    const std::optional<EquipmentData>& current = dialogContext ? dialogContext->currentEquipmentData : std::nullopt;
    if (currentEquipmentName) {
        currentEquipmentName->SetText(current && current->Equipment ? current->Equipment->Name : EquipmentTexts::None());
    }
    // The icon depends on the slot's type alone, so an empty slot still gets one.
    if (currentEquipmentIcon && dialogContext) currentEquipmentIcon->SetSprite(EquipmentDetailsDialog::SlotIcon(dialogContext->equipmentType));
    SetList();
}

void SelectEquipmentDialog::SetList() {
    if (!dialogContext || !dialogContext->heroData || !dialogContext->heroData->Hero || !listContent) return;
    // Id 0 means the slot is empty, in which case no item is left out of the list.
    const int currentId = dialogContext->currentEquipmentData ? dialogContext->currentEquipmentData->Id : 0;
    // The rows' listeners hold a Ref instead of a bare pointer, so a call that comes after the
    // dialog is gone does nothing.
    const engine::Ref<SelectEquipmentDialog> self(this);
    for (const EquipmentData& item :
         DatabaseHelper::Instance().GetUserAvailableEquipmentData(dialogContext->equipmentType, dialogContext->heroData->Hero->AttributeType)) {
        if (currentId != 0 && item.Id == currentId) continue;
        engine::SceneObject* made = engine::SceneObject::Instantiate(itemPrefab, listContent->GetSceneObject());
        EquipmentOptItem* row = made ? made->GetComponent<EquipmentOptItem>() : nullptr;
        // A template that cannot be made, or has no EquipmentOptItem on it, costs its own row and
        // not the whole list.
        if (!row) continue;
        row->SetContent(dialogContext->heroData, item);
        row->onGearComplete.push_back([self](const EquipmentData& chosen) {
            if (self) self->OnGearComplete(chosen);
        });
        equipmentItems.emplace_back(row);
    }
}

void SelectEquipmentDialog::OnGearComplete(const EquipmentData& equipmentData) {
    if (!dialogContext) return;
    // The gear's own transaction has freed the slot's previous item already.
    if (dialogContext->currentEquipmentData) dialogContext->currentEquipmentData->HeroDataId = 0;
    // The local pointer keeps the context, and the callback inside it, alive while that callback
    // runs. The opener hears of the item before Close, so onGearComplete comes ahead of
    // onDialogClose.
    const std::shared_ptr<SelectEquipmentDialogContext> context = dialogContext;
    if (context->onGearComplete) context->onGearComplete(equipmentData);
    Close();
}

void SelectEquipmentDialog::Close(Action onComplete, bool isCloseAnim) {
    // A second call returns here, so its onComplete is not run and onDialogClose cannot run twice.
    if (closed_ || IsClosing()) return;
    closed_ = true;
    const std::shared_ptr<SelectEquipmentDialogContext> context = dialogContext;
    // The lambda holds the context itself and does not touch the dialog, so it can run at the end
    // of closing. The caller's onComplete goes first, then onDialogClose.
    Dialog<>::Close(
        [context, onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
            if (context && context->onDialogClose) context->onDialogClose();
        },
        isCloseAnim);
}
