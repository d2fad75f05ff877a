/*
 * Runs a clock on real time and turns two moments of each round into one press and one release.
 */
#include "battle/guide/GuideHand.h"

#include "engine/core/Time.h"

void GuideHand::onAnimClickDown() {
    if (OnHandClickDown) OnHandClickDown();
}

void GuideHand::onAnimClickUp() {
    if (OnHandClickUp) OnHandClickUp();
}

void GuideHand::Play() { playing_ = true; }

void GuideHand::Stop() { playing_ = false; }

void GuideHand::Update() {
    if (!playing_) return;
    time_ += engine::Time::UnscaledDeltaTime();
    if (!pressed_ && time_ >= PRESS_AT) {
        pressed_ = true;
        onAnimClickDown();  // may stop the loop
        return;
    }
    if (pressed_ && time_ >= RELEASE_AT) {
        pressed_ = false;
        onAnimClickUp();
        return;
    }
    // A frame that jumps past 2.6 s loses no event: press, release and restart then fall on
    // successive updates.
    if (time_ >= LOOP) time_ = 0.f;
}
