#pragma once
// [SECTION] LoadingDialog
// The modal "please wait" window: shown for a time (ShowDialog) or from StartLoading to EndLoading.
// The back key leaves it open. At most one is held at a time; EndLoading with none does nothing.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/dialog/Dialog.h"

class LoadingDialog : public Dialog<> {
public:
    static constexpr const char* NAME = "LoadingDialog";

    // Shows a loading dialog that closes itself after `dismissTime` seconds of scaled time, then runs
    // the callback. It does not look for one already shown.
    static LoadingDialog* ShowDialog(float dismissTime, std::function<void()> dismissCallback);
    // Shows one that stays until EndLoading; nothing when one is held already.
    static LoadingDialog* StartLoading();
    // Removes the one held: destroyed at once, or closed with its animation.
    static void EndLoading(bool atOnce);
    // The one held, or null (a closed and destroyed one counts as none).
    static LoadingDialog* Held();

    bool HandleBackEvent() override { return true; }

private:
    static engine::Routine Dismiss(engine::Ref<LoadingDialog> dialog, float dismissTime,
                                   std::function<void()> dismissCallback);
};
