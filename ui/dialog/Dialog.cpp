/*
 * Keeps the open dialogs on one shared stack and takes each from its opening animation to its
 * destruction. Show pushes the dialog and starts the animation; Close takes it off the stack,
 * plays the closing animation, then runs the completion, which fires the pending close callbacks
 * once the stack is empty and destroys the object. Since the stack holds handles that can die on
 * their own, the lookups drop dead entries before they search.
 */
#include "ui/dialog/Dialog.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "foundation/timer/Timer.h"
#include "ui/UiSeams.h"

namespace {

struct DialogStack {
    std::vector<engine::Ref<Dialog<>>> dialogs;     // bottom first
    std::vector<Dialog<>::Action> closeCallbacks;  // run once when the stack has emptied
};

DialogStack& Stack() {
    static engine::ProcessLocal<DialogStack> stack("ui.Dialog.stack");
    return *stack;
}

// The live entries keep their order, so the top stays the top. Iterators into the stack do not
// survive this call.
void DropDead() {
    auto& d = Stack().dialogs;
    d.erase(std::remove_if(d.begin(), d.end(), [](const engine::Ref<Dialog<>>& r) { return !r; }), d.end());
}

// A substring match: "MsgDialog" finds an object named "CommonMsgDialog", and an empty part
// matches every dialog.
bool NameContains(const Dialog<>& dialog, std::string_view part) {
    return dialog.GetSceneObject()->Name().find(part) != std::string::npos;
}

void RunCloseCallbacksWhenEmpty() {
    DropDead();
    if (!Stack().dialogs.empty()) return;
    std::vector<Dialog<>::Action> callbacks;
    // Swapped out before running, so a callback that opens a dialog and appends another callback
    // adds to a fresh list, not to the one being walked.
    callbacks.swap(Stack().closeCallbacks);
    for (auto& callback : callbacks) {
        if (callback) callback();
    }
}

}  // namespace

// [SECTION] Opening

void Dialog<void>::Show() {
    // Raised before the animation starts and lowered when it completes; the other Show overloads
    // do not raise it.
    isAnimationTranslate = true;
    Show(nullptr);
}

void Dialog<void>::Show(Action onComplete) { Show(std::move(onComplete), 0.f); }

void Dialog<void>::Show(Action onComplete, float delay) {
    isShowing = true;
    if (auto* canvas = GetComponent<engine::Canvas>()) {
        engine::Camera* camera = engine::Services::Get<IUiCamera>().UiCamera();
        canvas->SetWorldCamera(camera);
        canvas->SetRenderMode(camera != nullptr ? engine::RenderMode::ScreenSpaceCamera
                                                : engine::RenderMode::ScreenSpaceOverlay);
        canvas->SetSortingLayerName("UI");
    }
    auto& d = Stack().dialogs;
    const engine::Ref<Dialog<>> self(this);
    // Showing a dialog that is already open keeps its place in the stack instead of adding a
    // second entry.
    if (std::find(d.begin(), d.end(), self) == d.end()) d.push_back(self);
    OpenSound();
    if (engine::Image* bg = background.Get()) {
        bg->GetSceneObject()->SetActive(true);
        bg->SetAlpha(BgAlpha());
    }
    ShowAppearance();
    if (!onComplete) return;
    if (delay > 0.f) {
        Timer::Schedule(delay, std::move(onComplete), this);
    } else {
        onComplete();
    }
}

void Dialog<void>::ShowAppearance() { ShowAppearance(engine::Ease::OutQuart, 0.f); }

void Dialog<void>::ShowAppearance(engine::Ease /*ease*/, float /*overshoot*/) {
    // The dialog's own group takes precedence over the frame's. Only the frame's group is made
    // transparent here; one on the dialog fades from the alpha it already has.
    engine::CanvasGroup* fading = GetComponent<engine::CanvasGroup>();
    engine::Transform* frame = frameImage.Get();
    if (fading == nullptr && frame != nullptr) {
        fading = frame->GetSceneObject()->GetComponent<engine::CanvasGroup>();
        if (fading != nullptr) fading->SetAlpha(0.f);
    }
    if (frame != nullptr) frame->SetLocalScale(glm::vec3(0.f, 0.f, 1.f));
    mainTween = engine::Tweens::NewSequence();
    // With a SetShowDelay of 0.2 the frame stays at scale 0 for 0.2 s and then grows for 0.5 s, so
    // background taps are ignored for about 0.7 s.
    mainTween.AppendInterval(SetShowDelay());
    if (frame != nullptr) {
        mainTween.Append(engine::TransformTweens::Scale(*frame, glm::vec3(1.f), 0.5f).SetEase(engine::Ease::OutBack));
    }
    if (fading != nullptr) mainTween.Join(engine::UiTweens::Fade(*fading, 1.f, 0.15f));
    // The dialog is the target: the animation dies with it, and so does the callback below.
    mainTween.SetUpdate(true).SetTimeScale(1.f).SetTarget(this).OnComplete([this] { isAnimationTranslate = false; });
}

void Dialog<void>::FadeAppearance() {
    engine::Transform* frame = frameImage.Get();
    if (frame == nullptr) return;
    engine::CanvasGroup* group = frame->GetSceneObject()->GetComponent<engine::CanvasGroup>();
    // A group added here starts transparent; an existing one fades from its current alpha.
    if (group == nullptr) {
        group = frame->GetSceneObject()->AddComponent<engine::CanvasGroup>();
        group->SetAlpha(0.f);
    }
    mainTween = engine::Tweens::NewSequence();
    mainTween.Append(engine::UiTweens::Fade(*group, 1.f, 0.5f).SetEase(engine::Ease::OutQuart));
    mainTween.SetTarget(this).OnComplete([this] { isAnimationTranslate = false; });
}

void Dialog<void>::FadeClose(Action onComplete) {
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    // With no group to fade, the completion still has to run: when it comes from Close, it is what
    // destroys the dialog.
    if (group == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    mainTween = engine::Tweens::NewSequence();
    mainTween.Append(engine::UiTweens::Fade(*group, 0.f, 0.3f).SetEase(engine::Ease::OutQuart));
    mainTween.SetTarget(this).OnComplete([this, onComplete = std::move(onComplete)] {
        isAnimationTranslate = false;
        if (onComplete) onComplete();
    });
}

// [SECTION] Closing

void Dialog<void>::Close() { Close(nullptr, true); }

void Dialog<void>::Close(bool isCloseAnim) { Close(nullptr, isCloseAnim); }

void Dialog<void>::Close(Action onComplete, bool isCloseAnim) {
    if (closing_) return;  // completion, callbacks and destruction happen once
    closing_ = true;
    auto& d = Stack().dialogs;
    const engine::Ref<Dialog<>> self(this);
    auto it = std::find(d.begin(), d.end(), self);
    // Not found when TryCloseDialog or CloseAllDialogs has already removed the entry; the dialogs
    // above are then left alone.
    if (it != d.end()) {
        // Those above leave with it and close at once, so none stays on screen off the stack. This one
        // stays on the stack meanwhile, so their closing does not fire the close callbacks early.
        std::vector<engine::Ref<Dialog<>>> above(it + 1, d.end());
        // With A, B, C on the stack, closing A first cuts it to A, then closes C and B in that
        // order. Each finds itself off the stack and so closes nothing else.
        d.erase(it + 1, d.end());
        for (auto r = above.rbegin(); r != above.rend(); ++r) {
            if (Dialog<>* dialog = r->Get()) dialog->Close(nullptr, false);
        }
        // Searched again, because closing the others runs their completions, which may change the
        // stack and invalidate the iterator.
        auto again = std::find(d.begin(), d.end(), self);
        if (again != d.end()) d.erase(again);
    }
    // The order matters: a dialog opened by onComplete keeps the stack filled and so holds back
    // the close callbacks, and destruction comes last. The handle is read again at the end because
    // either step may already have destroyed the dialog.
    Action completion = [self, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        RunCloseCallbacksWhenEmpty();
        if (Dialog<>* dialog = self.Get()) engine::SceneObject::Destroy(dialog->GetSceneObject());
    };
    if (isCloseAnim) {
        PlayCloseAnim(std::move(completion));
    } else {
        completion();
    }
    CloseSound();
}

void Dialog<void>::PlayCloseAnim(Action onComplete) {
    PlayCloseAnim(std::move(onComplete), engine::Ease::OutQuart, 0.f);
}

// An override must run onComplete when its animation ends; otherwise the dialog is off the stack
// but never destroyed.
void Dialog<void>::PlayCloseAnim(Action onComplete, engine::Ease /*ease*/, float /*overshoot*/) {
    if (onComplete) onComplete();
}

// [SECTION] Protected helpers

void Dialog<void>::RegisteredCloseButtonEvent() {
    engine::Image* bg = background.Get();
    if (bg == nullptr) return;
    auto* button = bg->GetComponent<engine::Button>();
    if (button == nullptr) button = bg->GetSceneObject()->AddComponent<engine::Button>();
    // Keyed by this dialog, so registering again replaces the listener instead of adding a second.
    const engine::Ref<Dialog<>> self(this);
    auto listener = engine::BindableEvent::Listener::FromFunction(
        [self] {
            Dialog<>* dialog = self.Get();
            if (dialog != nullptr && !dialog->isAnimationTranslate) dialog->Close();
        },
        this);
    button->OnClick().RemoveListener(listener);
    button->OnClick().AddListener(listener);
}

void Dialog<void>::InvokeCloseCallBack() { RunCloseCallbacksWhenEmpty(); }

void Dialog<void>::FadeIn() {
    if (engine::Image* bg = background.Get()) engine::UiTweens::Fade(*bg, 0.75f, 0.75f);
}

// [SECTION] The stack

bool Dialog<void>::TryCloseDialog() {
    DropDead();
    auto& d = Stack().dialogs;
    if (d.empty()) return false;
    Dialog<>* top = d.back().Get();
    if (!top->HandleBackEvent()) {
        // Looked up again instead of popped, because HandleBackEvent may have changed the stack.
        // Removing the entry before Close also spares any dialog it opened above this one.
        auto it = std::find(d.begin(), d.end(), engine::Ref<Dialog<>>(top));
        if (it != d.end()) d.erase(it);
        top->Close();
    }
    return true;
}

void Dialog<void>::AppendCloseCallBack(Action callback) {
    if (!callback) return;
    // Without this, a dialog destroyed along with its scene would still count as open and delay
    // the callback.
    DropDead();
    if (Stack().dialogs.empty()) {
        callback();
        return;
    }
    Stack().closeCallbacks.push_back(std::move(callback));
}

bool Dialog<void>::CheckDialogShowing(std::string_view dialogName) { return GetShowingDialog(dialogName) != nullptr; }

Dialog<>* Dialog<void>::GetShowingDialog(std::string_view dialogName) {
    DropDead();
    const auto& d = Stack().dialogs;
    // Walks from the top down, so the most recent match wins.
    for (auto it = d.rbegin(); it != d.rend(); ++it) {
        Dialog<>* dialog = it->Get();
        if (dialog != nullptr && NameContains(*dialog, dialogName)) return dialog;
    }
    return nullptr;
}

bool Dialog<void>::HasDialogShowing() {
    DropDead();
    for (const auto& r : Stack().dialogs) {
        if (Dialog<>* dialog = r.Get(); dialog != nullptr && dialog->isShowing) return true;
    }
    return false;
}

void Dialog<void>::CloseDialog(std::string_view dialogName) {
    DropDead();
    // Close changes the stack, so the loop walks a copy. Each match also takes along the dialogs
    // above it, whatever their names; a copied entry already closing is ignored by Close.
    std::vector<engine::Ref<Dialog<>>> snapshot(Stack().dialogs.rbegin(), Stack().dialogs.rend());
    for (const auto& r : snapshot) {
        Dialog<>* dialog = r.Get();
        if (dialog != nullptr && NameContains(*dialog, dialogName)) dialog->Close();
    }
}

// Only the entries go: the pending close callbacks stay queued until a later close finds the stack
// empty.
void Dialog<void>::ClearAllDialogs() { Stack().dialogs.clear(); }

void Dialog<void>::CloseAllDialogs(bool isAnim) {
    auto& d = Stack().dialogs;
    while (!d.empty()) {
        const engine::Ref<Dialog<>> top = d.back();
        // Popped before Close, so the loop ends even when the entry is dead or already closing,
        // where nothing else would remove it. A dialog opened by a completion meanwhile is closed
        // too.
        d.pop_back();
        if (Dialog<>* dialog = top.Get()) dialog->Close(isAnim);
    }
    ClearAllDialogs();
}

// Returns plain pointers, so the result must not be kept past the point where a dialog may be
// destroyed.
std::vector<Dialog<>*> Dialog<void>::OpenDialogs() {
    DropDead();
    std::vector<Dialog<>*> out;
    for (const auto& r : Stack().dialogs) out.push_back(r.Get());
    return out;
}
