/*
 * Plays a looping drag demonstration with a button that stands in for the dragged thing. Show puts
 * the button at the start point, wires its click to close the dialog and hooks the hand's press
 * and release; Init finishes sorting and layout at the end of that frame. From then on control
 * passes back and forth between two clocks: each hand event stops the hand and starts a phase
 * here, and when Update finishes that phase it lets the hand play on. The two never run at once,
 * which keeps the hand's gesture and the button's movement in step.
 */
#include "battle/guide/DragGuideDialog.h"

#include <algorithm>
#include <utility>

#include "battle/camera/GameCamera.h"
#include "battle/guide/GuideHand.h"
#include "battle/guide/GuideMarks.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/timer/Timer.h"
#include "ui/buttons/AnimatedButton.h"
#include "ui/dialog/DialogUtil.h"

// Viewport coordinates are the common ground of the two cameras: a point in the middle of the main
// camera's view comes out in the middle of the interface camera's. The resulting depth is of no
// use to the dialog, so each placement replaces z with the target's own.
glm::vec3 DragGuideDialog::WorldToInterface(glm::vec3 world) {
    engine::Camera* main = GameCamera::main.Get();
    engine::Camera* ui = GameCamera::uiCam.Get();
    if (main == nullptr || ui == nullptr) return world;
    return ui->ViewportToWorldPoint(main->WorldToViewportPoint(world));
}

DragGuideDialog* DragGuideDialog::ShowDragGuide(glm::vec3 from, glm::vec3 to, std::function<void()> onHandClickDown,
                                                std::function<void()> onHandClickUp,
                                                std::function<void()> /*onCloseAction*/, std::string guideText) {
    auto context = std::make_shared<DragGuideDialogContext>();
    // Converted once, at the show: a battle camera that moves later does not shift the
    // demonstration.
    context->from = WorldToInterface(from);
    context->to = WorldToInterface(to);
    context->onHandClickDown = std::move(onHandClickDown);
    context->onHandClickUp = std::move(onHandClickUp);
    context->GuideText = std::move(guideText);
    return ShowDialog(std::move(context));
}

DragGuideDialog* DragGuideDialog::ShowDialog(std::shared_ptr<DragGuideDialogContext> context) {
    return dynamic_cast<DragGuideDialog*>(
        DialogUtil::ShowDialogWithContext<DragGuideDialogContext>(NAME, std::move(context), true));
}

engine::Transform* DragGuideDialog::Target() const {
    AnimatedButton* temp = tempContent.Get();
    return temp != nullptr ? &temp->GetSceneObject()->GetTransform() : nullptr;
}

void DragGuideDialog::Show() {
    Dialog<>::Show();
    AnimatedButton* temp = tempContent.Get();
    if (temp == nullptr || !dialogContext) return;
    temp->GetSceneObject()->SetActive(false);
    engine::Transform& target = temp->GetSceneObject()->GetTransform();
    glm::vec3 from = dialogContext->from;
    from.z = target.Position().z;
    target.SetPosition(from);
    temp->onClick().RemoveAllListeners();
    // The callbacks hold a Ref instead of `this`, and each asks it again before use, because they
    // can fire after the dialog is gone.
    const engine::Ref<DragGuideDialog> self(this);
    temp->onClick().AddListener([self] {
        DragGuideDialog* dialog = self.Get();
        // A second press while the dialog is closing must not run the close action again.
        if (dialog == nullptr || dialog->IsClosing()) return;
        // The local shared_ptr keeps the context, and with it the running action, alive even if
        // the action makes the dialog drop its own.
        const std::shared_ptr<DragGuideDialogContext> context = dialog->dialogContext;
        if (context && context->OnCloseAction) context->OnCloseAction();
        dialog->Close();
    });
    temp->GetSceneObject()->SetActive(true);
    if (GuideHand* relay = guideHand.Get()) {
        relay->OnHandClickDown = [self] {
            if (DragGuideDialog* dialog = self.Get()) dialog->OnHandClickDown();
        };
        relay->OnHandClickUp = [self] {
            if (DragGuideDialog* dialog = self.Get()) dialog->OnHandClickUp();
        };
    }
    Timer::ScheduleEndOfFrame([self] {
        if (DragGuideDialog* dialog = self.Get()) dialog->Init();
    }, this);
}

void DragGuideDialog::Init() {
    // Real time, so that the hand keeps moving when the game's time scale is 0.
    if (engine::Animator* anim = handAnim.Get()) anim->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    GuideMarks::SortCanvas(*GetSceneObject(), sortingName, guideSortOrder);
    engine::Transform* target = Target();
    if (target == nullptr) return;
    // Placed again now that the dialog's canvas has its camera and scale.
    if (phase_ == Phase::Idle) {
        glm::vec3 from = dialogContext->from;
        from.z = target->Position().z;
        target->SetPosition(from);
    }
    GuideMarks::SortCanvas(*target->GetSceneObject(), sortingName, CommonGuideDialog::targetSortOrder);
    const std::string& text = dialogContext->GuideText;
    engine::Transform* box = textGuide.Get();
    if (box != nullptr) {
        if (auto* label = box->GetSceneObject()->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
    }
    GuideMarks::PlaceUnder(*target, box, hand.Get(), !text.empty(), dialogContext->offset_Y, dialogContext->HandAngleY,
                           dialogContext->HandAngleZ);
}

// The hand's clock freezes at about 0.3 s here and resumes after the 0.5 s wait and 1 s drag. It
// then needs another 1.8 s to reach its release at 2.1, during which the target rests at `to`.
// With the 0.3 s wait after the release, one full round takes about 2.6 + 1.5 + 0.3 = 4.4 s.
void DragGuideDialog::OnHandClickDown() {
    if (dialogContext && dialogContext->onHandClickDown) dialogContext->onHandClickDown();
    if (GuideHand* relay = guideHand.Get()) relay->Stop();
    pressed_ = true;
    phase_ = Phase::WaitDrag;
    phaseTime_ = 0.f;
}

void DragGuideDialog::OnHandClickUp() {
    if (dialogContext && dialogContext->onHandClickUp) dialogContext->onHandClickUp();
    if (GuideHand* relay = guideHand.Get()) relay->Stop();
    phase_ = Phase::WaitBack;
    phaseTime_ = 0.f;
}

void DragGuideDialog::Update() {
    if (!dialogContext) return;
    engine::Transform* target = Target();
    if (target == nullptr) return;
    const auto place = [target](glm::vec3 point) {
        point.z = target->Position().z;
        target->SetPosition(point);
    };
    // Until the first press the target is held at the start: a canvas that takes its scale after the
    // show (a guide opened in the middle of a frame) would otherwise carry it off the point.
    if (phase_ == Phase::Idle) {
        // Idle also covers the rest at `to` after a drag. Without pressed_, which stays set after
        // the first press, this line would pull the target back to the start as soon as the drag
        // ended.
        if (!pressed_) place(dialogContext->from);
        return;
    }
    phaseTime_ += engine::Time::UnscaledDeltaTime();
    const auto resume = [this] {
        phase_ = Phase::Idle;
        if (GuideHand* relay = guideHand.Get()) relay->Play();
    };
    switch (phase_) {
        case Phase::WaitDrag:
            if (phaseTime_ >= PRESS_WAIT) {
                phase_ = Phase::Drag;
                phaseTime_ = 0.f;
            }
            break;
        case Phase::Drag: {
            // The clamp makes a late frame land on `to` and not beyond it: 0.25 s gives a quarter
            // of the way, 1.02 s gives 1.
            const float t = std::min(phaseTime_ / DRAG_TIME, 1.f);
            place(dialogContext->from + (dialogContext->to - dialogContext->from) * t);
            if (t >= 1.f) resume();
            break;
        }
        case Phase::WaitBack:
            if (phaseTime_ >= RELEASE_WAIT) {
                // The jump has to happen before the phase turns Idle, since Idle no longer places
                // the target once the hand has pressed.
                place(dialogContext->from);
                resume();
            }
            break;
        case Phase::Idle: break;
    }
}
