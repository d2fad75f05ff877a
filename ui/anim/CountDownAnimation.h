#pragma once
// [SECTION] CountDownAnimation
// A ticking count-down pointer: every second (scaled time) the hand turns a quarter back about the
// world Z axis in 0.1 s and shakes for 0.2 s. Stops with the component.
#include "ui/anim/SmallAnimations.h"

class CountDownAnimation : public engine::Cloneable<CountDownAnimation> {
public:
    engine::Ref<engine::RectTransform> pointer;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Tick();
    engine::RoutineHandle mainCor_;
};
