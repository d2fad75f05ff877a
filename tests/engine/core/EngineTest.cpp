// The frame loop: step order, frame hooks, time, fixed step.

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "tests/engine/core/SceneTestSupport.h"

using namespace engine;
using enginetest::Journal;
using enginetest::SceneTest;
using enginetest::Spy;

namespace {

using EngineTest = SceneTest;

// Writes one entry in the frame pass and one in the end-of-frame pass, for as long as it is
// resumed. It keeps only a pointer, so the journal must outlive the routine.
Routine Recorder(Journal* journal) {
    for (;;) {
        co_await WaitNextFrame{};
        journal->push_back("routine");
        co_await WaitEndOfFrame{};
        journal->push_back("endOfFrame");
    }
}

TEST_F(EngineTest, TickRunsTheStepsInOrder) {
    // Registered in exactly the reverse of the order they run in, so the expected journal can come
    // only from the phases and not from the order of registration.
    const FramePhase phases[] = {FramePhase::Render, FramePhase::Navigation, FramePhase::Animation,
                                 FramePhase::Tweens, FramePhase::Input};
    const char* names[] = {"render", "navigation", "animation", "tweens", "input"};
    for (int i = 0; i < 5; ++i) {
        const std::string name = names[i];
        Engine::AddFrameHook(phases[i], [this, name] { journal.push_back(name); });
    }
    SceneObject* o = SceneObject::Create("o");
    Spy* spy = o->AddComponent<Spy>(&journal, "S");
    spy->recordLate = true;
    spy->StartRoutine(Recorder(&journal));
    Ref<SceneObject> doomed(SceneObject::Create("doomed"));
    // FrameCount is still 0 during the first Tick and 1 during the second, so the object is
    // destroyed once. The handle is read straight after Destroy, which shows that a delay of 0
    // takes effect within the same Update.
    spy->onUpdate = [&] {
        if (Time::FrameCount() == 0) {
            SceneObject::Destroy(doomed.Get(), 0.f);
            journal.push_back(doomed ? "doomed alive" : "doomed gone");
        }
    };
    // Drops what set-up recorded, so that the next Take holds one frame only.
    Take();

    Engine::Tick(1.f / 60.f);
    EXPECT_EQ(Take(), (Journal{"input", "S.Start", "S.Update", "doomed gone", "routine", "S.LateUpdate", "tweens",
                               "animation", "navigation", "render", "endOfFrame"}));
    EXPECT_EQ(Time::FrameCount(), 1);
    Engine::Tick(1.f / 60.f);
    // Same order as the first frame, but without S.Start, which runs once.
    EXPECT_EQ(Take(), (Journal{"input", "S.Update", "routine", "S.LateUpdate", "tweens", "animation", "navigation",
                               "render", "endOfFrame"}));
}

TEST_F(EngineTest, FrameHooksAddedOrRemovedWhileRunningAndThrowing) {
    LogCapture log;
    uint64_t second = 0;
    int secondRuns = 0, addedRuns = 0, afterThrow = 0;
    // Runs in every frame, so each Tick adds one more counting hook. The one added in the first
    // Tick runs in the second, while the one added in the second is still waiting, hence addedRuns
    // is 1 and not 2.
    Engine::AddFrameHook(FramePhase::Tweens, [&] {
        Engine::RemoveFrameHook(second);
        Engine::AddFrameHook(FramePhase::Tweens, [&] { ++addedRuns; });
    });
    // The first hook captured this id by reference, so it sees the value assigned here by the time
    // it runs.
    second = Engine::AddFrameHook(FramePhase::Tweens, [&] { ++secondRuns; });
    Engine::AddFrameHook(FramePhase::Tweens, [] { throw std::runtime_error("hook broke"); });
    Engine::AddFrameHook(FramePhase::Tweens, [&] { ++afterThrow; });

    EXPECT_NO_THROW(Engine::Tick(0.f));
    EXPECT_EQ(secondRuns, 0) << "removed before its turn";
    EXPECT_EQ(addedRuns, 0) << "added during the pass: from the next frame";
    EXPECT_EQ(afterThrow, 1);
    EXPECT_TRUE(log.Contains("hook broke", LogLevel::Error));
    Engine::Tick(0.f);
    EXPECT_EQ(addedRuns, 1);
    EXPECT_EQ(afterThrow, 2);
    // An empty callback is refused, and id 0 says so.
    EXPECT_EQ(Engine::AddFrameHook(FramePhase::Input, nullptr), 0u);
}

TEST_F(EngineTest, TimeScalesCapsAndCountsFrames) {
    Time::SetTimeScale(1.5f);
    Engine::Tick(0.1f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.15f);
    Engine::Tick(2.f);  // a long stall: the scaled step is capped
    // The cap applies before the scale. The total below expects this step to be 0.5, so the cap is
    // 0.5 / 1.5, a third of a second, while unscaled time takes the full 2 s.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MaximumDeltaTime() * 1.5f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 2.f);
    EXPECT_NEAR(Time::ScaledTime(), 0.15 + 0.5, 1e-5);
    EXPECT_NEAR(Time::UnscaledTime(), 2.1, 1e-5);
    EXPECT_EQ(Time::FrameCount(), 2);

    Time::SetTimeScale(0.f);
    Engine::Tick(0.1f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.f);
    // A scale of 0 stops scaled time only; unscaled time goes from 2.1 to 2.2.
    EXPECT_NEAR(Time::UnscaledTime(), 2.2, 1e-5);

    LogCapture log;
    Time::SetTimeScale(-1.f);
    EXPECT_EQ(Time::TimeScale(), 0.f);
    // A negative frame time is taken as 0 and reported, so time does not run backwards.
    Engine::Tick(-5.f);
    EXPECT_EQ(Time::UnscaledDeltaTime(), 0.f);
    EXPECT_TRUE(log.Contains("bad frame time", LogLevel::Warning));

    Engine::Reset();
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::TimeScale(), 1.f);
    EXPECT_EQ(Time::ScaledTime(), 0.0);
}

TEST_F(EngineTest, FixedStepIgnoresTheGivenDeltaAndRealTimeComesFromTheClock) {
    auto clock = std::make_shared<FakeSteadyClock>();
    Clock::SetSteady(clock);
    Engine::Reset();  // takes the start-up instant from the fake clock
    Engine::SetFixedStep(true);
    // Each tick counts as 1/60 s whatever is passed in, so 60 of them make 1 s and not 30 s.
    for (int i = 0; i < 60; ++i) Engine::Tick(0.5f);
    EXPECT_NEAR(Time::ScaledTime(), 1.0, 1e-5);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.f / 60.f);
    EXPECT_EQ(Time::RealtimeSinceStartup(), 0.0) << "ticks do not move the real clock";
    clock->AdvanceSeconds(2.5);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 2.5, 1e-9);
    Engine::SetFixedStep(false);
    Engine::Tick(0.25f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f);
    // The clock is shared by the whole process, so the fake must not be left in place for later
    // tests.
    Clock::SetSteady(nullptr);
}

TEST_F(EngineTest, ResetDestroysEverythingWithHooksAndClearsRoutines) {
    SceneObject* o = SceneObject::Create("o");
    Spy* s = o->AddComponent<Spy>(&journal, "S");
    s->StartRoutine(Recorder(&journal));
    Engine::AddFrameHook(FramePhase::Render, [this] { journal.push_back("render"); });
    Take();
    Engine::Reset();
    // The component gets its normal farewell, OnDisable and then OnDestroy, and neither the
    // routine nor the render hook adds an entry.
    EXPECT_EQ(Take(), (Journal{"S.OnDisable", "S.OnDestroy"}));
    EXPECT_EQ(RoutineScheduler::Main().RunningCount(), 0u);
    EXPECT_EQ(Object::LiveCount(), 0u);
    Engine::Tick(0.f);
    EXPECT_EQ(Take(), Journal{}) << "hooks are gone";
}

}  // namespace
