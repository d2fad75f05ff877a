/*
 * Turns a dialog name into an instance of its template, fitted to the screen. Showing is a
 * separate last step, so ShowDialogWithContext can check the instance's type and hand over the
 * context before anything appears.
 */
#include "ui/dialog/DialogUtil.h"

#include "engine/core/TemplateRef.h"
#include "engine/resources/AsyncLoad.h"
#include "foundation/Reg.h"
#include "foundation/util/ScreenHelper.h"

Dialog<>* DialogUtil::CreateDialog(std::string_view dialogName) {
    if (dialogName.empty()) return nullptr;
    const engine::TemplateRef<Dialog<>> dialogTemplate(std::string(FOLDER) + std::string(dialogName));
    if (!dialogTemplate.Exists()) return nullptr;
    Dialog<>* dialog = dialogTemplate.Instantiate();
    if (dialog != nullptr) ScreenHelper::HighlyAdapted(dialog);
    return dialog;
}

Dialog<>* DialogUtil::ShowDialog(std::string_view dialogName) {
    Dialog<>* dialog = CreateDialog(dialogName);
    if (dialog != nullptr) dialog->Show();
    return dialog;
}

void DialogUtil::PreLoad(std::string_view dialogName) {
    if (dialogName.empty()) return;
    // The path has to match the one CreateDialog builds: "TipsDialog" gives "Dialogs/TipsDialog"
    // in both.
    engine::AsyncLoad::Start(std::string(FOLDER) + std::string(dialogName), engine::AssetKind::Template);
}

void DialogUtil::HideBanner() { Reg::PlatformAPI().HideBanner(); }
