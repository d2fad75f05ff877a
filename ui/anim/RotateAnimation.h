#pragma once
// [SECTION] RotateAnimation
// A steady spinner about its forward axis at `speed` degrees per second of real time, so it spins while
// the game is paused. After StopAnim, the first turn once started again covers the whole stopped time.
#include "ui/anim/SmallAnimations.h"

class RotateAnimation : public engine::Cloneable<RotateAnimation> {
public:
    float speed = -75.f;
    void StopAnim() { isCancled_ = true; }
    void StartAnim() { isCancled_ = false; }
    void Start() override;
    void Update() override;

private:
    double lastTime_ = 0.0;
    bool isCancled_ = false;
};
