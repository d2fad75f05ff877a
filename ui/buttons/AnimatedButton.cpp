/*
 * Turns pointer events into a squash and a bounce, sprite swaps, a click sound and a short block
 * after a click. Down stores the resting scale and the press time that Up and the sprite reset
 * read later, so a press has to come before its release. OnPointerClick fires the listeners only
 * when isDown_ shows an earlier press. Delayed work holds an engine::Ref and looks the button up
 * again when it runs.
 */
#include "ui/buttons/AnimatedButton.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "foundation/timer/Timer.h"
#include "ui/buttons/UiSound.h"

void AnimatedButton::Awake() { InitClickSprite(); }

void AnimatedButton::InitClickSprite() {
    engine::Image* image = GetComponent<engine::Image>();
    btnImg_ = image;
    commonSprite_ = image != nullptr ? image->Sprite() : std::string();
}

void AnimatedButton::OnEnable() {
    // A click whose component is inactive sets the block without starting a timer, so enabling has
    // to clear it.
    blockInput_ = false;
    SetBtnSprite();
}

void AnimatedButton::SetInteractable(bool value) {
    interactable_ = value;
    SetBtnSprite();
}

void AnimatedButton::SetBtnSprite() {
    engine::Image* image = btnImg_.Get();
    // Both sprites must be set; with just one of them the image is left as it is.
    if (image == nullptr || normalSprite.empty() || disableSprite.empty()) return;
    image->SetSprite(interactable_ ? normalSprite : disableSprite);
}

void AnimatedButton::ChangeBtnSprite(int clickId) {
    engine::Image* image = btnImg_.Get();
    if (image == nullptr || clickSprite.empty()) return;
    image->SetSprite(clickId == 1 ? clickSprite : commonSprite_);
}

bool AnimatedButton::IsActiveAndEnabled(const engine::PointerEventData* eventData) const {
    if (eventData == nullptr) return true;
    return eventData->button == engine::PointerButton::Left && interactable_ && !blockInput_;
}

void AnimatedButton::Down(const engine::PointerEventData* eventData) {
    // Set before the check, so a press made during the block still counts for a click that arrives
    // once the block has ended.
    isDown_ = true;
    if (!IsActiveAndEnabled(eventData) || !hasAnim) return;
    ChangeBtnSprite(1);
    engine::Transform& t = GetTransform();
    // Ends a running bounce before the scale is read; read halfway, a passing scale would be
    // stored as the resting one. From a resting scale of 1 the squash goes to 0.9 in x and 0.85 in
    // y.
    engine::TransformTweens::Complete(t);
    engine::TransformTweens::Kill(t);
    originScale_ = t.LocalScale();
    engine::TransformTweens::Scale(t, {originScale_.x * 0.9f, originScale_.y * 0.85f, originScale_.z}, 0.1f)
        .SetEase(engine::Ease::OutCubic)
        .SetUpdate(true);
    pressRealTime_ = engine::Time::UnscaledTime();
}

void AnimatedButton::Up(const engine::PointerEventData* eventData) {
    if (!IsActiveAndEnabled(eventData)) return;
    if (isSound) engine::Services::Get<IUiSound>().Button();
    if (!hasAnim) return;
    OnPointerUpResetSprite();
    engine::Transform& t = GetTransform();
    engine::TransformTweens::Complete(t);
    engine::TransformTweens::Kill(t);
    engine::TransformTweens::Scale(t, originScale_, 1.f / 6.f).SetEase(engine::Ease::OutBack, 5.f).SetUpdate(true);
}

void AnimatedButton::OnPointerUpResetSprite() {
    // A release 0.03 s after the press leaves the pressed sprite up for another 0.045 s; from
    // 0.075 s on, or on an inactive component, it is swapped back at once.
    const double elapsed = engine::Time::UnscaledTime() - pressRealTime_;
    if (elapsed < MIN_INTERVAL && Component::IsActiveAndEnabled()) {
        engine::Ref<AnimatedButton> self(this);
        Timer::Schedule(float(MIN_INTERVAL - elapsed), [self] {
            if (AnimatedButton* button = self.Get()) button->ChangeBtnSprite(0);
        }, this);
        return;
    }
    ChangeBtnSprite(0);
}

void AnimatedButton::OnPointerDown(engine::PointerEventData& eventData) { Down(&eventData); }
void AnimatedButton::OnPointerUp(engine::PointerEventData& eventData) { Up(&eventData); }

void AnimatedButton::OnPointerClick(engine::PointerEventData& eventData) {
    if (!IsActiveAndEnabled(&eventData) || !isDown_) return;
    isDown_ = false;
    // Set before the listeners run, so a click raised from inside one of them is refused.
    blockInput_ = true;
    if (!Component::IsActiveAndEnabled()) return;  // a block set while inactive lasts until enabled again
    onClick_.Invoke();
    if (!Component::IsActiveAndEnabled()) return;  // the click closed the button's screen
    engine::Ref<AnimatedButton> self(this);
    Timer::ScheduleRealtime(BLOCK_SECONDS, [self] {
        if (AnimatedButton* button = self.Get()) button->blockInput_ = false;
    }, this);
}

void AnimatedButton::Click() {
    // The null event passes the check in both calls, so this plays even while the button is
    // blocked or not interactable.
    Down(nullptr);
    Up(nullptr);
}

void AnimatedButton::Press() {
    // Neither interactable_ nor blockInput_ is consulted, and no block is started.
    if (Component::IsActiveAndEnabled()) onClick_.Invoke();
}
