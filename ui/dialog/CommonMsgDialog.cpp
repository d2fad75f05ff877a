/*
 * Shows a message with a confirm and a close button, each with its own optional action. ShowDialog
 * packs the texts and actions into a context, Show copies the texts into the labels, and the
 * actions wait in the context until a button is pressed.
 */
#include "ui/dialog/CommonMsgDialog.h"

#include "engine/ui/BindableEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/dialog/DialogUtil.h"

CommonMsgDialog* CommonMsgDialog::ShowDialog(const std::string& title, const std::string& msg,
                                             const std::string& buttonStr, std::function<void()> onConfirmAction,
                                             std::function<void()> onCloseAction) {
    auto context = std::make_shared<CommonMsgDialogContext>();
    context->title = title;
    context->msg = msg;
    context->buttonName = buttonStr;
    context->OnConfirmAction = std::move(onConfirmAction);
    context->OnCloseAction = std::move(onCloseAction);
    return dynamic_cast<CommonMsgDialog*>(DialogUtil::ShowDialogWithContext<CommonMsgDialogContext>(NAME, context, true));
}

void CommonMsgDialog::Show() {
    Dialog<>::Show();
    Init();
}

void CommonMsgDialog::Init() {
    // Stands in for a missing context, so the labels are blanked instead of keeping the template's
    // texts.
    const CommonMsgDialogContext empty;
    const CommonMsgDialogContext& c = dialogContext != nullptr ? *dialogContext : empty;
    if (engine::Text* t = title.Get()) t->SetText(c.title);
    if (engine::Text* t = msg.Get()) t->SetText(c.msg);
    if (engine::Text* t = btnName.Get()) t->SetText(c.buttonName);
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetSortingLayerName("UI");
}

void CommonMsgDialog::OnConfirmClick() {
    // Despite its name, the flag is true once a confirm has been taken. It is set before the
    // action runs, so a second press arriving during the action is ignored.
    if (isFirstClick) return;
    isFirstClick = true;
    std::function<void()> action = dialogContext != nullptr ? dialogContext->OnConfirmAction : nullptr;
    if (action) action();
    Close();
}

void CommonMsgDialog::OnCloseDialog() {
    if (IsClosing()) return;
    // Copied before Close, because closing can destroy the dialog and release its context.
    std::function<void()> action = dialogContext != nullptr ? dialogContext->OnCloseAction : nullptr;
    Close();
    if (action) action();
}

namespace {
// OnEnable and OnDisable both build the listener here from the same dialog and method, so the
// removal matches what was added.
engine::BindableEvent::Listener CloseListener(CommonMsgDialog* dialog) {
    return engine::BindableEvent::Listener::Bind(dialog, &CommonMsgDialog::OnCloseDialog);
}
}  // namespace

void CommonMsgDialog::OnEnable() {
    if (engine::Button* button = closeBtn.Get()) button->OnClick().AddListener(CloseListener(this));
}

void CommonMsgDialog::OnDisable() {
    if (engine::Button* button = closeBtn.Get()) button->OnClick().RemoveListener(CloseListener(this));
}
