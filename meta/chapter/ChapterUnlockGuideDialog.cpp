/*
 * Opens a hand pointer dialog and runs the caller's action as it closes.
 */
#include "meta/chapter/ChapterUnlockGuideDialog.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "ui/dialog/DialogUtil.h"

ChapterUnlockGuideDialog* ChapterUnlockGuideDialog::ShowDialog(std::function<void()> action) {
    auto context = std::make_shared<ChapterUnlockGuideDialogContext>();
    context->closeAction = std::move(action);
    return static_cast<ChapterUnlockGuideDialog*>(
        DialogUtil::ShowDialogWithContext<ChapterUnlockGuideDialogContext>(NAME, std::move(context), true));
}

void ChapterUnlockGuideDialog::Show() {
    Dialog<>::Show();
    if (hand && backBtn) hand->SetLocalPosition(backBtn->LocalPosition());
    // Unscaled time keeps the hand moving while the game's time scale is 0.
    if (handAnim) handAnim->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
}

void ChapterUnlockGuideDialog::Close() {
    if (dialogContext && dialogContext->closeAction) {
        // The action is moved out and cleared before it runs, so a Close from inside it can't run
        // it twice.
        auto action = std::move(dialogContext->closeAction);
        dialogContext->closeAction = nullptr;
        action();
    }
    Dialog<>::Close();
}
