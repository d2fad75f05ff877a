/*
 * Runs an action repeatedly while a pointer is held. A press starts the Repeat coroutine and keeps
 * its handle in repeat_; release, exit and the check after each action end it through StopRepeat.
 * The resting scale is taken once in Awake.
 */
#include "ui/buttons/LongPressButton.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"

// Leaves the running state out, so a copy starts with its own empty repeat_. A new setting has to
// be added to this list by hand.
LongPressButton::LongPressButton(const LongPressButton& other)
    : Cloneable<LongPressButton>(other),
      holdTime(other.holdTime),
      delayInvokeTime(other.delayInvokeTime),
      onLongPress(other.onLongPress),
      onPreheat(other.onPreheat) {}

void LongPressButton::Awake() { originScale_ = GetTransform().LocalScale(); }

engine::Routine LongPressButton::Repeat() {
    // With the defaults the action runs about 0.3, 0.5 and 0.7 s after the press.
    co_await engine::WaitSeconds{delayInvokeTime};
    for (;;) {
        OnLongPress();
        co_await engine::WaitSeconds{holdTime};
    }
}

void LongPressButton::StopRepeat() {
    if (repeat_.IsRunning()) StopRoutine(repeat_);
}

void LongPressButton::OnLongPress() {
    onLongPress.Invoke();
    // Nothing holds the screen any more (a finger or the mouse's button): the repetition ends.
    const bool held = engine::Input::TouchCount() > 0 || engine::Input::GetMouseButton(0);
    if (!held) StopRepeat();
}

void LongPressButton::OnPointerDown(engine::PointerEventData&) {
    clickDownTime_ = engine::Time::UnscaledTime();
    engine::Transform& t = GetTransform();
    engine::TransformTweens::Complete(t);
    engine::TransformTweens::Kill(t);
    engine::TransformTweens::Scale(t, {originScale_.x * 0.9f, originScale_.y * 0.85f, originScale_.z}, 0.1f)
        .SetEase(engine::Ease::OutCubic)
        .SetUpdate(true);
    onPreheat.Invoke();
    // repeat_ holds one handle, so an earlier loop must end before it is overwritten.
    StopRepeat();
    if (IsActiveAndEnabled()) repeat_ = StartRoutine(Repeat(), "LongPressButton.repeat");
}

void LongPressButton::OnPointerUp(engine::PointerEventData&) {
    StopRepeat();
    engine::Transform& t = GetTransform();
    engine::TransformTweens::Complete(t);
    engine::TransformTweens::Kill(t);
    engine::TransformTweens::Scale(t, originScale_, 1.f / 6.f).SetEase(engine::Ease::OutBack, 5.f).SetUpdate(true);
    // With the default 0.3 s, a release after 0.1 s acts here and one after 0.4 s does not.
    if (engine::Time::UnscaledTime() - clickDownTime_ < delayInvokeTime) OnLongPress();
}

void LongPressButton::OnPointerExit(engine::PointerEventData&) { StopRepeat(); }
