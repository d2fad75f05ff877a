#pragma once
// [SECTION] ScanLightAnimation
// A repeating light sweep: the light slides from where it stood to x 0 in 30 / fps seconds, waits
// `interval`, and starts again from its first place; on scaled time.
#include "ui/anim/SmallAnimations.h"

class ScanLightAnimation : public engine::Cloneable<ScanLightAnimation> {
public:
    engine::Ref<engine::RectTransform> scanLight;
    bool playOnAwake = true;
    float interval = 2.5f;
    float fps = 60.f;

    void Play();
    void Start() override;
    void OnDestroy() override { mainTween_.Kill(); }

private:
    engine::Sequence mainTween_;
};
