#pragma once
// [SECTION] DragGuideDialog
// A hand that drags from one point to another: tempContent (the target, lifted above the transparent
// overlay like CommonGuideDialog's) stands at `from`; on the hand's press it waits 0.5 s and moves to
// `to` in 1 s, on the release it waits 0.3 s and jumps back to `from`, so the hand loops press, drag,
// release. All of it runs on real time and stops with the dialog. Pressing tempContent closes the
// guide. The back key does nothing while it shows.

#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "battle/guide/CommonGuideDialog.h"

class GuideHand;

class DragGuideDialogContext : public CommonGuideDialogContext {
public:
    glm::vec3 from{0.f};  // positions in the interface camera's world
    glm::vec3 to{0.f};
    std::function<void()> onHandClickDown;
    std::function<void()> onHandClickUp;
};

class DragGuideDialog : public Dialog<DragGuideDialogContext> {
public:
    static constexpr const char* NAME = "DragGuideDialog";
    static constexpr const char* sortingName = "UI";
    static constexpr int guideSortOrder = 41;
    static constexpr float PRESS_WAIT = 0.5f;
    static constexpr float DRAG_TIME = 1.f;
    static constexpr float RELEASE_WAIT = 0.3f;

    // [SECTION] Template fields
    engine::Ref<engine::Transform> hand;
    engine::Ref<engine::Transform> textGuide;
    engine::Ref<AnimatedButton> tempContent;
    engine::Ref<GuideHand> guideHand;
    engine::Ref<engine::Animator> handAnim;

    // `from` and `to` are battle-world positions (seen by the main camera); the close action is not kept.
    static DragGuideDialog* ShowDragGuide(glm::vec3 from, glm::vec3 to, std::function<void()> onHandClickDown,
                                          std::function<void()> onHandClickUp, std::function<void()> onCloseAction,
                                          std::string guideText);
    static DragGuideDialog* ShowDialog(std::shared_ptr<DragGuideDialogContext> context);
    // A battle-world point on the interface camera's plane (as given when either camera is missing).
    static glm::vec3 WorldToInterface(glm::vec3 world);

    using Dialog<>::Show;
    void Show() override;
    bool HandleBackEvent() override { return true; }
    float BgAlpha() const override { return 0.f; }
    void Update() override;

    void OnHandClickDown();
    void OnHandClickUp();

private:
    enum class Phase { Idle, WaitDrag, Drag, WaitBack };
    void Init();
    engine::Transform* Target() const;

    Phase phase_ = Phase::Idle;
    float phaseTime_ = 0.f;
    bool pressed_ = false;  // the hand pressed once
};
