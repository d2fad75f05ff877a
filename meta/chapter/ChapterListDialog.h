#pragma once
// [SECTION] ChapterListDialog
// "Dialogs/ChapterListDialog": the chapter map. Not in passed mode it shows both flags on the current
// chapter and starts the walker at once. In passed mode (a chapter was just passed) the mask shows,
// and after 1 s the flag jumps from the chapter passed to the current one; then the mask hides, the
// walker starts and the reward dialog for the chapter passed opens; claiming it closes the map too.
// On chapter 1 in passed mode nothing jumps and no reward follows.
//
// The walker's loop and the jump die with the dialog; the reward dialog's guideAct closes the map only
// while it still lives.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/dialog/Dialog.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine
class ChapterList;
class ConquestLevelNode;

class ChapterListDialogContext : public DialogContext {
public:
    bool isPassChapter = false;
};

class ChapterListDialog : public Dialog<ChapterListDialogContext> {
public:
    static constexpr const char* NAME = "ChapterListDialog";
    static constexpr float FLAG_DELAY_SECONDS = 1.f;
    static constexpr float WALK_WAIT_SECONDS = 1.f;
    static constexpr float WALK_SECONDS = 2.f;
    static constexpr float WALK_REST_SECONDS = 17.f;

    engine::Ref<ChapterList> chapterList;
    engine::Ref<engine::Transform> manShadow;  // the walker
    engine::Ref<engine::Image> mask;
    float manShadowSourceX = -1000.f;
    engine::Sequence loopTween;

    static ChapterListDialog* ShowDialog(bool isPassChapter);

    using Dialog<>::Show;
    using Dialog<>::Close;
    using Dialog<>::ShowAppearance;
    using Dialog<>::PlayCloseAnim;
    void Show() override;
    void ShowAppearance() override { FadeAppearance(); }
    void PlayCloseAnim(Action onComplete) override { FadeClose(std::move(onComplete)); }
    void OnBackClick() { Close(); }
    // Until "chapter_unlock_guide" is set: a hand on the node (CommonGuideDialog); the guided press runs
    // the node's own tap and then sets the key (saved). False when no guide was shown. Nothing calls it.
    bool TryShowGuide(ConquestLevelNode& mapNode);
    void OnDestroy() override;

    bool InPassedMode() const { return dialogContext && dialogContext->isPassChapter; }

private:
    engine::Routine FlagAni();
    void ManShaowAni();
};
