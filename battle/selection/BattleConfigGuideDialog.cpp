/*
 * Moves a hand picture between two points in a loop and runs the caller's action once when the
 * dialog closes. The static Show packs both points and the action into a context and hands it to
 * the dialog framework; the Show override calls Init, which starts the movement after a short
 * delay. Close stops the movement and runs the action before the base close.
 */
#include "battle/selection/BattleConfigGuideDialog.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/timer/Timer.h"
#include "ui/dialog/DialogUtil.h"

BattleConfigGuideDialog* BattleConfigGuideDialog::Show(glm::vec3 start, glm::vec3 end, std::function<void()> action) {
    auto context = std::make_shared<BattleConfigGuideDialogContext>();
    context->startPos = start;
    context->endPos = end;
    context->closeAction = std::move(action);
    return dynamic_cast<BattleConfigGuideDialog*>(
        DialogUtil::ShowDialogWithContext<BattleConfigGuideDialogContext>(NAME, std::move(context), true));
}

void BattleConfigGuideDialog::Show() {
    Dialog<>::Show();
    isAnimationTranslate = false;  // no opening animation to wait for
    Init();
}

void BattleConfigGuideDialog::Init() {
    engine::Transform* handTransform = hand.Get();
    if (handTransform == nullptr) return;
    const glm::vec3 start = dialogContext ? dialogContext->startPos : glm::vec3(0.f);
    const glm::vec3 end = dialogContext ? dialogContext->endPos : glm::vec3(0.f);
    // The hand waits hidden at the start point until the timer shows it.
    handTransform->SetLocalPosition(start);
    handTransform->GetSceneObject()->SetActive(false);
    const engine::Ref<BattleConfigGuideDialog> self(this);
    // The dialog or its hand may be gone when the timer fires, so both are looked up again inside;
    // the points are copied in.
    Timer::Schedule(HAND_DELAY, [self, start, end] {
        BattleConfigGuideDialog* dialog = self.Get();
        engine::Transform* moving = dialog != nullptr ? dialog->hand.Get() : nullptr;
        if (moving == nullptr) return;
        moving->GetSceneObject()->SetActive(true);
        // Ends an earlier run first, so that two sequences never move the same hand.
        dialog->sequence.Kill();
        dialog->sequence = engine::Tweens::NewSequence();
        for (int i = 0; i < 2; ++i) {
            // A move of zero seconds puts the hand back at the start; with 1 s of travel and 0.2 s
            // of pause a pass takes 1.2 s.
            dialog->sequence.Append(engine::TransformTweens::LocalMove(*moving, start, 0.f));
            dialog->sequence.Append(engine::TransformTweens::LocalMove(*moving, end, MOVE_SECONDS));
            dialog->sequence.AppendInterval(PAUSE_SECONDS);
        }
        dialog->sequence.SetLoops(-1);
    }, this);
}

void BattleConfigGuideDialog::OnPointerDown(engine::PointerEventData& /*eventData*/) { isShowing = false; }

void BattleConfigGuideDialog::Close(Action onComplete, bool isCloseAnim) {
    if (IsClosing()) return;
    sequence.Kill();
    sequence = engine::Sequence();
    if (dialogContext && dialogContext->closeAction) {
        // Taken out and cleared before it runs, so an action that closes the dialog again cannot
        // run twice.
        std::function<void()> action = std::move(dialogContext->closeAction);
        dialogContext->closeAction = nullptr;
        action();
    }
    Dialog<>::Close(std::move(onComplete), isCloseAnim);
}

bool BattleConfigGuideDialog::IsUnderGuide(const engine::SceneObject* object) {
    for (const engine::SceneObject* o = object; o != nullptr; o = o->Parent()) {
        if (o->GetComponent<BattleConfigGuideDialog>() != nullptr) return true;
    }
    return false;
}
