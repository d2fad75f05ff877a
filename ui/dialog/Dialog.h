#pragma once
// [SECTION] Dialog
// Every modal window: an object template "Dialogs/<Name>" whose root carries one dialog component,
// instantiated when opened (DialogUtil) and destroyed when closed. Open dialogs sit on one stack, the
// most recent on top; the back key closes the top one (TryCloseDialog), a tap on the dim background
// can close a dialog, and callbacks given to AppendCloseCallBack run once when the last one closed.
//
// Dialog<> is the base; Dialog<TContext> (TContext a DialogContext) is a dialog shown with arguments:
//
//     class TipsDialog : public Dialog<TipsDialogContext> {
//         void Show() override { Dialog<>::Show(); tipsTxt->SetText(dialogContext->tipsContext); }
//     };
//
// A subclass that overrides one Show or Close overload hides the others: add `using Dialog<>::Show;`.
//
// The stack holds handles: an entry whose dialog was destroyed without closing (directly, or with an
// engine scene load) is dead. No operation hands a dead entry to a caller or acts on it, and each drops
// the dead entries it meets.
//
// Life of one dialog: created (not on the stack) -> shown (on the stack; isAnimationTranslate set until
// the opening animation ends) -> closing (off the stack, closing animation running) -> destroyed.
// Closing a dialog below the top closes and destroys those above it at once, so no dialog stays on
// screen off the stack. A second Close while closing does nothing.
//
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "foundation/singleton/BremForDebug.h"
#include "ui/dialog/DialogContext.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

template <class TContext = void>
class Dialog;

template <>
class Dialog<void> : public BremForDebug {
public:
    using Action = std::function<void()>;

    // [SECTION] Template fields
    engine::Ref<engine::Image> background;     // the full-screen dim layer behind the dialog
    engine::Ref<engine::Transform> frameImage;  // the frame, the part that scales in

    // [SECTION] State
    engine::Sequence mainTween;         // the opening or closing animation started last
    bool isAnimationTranslate = false;  // opening: a tap on the background does not close
    bool isShowing = true;              // counts for HasDialogShowing

    // [SECTION] Opening
    virtual void Show();                    // sets isAnimationTranslate, then Show(nullptr)
    virtual void Show(Action onComplete);  // Show(onComplete, 0)
    // Pushes the dialog, shows the background at BgAlpha and starts ShowAppearance. onComplete runs
    // after `delay` seconds of scaled time (never when the dialog is destroyed first), or at once.
    virtual void Show(Action onComplete, float delay);
    virtual void ShowAppearance();  // ShowAppearance(OutQuart, 0)
    // The frame scales in from 0 with an out-back ease over 0.5 s (the arguments do not change it)
    // while the dialog's canvas group (or the frame's) fades in over 0.15 s, on unscaled time.
    virtual void ShowAppearance(engine::Ease ease, float overshoot);
    virtual void FadeAppearance();            // the frame's canvas group fades in over 0.5 s
    virtual void FadeClose(Action onComplete);  // the dialog's canvas group fades out over 0.3 s
    virtual float SetShowDelay() { return 0.f; }
    virtual void OpenSound() { (void)isOpenSoundOn(); }
    virtual void CloseSound() { (void)isCloseSoundOn(); }

    // [SECTION] Closing
    virtual void Close();                 // Close(nullptr, true)
    virtual void Close(bool isCloseAnim);  // Close(nullptr, isCloseAnim)
    // Leaves the stack (with those above it, closed at once), then with isCloseAnim PlayCloseAnim, or
    // at once: onComplete, InvokeCloseCallBack, and the dialog's object is destroyed. Then CloseSound.
    virtual void Close(Action onComplete, bool isCloseAnim);
    virtual bool HandleBackEvent() { return false; }  // true: stay open on the back key
    virtual void PlayCloseAnim(Action onComplete);    // PlayCloseAnim(onComplete, OutQuart, 0)
    virtual void PlayCloseAnim(Action onComplete, engine::Ease ease, float overshoot);  // base: at once

    virtual bool isOpenSoundOn() const { return true; }
    virtual bool isCloseSoundOn() const { return true; }
    virtual float BgAlpha() const { return 0.8f; }
    virtual float AppearTime() const { return 0.25f; }

    bool IsClosing() const { return closing_; }

    // [SECTION] The stack
    // The back key: false with no dialog open; otherwise true, and the top dialog is popped and closed
    // unless its HandleBackEvent refuses.
    static bool TryCloseDialog();
    // Runs the callback when the last dialog has closed (at once when none is open). Null is ignored.
    static void AppendCloseCallBack(Action callback);
    static bool CheckDialogShowing(std::string_view dialogName);       // by containment of the name
    static Dialog<>* GetShowingDialog(std::string_view dialogName);    // the topmost such; null when none
    static bool HasDialogShowing();                                    // a live dialog with isShowing
    static void CloseDialog(std::string_view dialogName);              // Close() on every match
    static void ClearAllDialogs();                                     // forgets the stack; closes nothing
    static void CloseAllDialogs(bool isAnim);                          // closes every live dialog
    // The live dialogs, bottom first (tests, the play driver's tree dump).
    static std::vector<Dialog<>*> OpenDialogs();

protected:
    // Makes the background a button that closes the dialog unless the opening animation runs.
    void RegisteredCloseButtonEvent();
    // Drops dead entries; when the stack is then empty, runs and forgets the close callbacks.
    void InvokeCloseCallBack();
    void FadeIn();  // the background's alpha to 0.75 over 0.75 s

private:
    bool closing_ = false;
};

using DialogBase = Dialog<>;

// A dialog shown with arguments. The context may be null (a caller with nothing to say).
template <class TContext>
class Dialog : public Dialog<void> {
    static_assert(std::is_base_of_v<DialogContext, TContext>, "Dialog<TContext>: TContext must be a DialogContext");

public:
    using Context = TContext;

    std::shared_ptr<TContext> dialogContext;

    void ShowWithContext(std::shared_ptr<TContext> context) {
        SetContext(std::move(context));
        Show();
    }

protected:
    void SetContext(std::shared_ptr<TContext> context) { dialogContext = std::move(context); }
};
