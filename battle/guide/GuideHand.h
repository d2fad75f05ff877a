#pragma once
// [SECTION] GuideHand
// The dragging hand's loop and its relay: while playing, the hand presses (onAnimClickDown) at
// PRESS_AT seconds of real time into its loop and releases (onAnimClickUp) at RELEASE_AT, then starts
// over; each fires OnHandClickDown or OnHandClickUp when set. Stop halts the loop where it is; Play
// resumes it from there.

#include <functional>

#include "engine/core/Component.h"

class GuideHand : public engine::Cloneable<GuideHand> {
public:
    static constexpr float PRESS_AT = 0.3f;
    static constexpr float RELEASE_AT = 2.1f;  // past the dialog's 0.5 s wait and 1 s drag
    static constexpr float LOOP = 2.6f;

    std::function<void()> OnHandClickDown;
    std::function<void()> OnHandClickUp;

    void onAnimClickDown();
    void onAnimClickUp();

    void Play();
    void Stop();
    bool Playing() const { return playing_; }

    void Update() override;

private:
    bool playing_ = true;
    float time_ = 0.f;
    bool pressed_ = false;
};
