#pragma once
// [SECTION] Fixed-step engine fixture
// A test on a freshly reset engine that ticks in fixed frames of STEP seconds; the engine is reset
// again afterwards, so no object or frame hook outlives the test.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace engine {

class FixedStepTest : public ::testing::Test {
protected:
    static constexpr float STEP = 0.1f;

    void SetUp() override {
        Engine::Reset();
        Engine::SetFixedStep(true, STEP);
    }
    void TearDown() override { Engine::Reset(); }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Tick(STEP);
    }
};

}  // namespace engine
