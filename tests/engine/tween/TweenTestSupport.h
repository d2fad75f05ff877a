#pragma once
// Shared fixture for tween tests: a clean main manager and a hand-driven frame loop.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine::test {

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { TweenManager::Main().Clear(); }
    void TearDown() override { TweenManager::Main().Clear(); }

    // One frame: scaled time = dt * timeScale, unscaled = dt.
    void Frame(float dt, float timeScale = 1.f) { TweenManager::Main().Step(dt * timeScale, dt); }
    void Frames(int n, float dt, float timeScale = 1.f) {
        for (int i = 0; i < n; ++i) Frame(dt, timeScale);
    }

    // A linear float tween on `value`.
    static Tween Linear(float& value, float end, float duration) {
        return Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    std::vector<std::string> log;
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

}  // namespace engine::test
