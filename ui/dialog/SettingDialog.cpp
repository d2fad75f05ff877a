/*
 * Saves the time scale at the first Show and puts it back in OnDestroy.
 */
#include "ui/dialog/SettingDialog.h"

#include "engine/core/Time.h"
#include "ui/dialog/DialogUtil.h"

SettingDialog* SettingDialog::ShowDialog(std::function<void()> /*resume*/) {
    if (Dialog<>::CheckDialogShowing(NAME)) return nullptr;
    return dynamic_cast<SettingDialog*>(DialogUtil::ShowDialog(NAME));
}

void SettingDialog::Show() {
    // A repeated Show must not replace the saved scale with one set while the window was open.
    if (!opened_) {
        openingTimeScale_ = engine::Time::TimeScale();
        opened_ = true;
    }
    Dialog<>::Show();
}

void SettingDialog::OnDestroy() {
    if (opened_) engine::Time::SetTimeScale(openingTimeScale_);
}
