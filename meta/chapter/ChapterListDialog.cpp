#include "meta/chapter/ChapterListDialog.h"

#include <memory>

#include "data/records/AccountRecord.h"
#include "data/records/ChapterConfig.h"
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
    if (!chapterList) co_return;
    const engine::Ref<ChapterListDialog> self(this);
    chapterList->FlagJump([self](ConquestLevelNode&) {
        ChapterListDialog* dialog = self.Get();
        if (dialog == nullptr) return;
        if (dialog->mask) dialog->mask->GetSceneObject()->SetActive(false);
        dialog->ManShaowAni();
        const int passed = AccountRecord::Instance().CurrentChapter - 1;
        ChapterRewardDialog::ShowDialog(ChapterManager::Instance().GetRewards(passed),
                                        [self] {
                                            if (self && !self->IsClosing()) self->Close();
                                        },
                                        passed);
    });
}

void ChapterListDialog::ManShaowAni() {
    if (!manShadow) return;
    loopTween.Kill();
    glm::vec3 p = manShadow->LocalPosition();
    p.x = manShadowSourceX;
    manShadow->SetLocalPosition(p);
    loopTween = engine::Tweens::NewSequence();
    loopTween.AppendInterval(WALK_WAIT_SECONDS);
    loopTween.Append(engine::TransformTweens::LocalMoveX(*manShadow, -manShadowSourceX, WALK_SECONDS));
    loopTween.AppendInterval(WALK_REST_SECONDS);
    loopTween.SetLoops(-1, engine::LoopType::Restart);
}

// The guide dialog does not exist yet; marking "chapter_unlock_guide" without showing it would spend the
// one-time guide, so this does nothing until it comes.
void ChapterListDialog::TryShowGuide(ConquestLevelNode& mapNode) { (void)mapNode; }

void ChapterListDialog::OnDestroy() { loopTween.Kill(); }
