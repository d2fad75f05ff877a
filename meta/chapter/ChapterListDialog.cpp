/*
 * Runs the chapter map from opening to closing. ShowDialog puts the mode into the context, and
 * Show reads it to choose between starting the walker at once and running FlagAni. In passed mode
 * control goes from the delay to ChapterList's jump, and the jump's completion lifts the mask,
 * starts the walker and opens the reward dialog. Callbacks that run later hold a Ref to this
 * dialog and test it before use.
 */
#include "meta/chapter/ChapterListDialog.h"

#include <memory>

#include "battle/guide/CommonGuideDialog.h"
#include "data/records/AccountRecord.h"
#include "data/records/ChapterConfig.h"
#include "data/settings/CPlayerPrefs.h"
#include "data/settings/SettingsKeys.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "meta/chapter/ChapterList.h"
#include "meta/chapter/ChapterRewardDialog.h"
#include "meta/chapter/ConquestLevelNode.h"
#include "ui/dialog/DialogUtil.h"

ChapterListDialog* ChapterListDialog::ShowDialog(bool isPassChapter) {
    auto context = std::make_shared<ChapterListDialogContext>();
    context->isPassChapter = isPassChapter;
    return static_cast<ChapterListDialog*>(DialogUtil::ShowDialogWithContext<ChapterListDialogContext>(NAME, std::move(context), true));
}

void ChapterListDialog::Show() {
    Dialog<>::Show();
    const engine::Ref<ChapterListDialog> self(this);
    if (chapterList) {
        // Init comes before FlagAni starts, because the jump depends on the indices and the flag
        // position it sets.
        chapterList->Init(InPassedMode(), [self] {
            if (self) self->Close();
        });
    }
    if (InPassedMode()) {
        if (mask) mask->GetSceneObject()->SetActive(true);
        StartRoutine(FlagAni(), "chapter flag");
    } else {
        if (mask) mask->GetSceneObject()->SetActive(false);
        ManShaowAni();
    }
}

engine::Routine ChapterListDialog::FlagAni() {
    co_await engine::WaitSeconds{FLAG_DELAY_SECONDS};
    // The list is tested after the wait, not before it, since a second has gone by.
    if (!chapterList) co_return;
    const engine::Ref<ChapterListDialog> self(this);
    chapterList->FlagJump([self](ConquestLevelNode&) {
        ChapterListDialog* dialog = self.Get();
        if (dialog == nullptr) return;
        if (dialog->mask) dialog->mask->GetSceneObject()->SetActive(false);
        dialog->ManShaowAni();
        // The account already stands on the new chapter: with CurrentChapter 5 the reward is for
        // chapter 4.
        const int passed = AccountRecord::Instance().CurrentChapter - 1;
        ChapterRewardDialog::ShowDialog(ChapterManager::Instance().GetRewards(passed),
                                        [self] {
                                            // The map may already be closing by the time the
                                            // reward dialog ends, so a second Close is avoided.
                                            if (self && !self->IsClosing()) self->Close();
                                        },
                                        passed);
    });
}

void ChapterListDialog::ManShaowAni() {
    if (!manShadow) return;
    // Stop the old loop before moving the walker, or it would go on setting the position. The x is
    // then reset because a stopped walk can leave it halfway.
    loopTween.Kill();
    glm::vec3 p = manShadow->LocalPosition();
    p.x = manShadowSourceX;
    manShadow->SetLocalPosition(p);
    loopTween = engine::Tweens::NewSequence();
    loopTween.AppendInterval(WALK_WAIT_SECONDS);
    // With the default source of -1000 the walk ends at x = 1000. One round takes 1 + 2 + 17 = 20
    // s.
    loopTween.Append(engine::TransformTweens::LocalMoveX(*manShadow, -manShadowSourceX, WALK_SECONDS));
    loopTween.AppendInterval(WALK_REST_SECONDS);
    loopTween.SetLoops(-1, engine::LoopType::Restart);
}

bool ChapterListDialog::TryShowGuide(ConquestLevelNode& mapNode) {
    if (CPlayerPrefs::GetInt(SettingsKeys::CHAPTER_UNLOCK_GUIDE, 0) != 0) return false;
    if (Dialog<>::CheckDialogShowing(CommonGuideDialog::NAME)) return false;  // one hand at a time
    engine::Transform* node = &mapNode.GetSceneObject()->GetTransform();
    CommonGuideDialog* guide = CommonGuideDialog::ShowDialog(node, node, "", nullptr, 1.f, -1, 0.f, 400.f, 90.f, 0.f);
    if (guide == nullptr || !guide->dialogContext) return false;
    // Spent by the guided press (saved); a guide cut short is given again.
    guide->dialogContext->AfterGuidedClick = [] {
        CPlayerPrefs::SetInt(SettingsKeys::CHAPTER_UNLOCK_GUIDE, 1);
        CPlayerPrefs::Save();
    };
    return true;
}

// The loop repeats without end, so it has to be killed here.
void ChapterListDialog::OnDestroy() { loopTween.Kill(); }
