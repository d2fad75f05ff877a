/*
 * Opens toasts and drops repeats. ShowDialog compares the request with the label of the toast
 * already up, then passes the text on in a context; Show starts the lifetime timer and fills the
 * label from that context.
 */
#include "ui/dialog/TipsDialog.h"

#include "engine/ui/Text.h"
#include "foundation/timer/Timer.h"
#include "ui/dialog/DialogUtil.h"
#include "ui/lang/LocalizedText.h"

std::string TipsDialog::ShownText(const std::string& tips) {
    if (!tips.empty()) return tips;
    // Gives "" when neither the chosen language nor English has the key, hence the built-in text.
    std::string text = LocalizedText::Text("unknown_error");
    return text.empty() ? std::string("An unknown error") : text;
}

TipsDialog* TipsDialog::ShowDialog(const std::string& tips) {
    if (auto* top = dynamic_cast<TipsDialog*>(Dialog<>::GetShowingDialog(NAME))) {
        engine::Text* label = top->tipsTxt.Get();
        // Both sides are final texts, so a second UnknownError is recognised although its request
        // is empty.
        if (label != nullptr && label->GetText() == ShownText(tips)) return nullptr;
    }
    auto* shown =
        DialogUtil::ShowDialogWithContext<TipsDialogContext>(NAME, std::make_shared<TipsDialogContext>(tips), true);
    return dynamic_cast<TipsDialog*>(shown);
}

TipsDialog* TipsDialog::UnknownError() { return ShowDialog(""); }

void TipsDialog::Show() {
    Dialog<>::Show();
    isShowing = false;
    const engine::Ref<TipsDialog> self(this);
    Timer::Schedule(
        LIFETIME_SECONDS,
        [self] {
            if (TipsDialog* dialog = self.Get()) dialog->Close();
        },
        this);
    if (engine::Text* label = tipsTxt.Get()) {
        // A toast shown without a context gets the unknown-error text too.
        label->SetText(ShownText(dialogContext != nullptr ? dialogContext->tipsContext : std::string()));
    }
}
