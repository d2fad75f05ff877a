/*
 * Shows one item and passes the player's choice to remove, enhance or change it on to callbacks
 * held in a shared context. ShowDialog fills that context, Show copies the item out of it, and
 * SetContent draws from the copy. The button handlers do nothing without a hero. Remove and change
 * report their result first and then close the dialog, while enhance leaves it open underneath.
 */
#include "meta/equipment/EquipmentDetailsDialog.h"

#include <cctype>

#include "data/io/EnumNames.h"
#include "data/records/HeroData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/equipment/EquipmentAttrList.h"
#include "meta/equipment/EquipmentEnhanceDialog.h"
#include "meta/equipment/EquipmentEnhanceManager.h"
#include "meta/equipment/EquipmentTexts.h"
#include "meta/equipment/EquipmentWearing.h"
#include "meta/equipment/SelectEquipmentDialog.h"
#include "ui/dialog/DialogUtil.h"
#include "ui/dialog/TipsDialog.h"
#include "ui/lang/LocalizedText.h"

EquipmentDetailsDialog* EquipmentDetailsDialog::ShowDialog(const EquipmentData& equipmentData, std::shared_ptr<HeroData> heroData,
                                                           ItemAction onGearComplete, ItemAction onRemoveComplete,
                                                           std::function<void()> onDialogClose, ItemAction onEnhanceComplete) {
    auto context = std::make_shared<EquipmentDetailsDialogContext>();
    context->equipmentData = equipmentData;
    context->heroData = std::move(heroData);
    context->onGearComplete = std::move(onGearComplete);
    context->onRemoveComplete = std::move(onRemoveComplete);
    context->onDialogClose = std::move(onDialogClose);
    context->onEnhanceComplete = std::move(onEnhanceComplete);
    // The cast is unchecked, so NAME must lead to a dialog of this class.
    return static_cast<EquipmentDetailsDialog*>(
        DialogUtil::ShowDialogWithContext<EquipmentDetailsDialogContext>(NAME, std::move(context), false));
}

std::string EquipmentDetailsDialog::SlotIcon(EquipmentType type) {
    std::string name;
    // Looks the enum's text up by value; a type missing from the table leaves the name empty and
    // gives a path ending in "slot_".
    for (const auto& [text, value] : EnumNames<EquipmentType>::VALUES) {
        if (value == type) name = std::string(text);
    }
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, and plain char may be signed.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "Sprites/Equipment/slot_" + name;
}

void EquipmentDetailsDialog::Show() {
    Dialog<>::Show();
    // Must run before SetContent, which reads the member copy and not the context.
    if (dialogContext) equipmentData = dialogContext->equipmentData;
    SetContent();
}

void EquipmentDetailsDialog::SetContent() {
    const ::Equipment* kind = equipmentData.Equipment.get();
    if (name) name->SetText(kind ? kind->Name : std::string());
    if (attrName) attrName->SetText(kind ? EquipmentTexts::TypeName(kind->Type) : std::string());
    // Without a kind there is no slot type to look up, so the icon keeps its present sprite, while
    // the texts above are blanked.
    if (icon && kind) icon->SetSprite(SlotIcon(kind->Type));
    EquipmentAttrList::Build(attrListGroup.Get(), attrListItemPrefab, kind);
    const bool withHero = dialogContext && dialogContext->heroData;
    if (btnGroup) btnGroup->SetActive(withHero);
    if (enhanceBtn) enhanceBtn->SetActive(EquipmentEnhanceManager::Instance().CanEnhance(equipmentData));
}

void EquipmentDetailsDialog::Close(Action onComplete, bool isCloseAnim) {
    // A second call is dropped along with its onComplete; otherwise onDialogClose could run twice
    // for one dialog.
    if (closed_ || IsClosing()) return;
    closed_ = true;
    // The callback captures this shared pointer instead of the dialog, so it can still reach
    // onDialogClose if the dialog is gone by then.
    const std::shared_ptr<EquipmentDetailsDialogContext> context = dialogContext;
    Dialog<>::Close(
        [context, onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
            if (context && context->onDialogClose) context->onDialogClose();
        },
        isCloseAnim);
}

void EquipmentDetailsDialog::OnRemoveBtnClick() {
    if (!dialogContext || !dialogContext->heroData) return;
    // A refused removal leaves the dialog open and reports nothing to the caller, so the player
    // can try again.
    if (!EquipmentWearing::Remove(equipmentData)) {
        TipsDialog::ShowDialog(LocalizedText::Text("equipment_write_failed"));
        return;
    }
    // The local shared pointer keeps the context, and the callback stored in it, alive while that
    // callback runs.
    const std::shared_ptr<EquipmentDetailsDialogContext> context = dialogContext;
    if (context->onRemoveComplete) context->onRemoveComplete(equipmentData);
    Close();
}

void EquipmentDetailsDialog::OnEnhanceBtnClick() {
    if (!dialogContext || !dialogContext->heroData) return;
    if (!EquipmentEnhanceManager::Instance().CanEnhance(equipmentData)) return;
    // The enhance dialog may call back after this one is gone; the Ref can be tested for that, a
    // raw this could not.
    const engine::Ref<EquipmentDetailsDialog> self(this);
    EquipmentEnhanceDialog::ShowDialog(dialogContext->heroData, equipmentData, [self](const EquipmentData& enhanced) {
        if (!self) return;
        // Grade and points are the only values an enhance changes, so the rest of the item stays
        // as it was.
        self->equipmentData.Lv = enhanced.Lv;
        self->equipmentData.RemainPoints = enhanced.RemainPoints;
        if (self->dialogContext && self->dialogContext->onEnhanceComplete) self->dialogContext->onEnhanceComplete(self->equipmentData);
    });
}

void EquipmentDetailsDialog::OnChangeBtnClick() {
    if (!dialogContext || !dialogContext->heroData || !equipmentData.Equipment) return;
    const engine::Ref<EquipmentDetailsDialog> self(this);
    SelectEquipmentDialog::ShowDialog(
        dialogContext->heroData, equipmentData.Equipment->Type, equipmentData,
        [self](const EquipmentData& chosen) {
            if (!self) return;
            // The choice is reported before Close, so onGearComplete has run by the time closing
            // leads to onDialogClose.
            if (self->dialogContext && self->dialogContext->onGearComplete) self->dialogContext->onGearComplete(chosen);
            self->Close();
        },
        [] {});
}
