/*
 * Prompts for a missing currency and passes the player's choice back to the caller. ShowDialog
 * packs texts and callbacks into a context, Show copies the texts to the labels, and the two
 * button handlers close the dialog before running their callback.
 */
#include "meta/shop/NotEnoughGoodsDialog.h"

#include "engine/ui/Text.h"
#include "ui/dialog/DialogUtil.h"
#include "ui/lang/LocalizedText.h"

NotEnoughGoodsDialog* NotEnoughGoodsDialog::ShowDialog(const std::string& title, const std::string& msg, PayableType type,
                                                       const std::string& confirmMsg, std::function<void()> onConfirmAction,
                                                       std::function<void()> onCloseAction) {
    auto context = std::make_shared<NotEnoughGoodsDialogContext>();
    context->title = title;
    context->msg = msg;
    context->payableType = type;
    context->confirmMsg = confirmMsg;
    context->OnConfirmAction = std::move(onConfirmAction);
    context->OnCloseAction = std::move(onCloseAction);
    // Null if the shown dialog is not of this type, so callers should test the result.
    return dynamic_cast<NotEnoughGoodsDialog*>(
        DialogUtil::ShowDialogWithContext<NotEnoughGoodsDialogContext>(NAME, context, true));
}

void NotEnoughGoodsDialog::Show() {
    Dialog<>::Show();
    // Arms the confirm button again for each showing.
    isFirstClick = false;
    if (!dialogContext) return;
    if (engine::Text* text = title.Get()) text->SetText(dialogContext->title);
    if (engine::Text* text = msg.Get()) text->SetText(dialogContext->msg);
    if (engine::Text* text = btnName.Get()) {
        text->SetText(LocalizedText::Text(dialogContext->payableType == PayableType::Coins ? "shop_purchase_coins" : "shop_purchase_gems"));
    }
}

void NotEnoughGoodsDialog::OnCloseDialog() {
    // Copied before Close, so the action does not depend on the context surviving it. The same
    // holds for the confirm action.
    const std::function<void()> action = dialogContext ? dialogContext->OnCloseAction : nullptr;
    Close();
    if (action) action();
}

void NotEnoughGoodsDialog::OnConfirmClick() {
    if (isFirstClick) return;
    // Set before the action runs, so a press arriving during it is ignored.
    isFirstClick = true;
    const std::function<void()> action = dialogContext ? dialogContext->OnConfirmAction : nullptr;
    Close();
    if (action) action();
}
