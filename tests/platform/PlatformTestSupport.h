#pragma once
// [SECTION] Platform test fixture
// A reset process on the fixed 1/60 s step, fake steady and wall clocks (the wall at
// 2026-01-01T00:00:00Z, UTC zone) and the recording platform installed as the registry's platform.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "foundation/Reg.h"
#include "foundation/platform/FakePlatformAPI.h"

class PlatformTest : public ::testing::Test {
protected:
    static constexpr float STEP = 1.f / 60.f;

    void SetUp() override {
        engine::ProcessState::ResetAll();
        steady = std::make_shared<engine::FakeSteadyClock>();
        wall = std::make_shared<engine::FakeWallClock>();
        engine::Clock::SetSteady(steady);
        engine::Clock::SetWall(wall);
        engine::Clock::SetZone(std::make_shared<engine::FixedTimeZone>(0));
        engine::Engine::SetFixedStep(true, STEP);
        platform = FakePlatformAPI::Install();
    }
    void TearDown() override {
        engine::ProcessState::ResetAll();
        Reg::ResetForTests();
        engine::Clock::SetSteady(nullptr);
        engine::Clock::SetWall(nullptr);
        engine::Clock::SetZone(nullptr);
    }

    // Advances both clocks by `seconds` (real time passing on the device).
    void Pass(double seconds) {
        steady->AdvanceSeconds(seconds);
        wall->AdvanceSeconds(seconds);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(STEP);
    }

    std::shared_ptr<engine::FakeSteadyClock> steady;
    std::shared_ptr<engine::FakeWallClock> wall;
    FakePlatformAPI* platform = nullptr;
};
