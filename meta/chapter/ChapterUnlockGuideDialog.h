#pragma once
// [SECTION] ChapterUnlockGuideDialog
// "Dialogs/ChapterUnlockGuideDialog": a hand pointing at the chapter map's back button. No flow of the
// game opens it; closing runs closeAction first.

#include <functional>

#include "engine/core/Ref.h"
#include "ui/dialog/Dialog.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

class ChapterUnlockGuideDialogContext : public DialogContext {
public:
    std::function<void()> closeAction;
};

class ChapterUnlockGuideDialog : public Dialog<ChapterUnlockGuideDialogContext> {
public:
    static constexpr const char* NAME = "ChapterUnlockGuideDialog";

    engine::Ref<engine::Transform> hand;
    engine::Ref<engine::Animator> handAnim;
    engine::Ref<engine::Transform> backBtn;

    static ChapterUnlockGuideDialog* ShowDialog(std::function<void()> action);

    using Dialog<>::Show;
    using Dialog<>::Close;
    void Show() override;
    using Dialog<>::ShowAppearance;
    using Dialog<>::PlayCloseAnim;
    void ShowAppearance() override { FadeAppearance(); }
    void PlayCloseAnim(Action onComplete) override { FadeClose(std::move(onComplete)); }
    void Close() override;
};
