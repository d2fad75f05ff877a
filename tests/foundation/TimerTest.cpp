/*
 * Drives delayed actions and the score count-up frame by frame with a fake steady clock, so that
 * each test knows in which frame something has to happen. Timer starts routines on an owner
 * component; they advance as the engine ticks and end when that owner is destroyed or deactivated.
 * Scaled delays follow the engine's time scale, while real-time delays and ScoreUpdater do not.
 * Callbacks capture test locals by reference, so nothing may tick the engine once those are gone.
 */
#include "foundation/timer/Timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/ostrel/Timer.h"
#include "foundation/util/Utils.h"

namespace {

// Has no behavior of its own; it is only the component that the routines run on.
struct Owner : engine::Component {};

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        // A fixed step makes frame counts repeatable: one second at 1/60 s is 60 frames.
        engine::Engine::SetFixedStep(true, 1.f / 60.f);
        steady = std::make_shared<engine::FakeSteadyClock>();
        engine::Clock::SetSteady(steady);
        object = engine::SceneObject::Create("owner");
        owner = object->AddComponent<Owner>();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Clock::SetSteady(nullptr);
    }
    // One frame; the steady clock moves with it.
    void Tick(double realSeconds = 1.0 / 60.0) {
        // The clock moves before the engine does, so a routine resumed in this frame already sees
        // the elapsed time.
        steady->AdvanceSeconds(realSeconds);
        engine::Engine::Tick(static_cast<float>(realSeconds));
    }
    // Frames until `fired` turns true (counting the frame it fires in), or -1 within `limit`.
    int FramesUntil(const bool& fired, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            Tick();
            if (fired) return frame;
        }
        return -1;
    }

    std::shared_ptr<engine::FakeSteadyClock> steady;
    engine::SceneObject* object = nullptr;
    Owner* owner = nullptr;
};

TEST_F(TimerTest, TimingTableAtTimeScales) {
    enum Kind { Scaled, Realtime };
    struct Row {
        const char* name;
        Kind kind;
        float delay;
        float timeScale;
        int frames;  // frame in which the action runs, -1 for never (within 600 frames)
    };
    // For scaled delays the frame count is delay / timeScale * 60, so 1 s at 1.5 takes 40 frames
    // and at 0 never ends. A delay of zero or less needs no time to pass and fires even at scale
    // 0. Real-time rows give 60 at every scale.
    const std::vector<Row> rows = {
        {"1 s scaled at 1", Scaled, 1.f, 1.f, 60},
        {"1 s scaled at 1.5", Scaled, 1.f, 1.5f, 40},
        {"1 s scaled at 0 never", Scaled, 1.f, 0.f, -1},
        {"0 s scaled runs at the next resumption", Scaled, 0.f, 1.f, 1},
        {"negative delay as 0", Scaled, -2.f, 1.f, 1},
        {"0 s scaled at 0 runs at the next resumption too", Scaled, 0.f, 0.f, 1},
        {"1 s real at 1", Realtime, 1.f, 1.f, 60},
        {"1 s real at 1.5", Realtime, 1.f, 1.5f, 60},
        {"1 s real at 0", Realtime, 1.f, 0.f, 60},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The fixture methods are called by hand so that each row gets a new scene, owner and
        // clock. The framework calls them around the whole test as well, so both have to tolerate
        // running twice in a row.
        SetUp();
        engine::Time::SetTimeScale(row.timeScale);
        bool fired = false;
        if (row.kind == Scaled) {
            Timer::Schedule(row.delay, [&] { fired = true; }, owner);
        } else {
            Timer::ScheduleRealtime(row.delay, [&] { fired = true; }, owner);
        }
        EXPECT_FALSE(fired);  // never inside the call
        const int frame = FramesUntil(fired, 600);
        // Frame counts may land one later through float rounding of the summed step.
        if (row.frames < 0) {
            EXPECT_EQ(frame, -1);
        } else {
            EXPECT_GE(frame, row.frames);
            EXPECT_LE(frame, row.frames + 1);
        }
        TearDown();
    }
}

TEST_F(TimerTest, FramesEndOfFrameAndStopping) {
    std::vector<std::string> log;
    // A frame count of zero or less runs the action before the call returns. Schedule with a zero
    // delay does not: it waits for the next resumption.
    Timer::ScheduleFrames(0, [&] { log.push_back("frames0"); }, owner);
    Timer::ScheduleFrames(-3, [&] { log.push_back("frames-3"); }, owner);
    EXPECT_EQ(log, (std::vector<std::string>{"frames0", "frames-3"}));  // inside the calls

    int frameOfTwo = 0;
    Timer::ScheduleFrames(2, [&] { frameOfTwo = engine::Time::FrameCount(); }, owner);
    Timer::ScheduleEndOfFrame([&] { log.push_back("end"); }, owner);
    EXPECT_EQ(log.size(), 2u);
    // The count rises as a frame finishes, so callbacks in the first Tick read start and those in
    // the second read start + 1.
    const int start = engine::Time::FrameCount();
    Tick();
    EXPECT_EQ(log.back(), "end");
    EXPECT_EQ(frameOfTwo, 0);
    Tick();
    EXPECT_EQ(frameOfTwo, start + 1);  // the second frame after the call (frames counted from 0)

    bool fired = false;
    engine::RoutineHandle handle = Timer::Schedule(0.5f, [&] { fired = true; }, owner);
    EXPECT_TRUE(handle.IsRunning());
    owner->StopRoutine(handle);
    // 60 frames are twice what the 0.5 s delay needs, so a routine that had not stopped would show
    // up.
    for (int i = 0; i < 60; ++i) Tick();
    EXPECT_FALSE(fired);
}

TEST_F(TimerTest, OwnerDestroyedOrDeactivatedCancels) {
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        SetUp();
        int runs = 0;
        Timer::Schedule(0.2f, [&] { ++runs; }, owner);
        Timer::ScheduleRealtime(0.2f, [&] { ++runs; }, owner);
        Timer::ScheduleEndOfFrame([&] { ++runs; }, owner);
        Timer::ScheduleFrames(3, [&] { ++runs; }, owner);
        if (destroy) {
            // Destroying the object also ends owner; neither pointer may be used until SetUp
            // replaces them.
            engine::SceneObject::Destroy(object);
        } else {
            object->SetActive(false);
        }
        // One second of frames covers the 0.2 s delays, the three frames and the end of the first
        // frame.
        for (int i = 0; i < 60; ++i) Tick();
        EXPECT_EQ(runs, 0);
        TearDown();
    }
    // No matching TearDown by hand here, because the framework's own call closes this round.
    SetUp();
    engine::LogCapture capture;
    object->SetActive(false);
    bool fired = false;
    Timer::Schedule(0.f, [&] { fired = true; }, owner);  // inactive owner: refused
    Timer::Schedule(0.f, [&] { fired = true; }, nullptr);
    // The owner becomes active again before the tick, which shows that a refused request is
    // dropped and not kept for later.
    object->SetActive(true);
    Tick();
    EXPECT_FALSE(fired);
    // Both refused calls, the inactive owner and the null one, have to leave a message in the log.
    EXPECT_GE(capture.Lines().size(), 2u);
}

TEST(ScoreUpdaterTest, StepSizes) {
    struct Row {
        // 64 bits are needed because the distance from the lowest to the highest int is
        // 4294967295.
        int64_t diff, step;
    };
    const std::vector<Row> rows = {
        {1, 1},          {29, 29},         {30, 30},          {99, 30},           {100, 30},
        {999, 30},       {1000, 330},      {9999, 330},       {10000, 3330},      {99999, 3330},
        {100000, 33330}, {999999, 33330},  {1000000, 333330}, {1000001, 33330},   {9999999, 33330},
        {10000000, 333330}, {99999999, 333330}, {100000000, 3333330}, {4294967295LL, 33333330},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.diff);
        EXPECT_EQ(ScoreUpdater::StepFor(row.diff), row.step);
        // A step never exceeds the remaining distance, so the count cannot pass its target.
        EXPECT_LE(ScoreUpdater::StepFor(row.diff), row.diff);
    }
}

TEST_F(TimerTest, ScoreCountUpStepsAtEndOfFrame) {
    struct Row {
        int from, to;
        std::vector<int> progress;
    };
    // The step is worked out again from what remains. From 990 to 2050 the distance 1060 gives
    // 330, reaching 1320; the 730 left gives steps of 30 up to 2040, and the last 10 is taken
    // whole. A target below the start reports no progress, only completion.
    const std::vector<Row> rows = {
        {0, 100, {30, 60, 90, 100}},
        {0, 20, {20}},
        {50, 10, {}},
        {0, 40, {30, 40}},
        {990, 2050, {1320, 1350, 1380, 1410, 1440, 1470, 1500, 1530, 1560, 1590, 1620, 1650, 1680, 1710, 1740, 1770,
                     1800, 1830, 1860, 1890, 1920, 1950, 1980, 2010, 2040, 2050}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.from) + "->" + std::to_string(row.to));
        SetUp();
        std::vector<int> progress;
        std::vector<int> completions;
        std::vector<int> completedAtFrame;
        auto updater = Timer::ScheduleScoreUpdater(
            row.from, row.to, [&](int v) { progress.push_back(v); },
            [&](int v) {
                completions.push_back(v);
                completedAtFrame.push_back(engine::Time::FrameCount());
            },
            owner);
        int lastProgressFrame = -1;
        for (int i = 0; i < 100 && completions.empty(); ++i) {
            const std::size_t before = progress.size();
            Tick(1.0 / 30.0);  // slower than the step interval: one step per frame
            // The frame count has already risen when Tick returns, so one is subtracted to get the
            // value a callback saw inside that frame.
            if (progress.size() != before) lastProgressFrame = engine::Time::FrameCount() - 1;
        }
        EXPECT_EQ(progress, row.progress);
        EXPECT_EQ(completions, (std::vector<int>{row.to}));
        EXPECT_TRUE(updater->IsCompleted());
        if (!row.progress.empty()) {
            // Reaching the target and completing are separate steps: the last value is reported
            // first, and the completion callback follows one frame later.
            EXPECT_EQ(completedAtFrame.front(), lastProgressFrame + 1);  // the next step
        }
        // Further frames must not report completion again.
        for (int i = 0; i < 5; ++i) Tick();
        EXPECT_EQ(completions.size(), 1u);
        TearDown();
    }
}

TEST_F(TimerTest, ScoreCountUpWaitsForRealTimeAndCanBeStopped) {
    std::vector<int> progress;
    int completions = 0;
    auto updater = Timer::ScheduleScoreUpdater(0, 1000, [&](int v) { progress.push_back(v); },
                                               [&](int) { ++completions; }, owner);
    engine::Time::SetTimeScale(0.f);  // real time drives it
    Tick(0.01);
    Tick(0.01);
    Tick(0.01);
    EXPECT_TRUE(progress.empty());  // 0.03 s < 0.0333 s
    // The total is now 0.04 s, past the interval, so exactly one step is taken; a distance of 1000
    // gives 330.
    Tick(0.01);
    EXPECT_EQ(progress, (std::vector<int>{330}));
    // Complete(false) ends the count without the completion callback and leaves the value at 330.
    // The later Complete(true) finds it already ended and does nothing.
    updater->Complete(false);
    updater->Complete(true);
    // Each of these frames is longer than the step interval, so a count that was still running
    // would move in every one.
    for (int i = 0; i < 10; ++i) Tick(0.05);
    EXPECT_EQ(progress.size(), 1u);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(updater->CurrentValue(), 330);

    // Used without Timer and with null callbacks. The distance overflows an int, so the step of
    // 33333330 comes out right only with 64-bit arithmetic. Although a whole second has passed,
    // one Update takes just one step.
    ScoreUpdater extreme(-2147483647 - 1, 2147483647, nullptr, nullptr);
    steady->AdvanceSeconds(1.0);
    extreme.Update();
    EXPECT_EQ(extreme.CurrentValue(), -2147483647 - 1 + 33333330);
}

TEST_F(TimerTest, UtilityLibraryFormsAndUnstartedRoutine) {
    std::vector<std::string> log;
    // This library takes the owner first, unlike Timer above, which takes it last.
    Ostrel::Timer::Schedule(owner, 0.f, [&] { log.push_back("schedule"); });
    engine::RoutineHandle end = Ostrel::Timer::ScheduleEndOfFrame(owner, [&] { log.push_back("end"); });
    EXPECT_TRUE(end.IsRunning());
    // This only builds the routine. Nothing runs until an owner starts it, so the first Tick
    // leaves no delayed entry in the log.
    engine::Routine unstarted = Utils::FuncDelayRun([&] { log.push_back("delayed"); }, 0.f);
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"schedule", "end"}));
    // A Routine is moved into its owner, so the local one is spent after this line.
    owner->StartRoutine(std::move(unstarted));
    Tick();
    EXPECT_EQ(log.back(), "delayed");
}

}  // namespace
