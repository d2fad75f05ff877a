// The developer tools of the foundation: the platform log line and its switch, the switches' reset,
// the delayed self-destruction in game time, and the per-frame action.

#include "foundation/devtools/TestHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/Reg.h"
#include "foundation/devtools/AutoDestroy.h"
#include "foundation/devtools/CaptureScreenshotSimple.h"
#include "foundation/platform/AndroidAPI.h"
#include "foundation/platform/FakePlatformAPI.h"
#include "foundation/timer/UpdaterEntity.h"

namespace {

// Each test begins with a reset engine on a fixed step of 1/60 s and a newly installed fake
// platform, so frame counts convert directly to game time and recorded calls belong to that test.
class DevToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Engine::SetFixedStep(true, STEP);
        Reg::ResetForTests();
        platform = FakePlatformAPI::Install();
    }
    void TearDown() override {
        engine::ProcessState::ResetAll();
        Reg::ResetForTests();
        // A test may stop game time with a scale of 0; putting it back to 1 keeps the next test's
        // timers running.
        engine::Time::SetTimeScale(1.f);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(STEP);
    }
    static constexpr float STEP = 1.f / 60.f;
    FakePlatformAPI* platform = nullptr;
};

TEST_F(DevToolsTest, TheLogLineIsThePrefixTheTagAnArrowAndTheTextWithNothingBetween) {
    struct Case {
        std::string text, tag, line;
    };
    // The arrow follows the tag directly, so an empty tag leaves "log ->", and spaces inside the
    // tag and the text are kept untrimmed.
    const std::vector<Case> cases = {
        {"hello", "Net", "PrintLog(corva log Net-> hello)"},
        {"android api RequestServerTime", "", "PrintLog(corva log -> android api RequestServerTime)"},
        {"", "T", "PrintLog(corva log T-> )"},
        {" spaced ", " tag ", "PrintLog(corva log  tag ->  spaced )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        platform->ClearCalls();
        TestHelper::Log(c.text, c.tag);
        EXPECT_EQ(platform->CallsOf("PrintLog"), std::vector<std::string>{c.line});
    }
    TestHelper::isPlatformLogEnable = false;
    platform->ClearCalls();
    TestHelper::Log("quiet", "T");
    EXPECT_TRUE(platform->CallsOf("PrintLog").empty()) << "the switch off: nothing is sent";
}

TEST_F(DevToolsTest, TheSwitchesStartOffAndTheResetPutsThemBack) {
    // The log switch starts on and the other two start off; each is then flipped, so a reset that
    // missed one would show.
    EXPECT_TRUE(TestHelper::isPlatformLogEnable);
    EXPECT_FALSE(TestHelper::IsTestMode);
    EXPECT_FALSE(CaptureScreenshotSimple::isRunning);
    TestHelper::isPlatformLogEnable = false;
    TestHelper::IsTestMode = true;
    CaptureScreenshotSimple::isRunning = true;
    engine::ProcessState::ResetAll();
    EXPECT_TRUE(TestHelper::isPlatformLogEnable);
    EXPECT_FALSE(TestHelper::IsTestMode);
    EXPECT_FALSE(CaptureScreenshotSimple::isRunning);
}

TEST_F(DevToolsTest, TheAndroidPlatformLogsItsServerTimeRequest) {
    AndroidAPI android;
    android.RequestServerTime();
    EXPECT_EQ(platform->CallsOf("PrintLog"),
              std::vector<std::string>{"PrintLog(corva log -> android api RequestServerTime)"})
        << "its host class is not bound here, so only the request is logged";
}

TEST_F(DevToolsTest, AutoDestroyWaitsItsGameTimeAndAPauseHoldsIt) {
    engine::SceneObject* object = engine::SceneObject::Create("effect");
    // The object stays inactive until the time is set, since enabling the component is what starts
    // the wait.
    object->SetActive(false);
    object->AddComponent<AutoDestroy>()->time = 0.5f;
    // The raw pointer cannot be asked whether the object still exists; the Ref turns false once it
    // is destroyed.
    const engine::Ref<engine::SceneObject> ref(object);
    object->SetActive(true);
    Frames(20);
    ASSERT_TRUE(ref);
    engine::Time::SetTimeScale(0.f);
    // The 20 frames before used 0.33 s of the 0.5 s wait; these 60 at scale 0 add no game time,
    // though a full second of steps goes by.
    Frames(60);
    EXPECT_TRUE(ref) << "a paused game waits";
    engine::Time::SetTimeScale(1.f);
    // 28 counted frames make 0.47 s, still short; the 6 after them bring 0.57 s, past the wait.
    Frames(8);
    ASSERT_TRUE(ref);
    Frames(6);
    EXPECT_FALSE(ref) << "gone about 0.5 s of game time after it was enabled";
}

TEST_F(DevToolsTest, EnablingAutoDestroyAgainSchedulesAnotherDestruction) {
    engine::SceneObject* object = engine::SceneObject::Create("effect");
    object->SetActive(false);
    auto* component = object->AddComponent<AutoDestroy>();
    component->time = 1.f;
    const engine::Ref<engine::SceneObject> ref(object);
    object->SetActive(true);
    // Half of the first 1 s wait passes before the component is switched off and on with a shorter
    // time.
    Frames(30);
    component->SetEnabled(false);
    component->time = 0.25f;
    component->SetEnabled(true);
    // 20 more frames cover the new 0.25 s (15 frames), while the first wait stands at 50 frames,
    // 0.83 s, and could not have ended yet.
    Frames(20);
    EXPECT_FALSE(ref) << "the later, shorter wait came due first";
}

TEST_F(DevToolsTest, AnUpdaterRunsItsActionOnceAFrameAndNothingWithoutOne) {
    engine::SceneObject* object = engine::SceneObject::Create("caster");
    auto* updater = object->AddComponent<UpdaterEntity>();
    Frames(3);  // no action: nothing to run
    int runs = 0;
    updater->SetupAction([&runs] { ++runs; });
    Frames(5);
    EXPECT_EQ(runs, 5);
    updater->SetupAction(nullptr);
    Frames(2);
    EXPECT_EQ(runs, 5);
}

}  // namespace
