/*
 * Leads the player to press one target: it is lifted above the guide, marked with a text and a
 * hand, and its click event is taken over until the press. Show sets up the context's target and
 * may queue a pause, and Init finishes the sorting and text at the end of the frame. For a world
 * position the dialog's own button becomes the target instead. A press and OnDestroy both go
 * through ReleaseTarget and RestoreTimeScale, whose flags turn a repeated call into a no-op, while
 * pressed_ lets only the first press through.
 */
#include "battle/guide/CommonGuideDialog.h"

#include <cmath>
#include <utility>

#include "battle/camera/GameCamera.h"
#include "battle/guide/GuideMarks.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/timer/Timer.h"
#include "ui/buttons/AnimatedButton.h"
#include "ui/dialog/DialogUtil.h"

// [SECTION] Opening

CommonGuideDialog* CommonGuideDialog::ShowDialog(std::shared_ptr<CommonGuideDialogContext> context) {
    // The cast yields null when no dialog came up or when it is of another class, and the other
    // overloads pass that null on.
    return dynamic_cast<CommonGuideDialog*>(
        DialogUtil::ShowDialogWithContext<CommonGuideDialogContext>(NAME, std::move(context), true));
}

std::shared_ptr<CommonGuideDialogContext> CommonGuideDialog::MakeContext(engine::Transform* guideTrs,
                                                                         engine::BindableEvent* clickEvent,
                                                                         engine::Transform* clickEventOwner, std::string guideText,
                                                                         std::function<void()> onCloseAction, float timeScale,
                                                                         float offset_x, float offset_y, float handAngleZ,
                                                                         float handAngleY) {
    auto context = std::make_shared<CommonGuideDialogContext>();
    context->GuideTrs = guideTrs;
    context->ClickEvent = clickEvent;
    context->ClickEventOwner = clickEventOwner;
    context->GuideText = std::move(guideText);
    context->OnCloseAction = std::move(onCloseAction);
    context->TimeScale = timeScale;
    context->offset_X = offset_x;
    context->offset_Y = offset_y;
    context->HandAngleZ = handAngleZ;
    context->HandAngleY = handAngleY;
    return context;
}

CommonGuideDialog* CommonGuideDialog::ShowDialog(engine::Transform* guideTrs, engine::BindableEvent* clickEvent,
                                                 std::string guideText, std::function<void()> onCloseAction,
                                                 float timeScale, int /*orderInLayer*/, float offset_x,
                                                 float offset_y, float handAngleZ, float handAngleY) {
    // No owner is given, so SetupTarget takes the guide target for it: the click event has to live
    // as long as that target.
    return ShowDialog(MakeContext(guideTrs, clickEvent, nullptr, std::move(guideText), std::move(onCloseAction), timeScale,
                                  offset_x, offset_y, handAngleZ, handAngleY));
}

CommonGuideDialog* CommonGuideDialog::ShowDialog(engine::Transform* guideTrs, engine::Transform* btnTrs,
                                                 std::string guideText, std::function<void()> onCloseAction,
                                                 float timeScale, int orderInLayer, float offset_x, float offset_y,
                                                 float handAngleZ, float handAngleY) {
    engine::BindableEvent* event = nullptr;
    if (btnTrs != nullptr) {
        // An AnimatedButton goes before a plain Button on the same object. With neither, the event
        // stays null and no click is taken over.
        if (auto* animated = btnTrs->GetSceneObject()->GetComponent<AnimatedButton>()) {
            event = &animated->onClick();
        } else if (auto* button = btnTrs->GetSceneObject()->GetComponent<engine::Button>()) {
            event = &button->OnClick();
        }
    }
    (void)orderInLayer;
    // The button is passed as the event's owner, so the event counts as gone once the button is
    // destroyed, even if the guide target lives on.
    return ShowDialog(MakeContext(guideTrs, event, btnTrs, std::move(guideText), std::move(onCloseAction), timeScale, offset_x,
                                  offset_y, handAngleZ, handAngleY));
}

CommonGuideDialog* CommonGuideDialog::ShowDialog(glm::vec3 worldPosition, std::function<void()> onClick,
                                                 std::string guideText, std::function<void()> onCloseAction) {
    // The context gets no guide target, so Show sets none up; the dialog's own button is placed
    // and made the target below.
    auto context = std::make_shared<CommonGuideDialogContext>();
    context->GuideText = std::move(guideText);
    context->OnCloseAction = std::move(onCloseAction);
    CommonGuideDialog* dialog = ShowDialog(std::move(context));
    if (dialog == nullptr) return nullptr;
    AnimatedButton* temp = dialog->tempContent.Get();
    if (temp == nullptr) return dialog;
    // The world point as the main camera sees it, onto the interface camera's plane.
    engine::Transform& tempTrs = temp->GetSceneObject()->GetTransform();
    engine::Camera* main = GameCamera::main.Get();
    engine::Camera* ui = GameCamera::uiCam.Get();
    if (main != nullptr && ui != nullptr) {
        const glm::vec3 viewport = main->WorldToViewportPoint(worldPosition);
        dialog->worldTarget_ = ui->ViewportToWorldPoint(viewport);
        glm::vec3 onUi = *dialog->worldTarget_;
        // Only x and y follow the world point; the button keeps its own depth.
        onUi.z = tempTrs.Position().z;
        tempTrs.SetPosition(onUi);
    }
    temp->onClick().RemoveAllListeners();
    const engine::Ref<CommonGuideDialog> self(dialog);
    temp->onClick().AddListener([self, onClick] {
        CommonGuideDialog* shown = self.Get();
        // A second click arriving before the dialog is gone is dropped here, so the actions run
        // once.
        if (shown == nullptr || shown->pressed_) return;
        shown->pressed_ = true;
        shown->ReleaseTarget();
        shown->RestoreTimeScale();
        if (shown->dialogContext && shown->dialogContext->OnCloseAction) shown->dialogContext->OnCloseAction();
        shown->Close();
        // Runs last, after the target and the time scale are handed back and the dialog is told to
        // close, so the action does not start under the guide's pause.
        if (onClick) onClick();
    });
    temp->GetSceneObject()->SetActive(true);
    // Without a ClickEvent in the context this only lifts the button and places the marks; the
    // press stays with the listener added above.
    dialog->SetupTarget(tempTrs);
    return dialog;
}

// [SECTION] Dialog

void CommonGuideDialog::Show() {
    Dialog<>::Show();
    if (AnimatedButton* temp = tempContent.Get()) temp->GetSceneObject()->SetActive(false);
    if (dialogContext) {
        if (engine::Transform* target = dialogContext->GuideTrs.Get()) SetupTarget(*target);
        // Only a scale practically at zero is applied, as a pause; a value such as 0.5 leaves the
        // time scale untouched.
        if (std::fabs(dialogContext->TimeScale) < 0.001f) {
            // The pause is the dialog's: a press (or a close) before it comes cancels it.
            pausePending_ = true;
            const engine::Ref<CommonGuideDialog> self(this);
            const float scale = dialogContext->TimeScale;
            // Counted in real time, so the delay does not stretch or stall with the game's time
            // scale.
            Timer::ScheduleRealtime(PAUSE_DELAY, [self, scale] {
                CommonGuideDialog* dialog = self.Get();
                if (dialog == nullptr || !dialog->pausePending_) return;
                dialog->pausePending_ = false;
                dialog->paused_ = true;
                // Read when the pause begins rather than when the dialog opens, so a speed changed
                // in between is the one restored.
                dialog->scaleBefore_ = engine::Time::TimeScale();
                engine::Time::SetTimeScale(scale);
            }, this);
        }
    }
    const engine::Ref<CommonGuideDialog> self(this);
    Timer::ScheduleEndOfFrame([self] {
        if (CommonGuideDialog* dialog = self.Get()) dialog->Init();
    }, this);
}

void CommonGuideDialog::Init() {
    // A world-position target is placed again now that the dialog's canvas has its camera and scale.
    if (AnimatedButton* temp = tempContent.Get(); temp != nullptr && worldTarget_) {
        engine::Transform& tempTrs = temp->GetSceneObject()->GetTransform();
        glm::vec3 onUi = *worldTarget_;
        onUi.z = tempTrs.Position().z;
        tempTrs.SetPosition(onUi);
    }
    // The hand has to keep moving while the game is paused, hence unscaled time.
    if (engine::Animator* anim = handAnim.Get()) anim->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    GuideMarks::SortCanvas(*GetSceneObject(), sortingName, guideSortOrder);
    if (engine::Transform* text = textGuide.Get()) {
        if (auto* label = text->GetSceneObject()->GetComponentInChildren<engine::Text>(true)) {
            label->SetText(dialogContext ? dialogContext->GuideText : std::string());
        }
        // The new text can change the box's size, so the layout is rebuilt now rather than left
        // for a later pass.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(text)) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

void CommonGuideDialog::SetupTarget(engine::Transform& target) {
    // One target at a time: a second call would save the guide's own sorting and listener over the
    // original ones, and ReleaseTarget could not bring those back.
    if (guiding_) return;
    guiding_ = true;
    target_ = &target;
    engine::SceneObject* object = target.GetSceneObject();

    // Lifted above the guide.
    if (engine::Canvas* own = object->GetComponent<engine::Canvas>()) {
        // The target's own canvas is only borrowed: its three sorting values are saved before
        // SortCanvas changes them.
        ownCanvas_ = own;
        savedOverride_ = own->OverrideSorting();
        savedLayer_ = own->SortingLayerName();
        savedOrder_ = own->SortingOrder();
        GuideMarks::SortCanvas(*object, sortingName, targetSortOrder);
    } else {
        // A canvas added for the guide is remembered apart from an own one, because ReleaseTarget
        // destroys it instead of restoring it.
        addedCanvas_ = GuideMarks::SortCanvas(*object, sortingName, targetSortOrder);
    }

    const bool hasText = dialogContext && !dialogContext->GuideText.empty();
    GuideMarks::PlaceUnder(target, textGuide.Get(), hand.Get(), hasText, dialogContext ? dialogContext->offset_Y : 400.f,
                           dialogContext ? dialogContext->HandAngleY : 0.f, dialogContext ? dialogContext->HandAngleZ : 90.f);

    // The guide's listener is the only one on the click event while it shows.
    if (dialogContext && dialogContext->ClickEvent != nullptr) {
        clickEvent_ = dialogContext->ClickEvent;
        // An owner that is missing or already gone is replaced by the target itself.
        eventOwner_ = dialogContext->ClickEventOwner.Get() != nullptr ? dialogContext->ClickEventOwner : target_;
        // Copied before the event is emptied: ReleaseTarget writes this copy back, and
        // GuideBtnClick counts its listeners.
        held_ = *clickEvent_;
        *clickEvent_ = engine::BindableEvent();
        const engine::Ref<CommonGuideDialog> self(this);
        clickEvent_->AddListener([self] {
            if (CommonGuideDialog* dialog = self.Get()) dialog->GuideBtnClick();
        });
    }
}

// The event is a plain pointer that cannot tell whether its object still exists, so the owner's
// Ref answers for it.
engine::BindableEvent* CommonGuideDialog::LiveClickEvent() const {
    if (clickEvent_ == nullptr || eventOwner_.Get() == nullptr) return nullptr;
    return clickEvent_;
}

void CommonGuideDialog::ReleaseTarget() {
    if (!guiding_) return;
    // Cleared at the start, so a later call, such as the one from OnDestroy after a press, returns
    // at once.
    guiding_ = false;
    if (engine::BindableEvent* event = LiveClickEvent()) *event = held_;
    held_ = engine::BindableEvent();
    if (engine::Canvas* added = addedCanvas_.Get()) engine::SceneObject::Destroy(added);
    if (engine::Canvas* own = ownCanvas_.Get()) {
        own->SetOverrideSorting(savedOverride_);
        own->SetSortingLayerName(savedLayer_);
        own->SetSortingOrder(savedOrder_);
    }
    addedCanvas_ = nullptr;
    ownCanvas_ = nullptr;
    // The text box and the hand are destroyed rather than hidden, so the marks do not come back
    // for this dialog after a release.
    if (engine::Transform* box = textGuide.Get()) engine::SceneObject::Destroy(box->GetSceneObject());
    if (engine::Transform* handTrs = hand.Get()) engine::SceneObject::Destroy(handTrs->GetSceneObject());
}

void CommonGuideDialog::RestoreTimeScale() {
    // Cancels a pause still waiting for its delay. The old scale is written back only if the pause
    // took effect; otherwise the current speed stays.
    pausePending_ = false;
    if (!paused_) return;
    paused_ = false;
    engine::Time::SetTimeScale(scaleBefore_);
}

void CommonGuideDialog::GuideBtnClick() {
    if (pressed_) return;
    pressed_ = true;
    engine::BindableEvent* event = LiveClickEvent();
    // Has to be read before ReleaseTarget, which empties held_.
    const bool hasOwnListeners =
        event != nullptr && (held_.ListenerCount() > 0 || held_.PersistentListenerCount() > 0);
    // Owner and context are copied to locals because the steps after Close still need them and
    // must not reach into the dialog.
    const engine::Ref<engine::Transform> owner = eventOwner_;
    const std::shared_ptr<CommonGuideDialogContext> context = dialogContext;
    ReleaseTarget();
    RestoreTimeScale();
    if (context && context->OnCloseAction) context->OnCloseAction();
    Close();
    // The button's own action, once (the restored listeners; the guide's is gone with them). Nothing of
    // the dialog is used from here on.
    if (hasOwnListeners && owner.Get() != nullptr) event->Invoke();
    // Comes after the button's own action, so it sees that action's result; it also runs when the
    // button had no listeners.
    if (context && context->AfterGuidedClick) context->AfterGuidedClick();
}

void CommonGuideDialog::OnDestroy() {
    // Closed some other way: the target is handed back, and the game runs again.
    ReleaseTarget();
    // After a press both calls find their flags cleared, so a time scale set since then is not
    // overwritten.
    RestoreTimeScale();
}
