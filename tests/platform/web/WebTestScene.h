#pragma once
// A fresh process for one web test: engine in fixed steps, a temporary data folder, the recording
// platform, a settable wall clock, connections refused unless they go to a loopback address, the web
// API's timeout cut to 1 s, and one scene object to hang clients on.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/TempFolder.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/DataFolder.h"
#include "foundation/Reg.h"
#include "foundation/platform/FakePlatformAPI.h"
#include "foundation/platform/WebApiConfig.h"

namespace webtest {

class SettableWallClock : public engine::IWallClock {
public:
    int64_t NowUnixMilliseconds() const override { return seconds * 1000; }
    int64_t seconds = 1'700'000'000;
};

class WebTestScene : public ::testing::Test {
protected:
    static constexpr float STEP = 1.f / 60.f;

    void SetUp() override {
        previousDataFolder_ = engine::DataFolder::Path();
        Fresh();
    }

    // Everything back to the start of a test (the data folder's files stay).
    void Fresh() {
        engine::ProcessState::ResetAll();
        engine::Engine::SetFixedStep(true, STEP);
        engine::DataFolder::SetPath(folder_.Path());
        engine::WebRequest::SetLoopbackOnly(true);
        platform = FakePlatformAPI::Install();
        clock = std::make_shared<SettableWallClock>();
        engine::Clock::SetWall(clock);
        WebApiConfig::Current().timeoutSeconds = 1.0;
        object = engine::SceneObject::Create("Web");
    }

    void TearDown() override {
        engine::ProcessState::ResetAll();
        engine::Clock::SetWall(nullptr);
        engine::DataFolder::SetPath(previousDataFolder_);
    }

    // Ticks frames, real time passing, until `done` or `limit` went by; answers done().
    static bool TickUntil(const std::function<bool()>& done,
                          std::chrono::milliseconds limit = std::chrono::milliseconds(3000)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < end) {
            engine::Engine::Tick(STEP);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(STEP);
    }

    engine::testing::TempFolder folder_{"web"};
    std::string previousDataFolder_;
    FakePlatformAPI* platform = nullptr;
    std::shared_ptr<SettableWallClock> clock;
    engine::SceneObject* object = nullptr;  // valid within the test's frames
};

}  // namespace webtest
