/*
 * Asks a question and runs one action when it is confirmed. ShowDialog turns down a repeated
 * question, Show re-arms the confirm button, and OnConfirmClick closes first, so a dialog opened
 * by the action does not land above this one on the stack.
 */
#include "ui/dialog/ConfirmDialog.h"

#include "engine/ui/Text.h"
#include "ui/dialog/DialogUtil.h"

ConfirmDialog* ConfirmDialog::ShowDialog(const std::string& tips, std::function<void()> confirm) {
    // A repeated question returns null, not the dialog already open, so callers must check the
    // result.
    if (auto* top = dynamic_cast<ConfirmDialog*>(Dialog<>::GetShowingDialog(NAME))) {
        if (engine::Text* label = top->tipsTxt.Get(); label != nullptr && label->GetText() == tips) return nullptr;
    }
    auto* shown = DialogUtil::ShowDialogWithContext<ConfirmDialogContext>(
        NAME, std::make_shared<ConfirmDialogContext>(tips, std::move(confirm)), true);
    return dynamic_cast<ConfirmDialog*>(shown);
}

void ConfirmDialog::Show() {
    Dialog<>::Show();
    confirmed_ = false;
    if (engine::Text* label = tipsTxt.Get()) label->SetText(dialogContext != nullptr ? dialogContext->tipsContext : "");
}

void ConfirmDialog::OnConfirmClick() {
    if (confirmed_ || IsClosing()) return;
    confirmed_ = true;
    // The context may go with the dialog: take the action first.
    std::function<void()> action = dialogContext != nullptr ? dialogContext->confirmAction : nullptr;
    Close();
    if (action) action();
}
