// The small UI animations: count-down pointer, pulse with a light sweep, light sweep, spinner, tip.
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/timer/Timer.h"
#include "ui/anim/CountDownAnimation.h"
#include "ui/anim/FadeAndScanAnimation.h"
#include "ui/anim/RotateAnimation.h"
#include "ui/anim/ScanLightAnimation.h"
#include "ui/anim/ShowTip.h"

using engine::Ease;
using engine::TransformTweens;

// [SECTION] CountDownAnimation

void CountDownAnimation::Start() { mainCor_ = StartRoutine(Tick(), "CountDownAnimation"); }

// The loop has no exit of its own; it ends when OnDestroy stops the routine. An empty pointer only
// skips that beat and is looked up again a second later.
engine::Routine CountDownAnimation::Tick() {
    const engine::WaitSeconds second{1.f};
    for (;;) {
        if (engine::RectTransform* hand = pointer.Get()) {
            engine::Ref<engine::RectTransform> ref(hand);
            // The turn is added to the angle the hand has, so four beats make a full circle. Turn
            // and shake take 0.1 + 0.2 = 0.3 s and are over well before the next beat.
            TransformTweens::Rotate(*hand, {0.f, 0.f, -90.f}, 0.1f, engine::RotateMode::WorldAxisAdd)
                .SetEase(Ease::InQuad)
                .OnComplete([ref] {
                    // Starts from the turn's completion so that two tweens do not write the
                    // rotation at once; the hand may be gone by then, hence the second lookup.
                    if (engine::RectTransform* h = ref.Get()) TransformTweens::ShakeRotation(*h, 0.2f, {0.f, 0.f, 60.f}, 10, 90.f, true);
                });
        }
        co_await second;
    }
}

void CountDownAnimation::OnDestroy() {
    // The tweens act on the hand, which can outlive this component, so stopping the routine alone
    // could leave a turn or shake running.
    if (engine::RectTransform* hand = pointer.Get()) TransformTweens::Kill(*hand);
    if (mainCor_.IsRunning()) StopRoutine(mainCor_);
}

// [SECTION] FadeAndScanAnimation

void FadeAndScanAnimation::Start() {
    if (!playOnAwake) return;
    engine::Ref<FadeAndScanAnimation> self(this);
    Timer::Schedule(0.4f, [self] {
        if (FadeAndScanAnimation* a = self.Get()) a->Play();
    }, this);
}

// A paused loop still counts as playing, because Pause leaves type_ alone: Play then returns at
// once, and UnPause is the way to resume.
void FadeAndScanAnimation::Play() {
    if (type_ == AnimationType::Play) return;
    type_ = AnimationType::Play;
    engine::RectTransform* element = selfRectTransform.Get();
    if (element == nullptr) return;
    mainTween_.Kill();
    engine::Sequence s = engine::Tweens::NewSequence();
    s.Append(TransformTweens::Scale(*element, 1.1f, 6.f / 57.f).SetEase(Ease::OutQuad));
    s.Append(TransformTweens::Scale(*element, 0.925f, 6.f / 57.f).SetEase(Ease::OutQuad));
    const float sweepAt = 12.f / 57.f;
    s.Append(TransformTweens::Scale(*element, 1.05f, 8.f / 57.f).SetEase(Ease::OutQuad));
    s.Append(TransformTweens::Scale(*element, 1.f, 8.f / 57.f).SetEase(Ease::OutQuad));
    // In 57ths of a second the scales end at 6, 12, 20 and 28. The light is inserted at 12 and
    // takes 16, so it also arrives at 28, and the interval of 30 completes the 58.
    if (engine::RectTransform* light = scanLight.Get()) s.Insert(sweepAt, engine::UiTweens::AnchorPosX(*light, 0.f, 16.f / 57.f));
    s.AppendInterval(30.f / 57.f);
    s.SetLoops(-1).SetTarget(this);
    mainTween_ = s;
    ++built_;
}

void FadeAndScanAnimation::Pause() {
    if (mainTween_.IsPlaying()) mainTween_.Pause();
}

void FadeAndScanAnimation::UnPause() {
    // IsActive keeps a sequence that was killed or not yet built from being started.
    if (mainTween_.IsActive() && !mainTween_.IsPlaying()) mainTween_.Play();
}

void FadeAndScanAnimation::Stop() {
    type_ = AnimationType::Disable;
    // Killed before the rest pose is written, or the running loop would overwrite it.
    mainTween_.Kill();
    if (engine::RectTransform* element = selfRectTransform.Get()) element->SetLocalScale({1.f, 1.f, 1.f});
    if (engine::RectTransform* light = scanLight.Get()) light->SetAnchoredPosition({0.f, light->AnchoredPosition().y});
}

// [SECTION] ScanLightAnimation

void ScanLightAnimation::Start() {
    if (!playOnAwake) return;
    engine::Ref<ScanLightAnimation> self(this);
    Timer::Schedule(0.4f, [self] {
        if (ScanLightAnimation* a = self.Get()) a->Play();
    }, this);
}

void ScanLightAnimation::Play() {
    engine::RectTransform* light = scanLight.Get();
    if (light == nullptr) return;
    mainTween_.Kill();
    engine::Sequence s = engine::Tweens::NewSequence();
    // At 60 fps the slide takes 0.5 s, at 30 fps 1 s; an fps of zero or less gives a duration of 0
    // instead of a division by zero.
    s.Append(engine::UiTweens::AnchorPosX(*light, 0.f, fps > 0.f ? 30.f / fps : 0.f));
    s.AppendInterval(interval);
    s.SetLoops(-1).SetTarget(this);
    mainTween_ = s;
}

// [SECTION] RotateAnimation

void RotateAnimation::Start() { lastTime_ = engine::Time::UnscaledTime(); }

void RotateAnimation::Update() {
    // Leaves lastTime_ where it was: after a 2 s stop at -75 degrees per second the next turn is
    // -150 degrees in one frame.
    if (isCancled_) return;
    const double now = engine::Time::UnscaledTime();
    GetTransform().Rotate({0.f, 0.f, float(now - lastTime_) * speed});
    lastTime_ = now;
}

// [SECTION] ShowTip

void ShowTip::Start() {
    if (engine::CanvasGroup* group = tip.Get()) {
        group->GetSceneObject()->SetActive(false);
        group->SetAlpha(0.f);
    }
}

void ShowTip::OnClickBtn() {
    engine::CanvasGroup* group = tip.Get();
    if (group == nullptr) return;
    // Without this, the closing callback of an earlier press would hide the tip while the new one
    // is showing.
    tipSequence_.Kill();
    group->GetSceneObject()->SetActive(true);
    if (engine::RectTransform* rect = engine::RectTransform::Of(group->GetSceneObject())) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);  // its size fits its text now
    }
    engine::Ref<engine::CanvasGroup> ref(group);
    engine::Sequence s = engine::Tweens::NewSequence();
    s.Append(engine::UiTweens::Fade(*group, 1.f, 0.3f));
    s.AppendInterval(2.f);
    s.Append(engine::UiTweens::Fade(*group, 0.f, 0.2f));
    s.AppendCallback([ref] {
        if (engine::CanvasGroup* g = ref.Get()) g->GetSceneObject()->SetActive(false);
    });
    s.SetTarget(this);
    tipSequence_ = s;
}
