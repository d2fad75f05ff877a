#pragma once
// A clean engine with tweens driven by the frame loop, for the utility library's scene components.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/render/Screen.h"
#include "engine/tween/TweenManager.h"

namespace ostreltest {

class OstrelSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Engine::SetFixedStep(true);
        engine::Screen::Reset();
        engine::TweenManager::Main().Clear();
        engine::TweenManager::AttachToEngine();
    }
    void TearDown() override {
        engine::TweenManager::Main().Clear();
        engine::Engine::Reset();
        engine::Screen::Reset();
    }
    void Frame() { engine::Engine::Tick(1.f / 60.f); }
    void Wait(float seconds) {
        const int frames = int(seconds * 60.f + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }
};

}  // namespace ostreltest
