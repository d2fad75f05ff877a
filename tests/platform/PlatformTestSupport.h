#pragma once
// [SECTION] Platform test fixture
// A reset process on the fixed 1/60 s step, fake steady and wall clocks (the wall at
// 2026-01-01T00:00:00Z, UTC zone) and the recording platform installed as the registry's platform.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/tween/TweenManager.h"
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
        engine::TweenManager::AttachToEngine();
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

// [SECTION] With a game database
// The fixture above on a fresh data folder with the player tables (no static tables): the account
// record can be read and written.

#include "data/DatabaseHelper.h"
#include "data/db/DbConnection.h"
#include "data/records/AccountRecord.h"
#include "data/records/UserTables.h"
#include "tests/data/DataTestFolder.h"

class PlatformDbTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        ASSERT_TRUE(db.Open(folder.File("platform.db"), "platform-test-key"));
        DatabaseHelper::UseConnection(&db);
        AccountRecord::ResetInstance();
        ASSERT_TRUE(UserTables().CreateUserTables(db));
    }
    void TearDown() override {
        PlatformTest::TearDown();
        AccountRecord::ResetInstance();
        DatabaseHelper::UseConnection(nullptr);
        db.Close();
    }

    DataTestFolder folder;
    DbConnection db;
};
