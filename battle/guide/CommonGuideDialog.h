#pragma once
// [SECTION] CommonGuideDialog
// A hand (and an optional text box) on one button: the button is lifted above a transparent overlay
// (its own canvas on layer "UI", order 42, over the guide's 41) and is the only thing that can be
// pressed. The guide owns the button's click while it shows:
//   - at show, every listener of the click event (template and run-time) is held back and the guide's
//     own listener is the only one;
//   - the guided press hands the target back (listeners as before, the added canvas gone or the one it
//     had with its sorting back, hand and text destroyed), restores the time scale the guide paused,
//     runs the close action, closes, and then runs the button's own listeners exactly once;
//   - a guide closed any other way (CloseAllDialogs, a scene change) hands the target back the same
//     way and restores the time scale, without the close action or the button's listeners.
// A context with a time scale near 0 pauses the game 0.1 s of real time after the show; a press before
// that never pauses it.
//
// The click event must live on the target's object (or on ClickEventOwner's); it is touched only while
// that object lives.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/ui/BindableEvent.h"
#include "ui/dialog/Dialog.h"
#include "ui/dialog/DialogContext.h"

class AnimatedButton;

namespace engine {
class Animator;
class Canvas;
class Transform;
}  // namespace engine

class CommonGuideDialogContext : public DialogContext {
public:
    std::function<void()> OnCloseAction;
    // Runs after the button's own listeners on the guided press (a guide's "done" mark written only
    // after what it guides has run); not on any other close.
    std::function<void()> AfterGuidedClick;
    engine::Ref<engine::Transform> GuideTrs;         // the guided target
    engine::BindableEvent* ClickEvent = nullptr;     // the target's click event, or none
    engine::Ref<engine::Transform> ClickEventOwner;  // where ClickEvent lives; GuideTrs when unset
    std::string GuideText;                           // already localised; empty hides the text box
    float TimeScale = 1.f;
    float offset_X = 0.f;    // carried, not used
    float offset_Y = 400.f;  // height of the text box above the target, in the target's local units
    float HandAngleZ = 90.f;
    float HandAngleY = 0.f;
};

class CommonGuideDialog : public Dialog<CommonGuideDialogContext> {
public:
    static constexpr const char* NAME = "CommonGuideDialog";
    static constexpr const char* sortingName = "UI";
    static constexpr int guideSortOrder = 41;
    static constexpr int targetSortOrder = 42;
    static constexpr float PAUSE_DELAY = 0.1f;  // real seconds

    // [SECTION] Template fields
    engine::Ref<engine::Transform> hand;
    engine::Ref<engine::Transform> textGuide;  // a text inside
    engine::Ref<AnimatedButton> tempContent;   // the target of a guide on a world position
    engine::Ref<engine::Animator> handAnim;

    // [SECTION] Opening
    // The dialog, or null when the dialog framework gives none (banner hidden).
    static CommonGuideDialog* ShowDialog(std::shared_ptr<CommonGuideDialogContext> context);
    static CommonGuideDialog* ShowDialog(engine::Transform* guideTrs, engine::BindableEvent* clickEvent,
                                         std::string guideText, std::function<void()> onCloseAction,
                                         float timeScale = 1.f, int orderInLayer = 0, float offset_x = 0.f,
                                         float offset_y = 400.f, float handAngleZ = 90.f, float handAngleY = 0.f);
    // The same with the click event of the button on btnTrs (an AnimatedButton, else an engine Button).
    static CommonGuideDialog* ShowDialog(engine::Transform* guideTrs, engine::Transform* btnTrs, std::string guideText,
                                         std::function<void()> onCloseAction, float timeScale = 1.f,
                                         int orderInLayer = 0, float offset_x = 0.f, float offset_y = 400.f,
                                         float handAngleZ = 90.f, float handAngleY = 0.f);
    // A target in the battle world: tempContent stands at the point's place on the interface; pressing it
    // closes the guide and runs `onClick`.
    static CommonGuideDialog* ShowDialog(glm::vec3 worldPosition, std::function<void()> onClick, std::string guideText,
                                         std::function<void()> onCloseAction);

    // [SECTION] Dialog
    using Dialog<>::Show;
    void Show() override;
    bool HandleBackEvent() override { return true; }
    float BgAlpha() const override { return 0.f; }
    void OnDestroy() override;

    // The guided press (the guide's listener on the click event).
    void GuideBtnClick();
    bool Guiding() const { return guiding_; }

protected:
    // Layout and pause at the end of the show's frame.
    void Init();
    // Takes over the target: lifts it, moves hand and text under it, holds its listeners back.
    void SetupTarget(engine::Transform& target);
    // Hands the target back (listeners, canvas) and destroys hand and text; once.
    void ReleaseTarget();
    void RestoreTimeScale();

private:
    static std::shared_ptr<CommonGuideDialogContext> MakeContext(engine::Transform* guideTrs, engine::BindableEvent* clickEvent,
                                                                 engine::Transform* clickEventOwner, std::string guideText,
                                                                 std::function<void()> onCloseAction, float timeScale,
                                                                 float offset_x, float offset_y, float handAngleZ,
                                                                 float handAngleY);
    engine::BindableEvent* LiveClickEvent() const;

    bool guiding_ = false;  // the target is held
    bool pressed_ = false;  // the guided press happened
    engine::Ref<engine::Transform> target_;
    engine::Ref<engine::Transform> eventOwner_;
    engine::BindableEvent* clickEvent_ = nullptr;
    engine::BindableEvent held_;  // the click event's own listeners while the guide shows
    engine::Ref<engine::Canvas> addedCanvas_;
    engine::Ref<engine::Canvas> ownCanvas_;  // the canvas the target had, with its sorting saved below
    bool savedOverride_ = false;
    std::string savedLayer_;
    int savedOrder_ = 0;
    bool pausePending_ = false;
    bool paused_ = false;
    float scaleBefore_ = 1.f;
    std::optional<glm::vec3> worldTarget_;  // the world-position variant's point on the interface
};
