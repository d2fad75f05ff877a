/*
 * Shows the waiting window in two ways that share one process-wide slot. ShowDialog starts a
 * routine that closes the window after a delay, while StartLoading leaves it up until EndLoading.
 * Both record their window in the slot, so EndLoading also ends a timed one.
 */
#include "ui/dialog/LoadingDialog.h"

#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "ui/dialog/DialogUtil.h"

namespace {
engine::Ref<LoadingDialog>& Panel() {
    static engine::ProcessLocal<engine::Ref<LoadingDialog>> panel("ui.LoadingDialog.loadingPanel");
    return *panel;
}
}  // namespace

LoadingDialog* LoadingDialog::Held() { return Panel().Get(); }

// The parameters are taken by value because the coroutine reads them after it resumes, when the
// caller's objects may be gone.
engine::Routine LoadingDialog::Dismiss(engine::Ref<LoadingDialog> dialog, float dismissTime,
                                       std::function<void()> dismissCallback) {
    co_await engine::WaitSeconds{dismissTime};
    if (LoadingDialog* d = dialog.Get()) d->Close();
    // The callback runs even when the dialog no longer exists by then.
    if (dismissCallback) dismissCallback();
}

LoadingDialog* LoadingDialog::ShowDialog(float dismissTime, std::function<void()> dismissCallback) {
    auto* dialog = dynamic_cast<LoadingDialog*>(DialogUtil::ShowDialog(NAME));
    if (dialog == nullptr) return nullptr;
    Panel() = engine::Ref<LoadingDialog>(dialog);
    dialog->StartRoutine(Dismiss(engine::Ref<LoadingDialog>(dialog), dismissTime, std::move(dismissCallback)),
                         "LoadingDialog.Dismiss");
    return dialog;
}

LoadingDialog* LoadingDialog::StartLoading() {
    // Starts are not counted: after two StartLoading calls, one EndLoading removes the window.
    if (LoadingDialog* held = Held()) return held;
    auto* dialog = dynamic_cast<LoadingDialog*>(DialogUtil::ShowDialog(NAME));
    if (dialog != nullptr) Panel() = engine::Ref<LoadingDialog>(dialog);
    return dialog;
}

void LoadingDialog::EndLoading(bool atOnce) {
    LoadingDialog* held = Held();
    // Emptied before the window closes, so a StartLoading during the closing animation opens a new
    // one.
    Panel().Reset();
    if (held == nullptr) return;
    if (atOnce) {
        engine::SceneObject::Destroy(held->GetSceneObject());
    } else {
        held->Close();
    }
}
