#pragma once
// [SECTION] FadeAndScanAnimation
// A pulsing element with a light sweep that draws the eye to an available action: one cycle of 58/57 s
// (scale 1.1, 0.925, 1.05, 1 while the scan light slides to x 0, then a pause), looping on scaled time.
// Play builds the loop once; Stop ends it (scale 1, light at x 0) so that the next Play builds anew.
#include "ui/anim/SmallAnimations.h"

enum class AnimationType { Pause = 0, Play = 1, Disable = 2 };

class FadeAndScanAnimation : public engine::Cloneable<FadeAndScanAnimation> {
public:
    engine::Ref<engine::RectTransform> selfRectTransform;
    engine::Ref<engine::RectTransform> scanLight;  // may be empty
    bool playOnAwake = true;

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    AnimationType Type() const { return type_; }
    const engine::Sequence& MainTween() const { return mainTween_; }
    int SequencesBuilt() const { return built_; }

    void Start() override;
    void OnDestroy() override { mainTween_.Kill(); }

private:
    engine::Sequence mainTween_;
    AnimationType type_ = AnimationType::Pause;
    int built_ = 0;
};
