// Routines on components, driven by Engine::Tick: timing against the time scale, their place in the
// frame, and how deactivation and destruction end them.
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Used both for the fixed step and for the fake clock, so at time scale 1 scaled and real time
// advance together.
constexpr float STEP = 1.f / 60.f;

// Records into a shared log when destroyed, to see routine frames freed.
struct Guard {
    std::vector<std::string>* log;
    std::string name;
    ~Guard() { log->push_back("~" + name); }
};

class Recorder : public Component {
public:
    // Update and LateUpdate use it unchecked, so it must be set before the first Tick, as
    // MakeRecorder does.
    std::vector<std::string>* log = nullptr;
    void Update() override { log->push_back("update" + std::to_string(Time::FrameCount())); }
    void LateUpdate() override { log->push_back("late" + std::to_string(Time::FrameCount())); }
};

class RoutineEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = std::make_shared<FakeSteadyClock>();
        Clock::SetSteady(clock);  // before Reset, so the routines' clock starts from this one
        Engine::Reset();
        Engine::SetFixedStep(true, STEP);
    }
    void TearDown() override {
        // Reset comes first: it kills the waiting routines while the marks they write to and the
        // fake clock are still there.
        Engine::Reset();
        Clock::SetSteady(nullptr);
    }
    // One frame of 1/60 s of real time.
    void Tick() {
        // The clock moves before the tick, so a real wait that falls due in this frame is seen in
        // this frame.
        clock->AdvanceSeconds(STEP);
        Engine::Tick(STEP);
    }
    Recorder* MakeRecorder(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject* object = SceneObject::Create(name, parent);
        Recorder* recorder = object->AddComponent<Recorder>();
        recorder->log = &log;
        return recorder;
    }

    std::shared_ptr<FakeSteadyClock> clock;
    std::vector<std::string> log;
    std::vector<std::string> marks;  // outlives the routines: TearDown kills those still waiting
};

// The name is taken by value because the routine outlives the call that starts it; a reference to
// a temporary string would dangle after the first suspension. A routine that finishes leaves
// "name@frame" and then "~name", and one that is killed leaves only "~name".
Routine WaitThenMark(std::vector<std::string>* log, std::string name, float seconds, bool real) {
    Guard guard{log, name};
    if (real) co_await WaitRealSeconds{seconds};
    else co_await WaitSeconds{seconds};
    log->push_back(name + "@" + std::to_string(Time::FrameCount()));
}

struct ScaleRow {
    float timeScale;
    std::vector<std::string> expected;  // frames are Time::FrameCount at the resume (0 = first Tick)
};

class RoutineTimeScaleEngineTest : public RoutineEngineTest, public ::testing::WithParamInterface<ScaleRow> {};

TEST_P(RoutineTimeScaleEngineTest, ScaledWaitsFollowTheTimeScaleRealWaitsTheClock) {
    const ScaleRow& row = GetParam();
    Time::SetTimeScale(row.timeScale);
    Recorder* owner = MakeRecorder("owner");
    owner->StartRoutine(WaitThenMark(&marks, "scaled", 1.f, false), "scaled");
    owner->StartRoutine(WaitThenMark(&marks, "real", 1.f, true), "real");
    // Ninety ticks cover frames 0 to 89, well past the latest expected resume at 59.
    for (int i = 0; i < 90; ++i) Tick();
    std::vector<std::string> resumed;
    // Keeps the resume marks and drops those written by Guard. The scaled wait at scale 0 has not
    // ended by now and has no mark at all.
    for (const std::string& m : marks) {
        if (m.find('@') != std::string::npos) resumed.push_back(m);
    }
    // At scale 1.5 each tick adds 1.5/60 = 0.025 s, so 1 s takes 40 ticks and ends in frame 39.
    // The real wait ends in frame 59 at every scale.
    EXPECT_EQ(resumed, row.expected);
}

// Started before the first tick: 1 s at scale 1 is 60 steps, due in the 60th tick (frame 59).
INSTANTIATE_TEST_SUITE_P(Scales, RoutineTimeScaleEngineTest,
                         ::testing::Values(ScaleRow{0.f, {"real@59"}}, ScaleRow{1.f, {"scaled@59", "real@59"}},
                                           ScaleRow{1.5f, {"scaled@39", "real@59"}}));

TEST_F(RoutineEngineTest, TimeScaleZeroHoldsScaledWaitsUntilTimeMovesAgain) {
    Recorder* owner = MakeRecorder("owner");
    owner->StartRoutine(WaitThenMark(&marks, "scaled", 0.5f, false));
    Time::SetTimeScale(0.f);
    for (int i = 0; i < 120; ++i) Tick();
    EXPECT_EQ(marks, std::vector<std::string>{});
    Time::SetTimeScale(1.f);
    for (int i = 0; i < 30; ++i) Tick();
    // Frames 0 to 119 add no scaled time. The 30 steps after them make up the 0.5 s, and the last
    // of these is frame 149.
    EXPECT_EQ(marks, (std::vector<std::string>{"scaled@149", "~scaled"}));
}

TEST_F(RoutineEngineTest, RoutinesRunAfterUpdateBeforeLateUpdateAndEndOfFrameAfterBoth) {
    Recorder* owner = MakeRecorder("owner");
    // Takes the log as a parameter and captures nothing: parameters are kept in the coroutine's
    // frame, while captures stay in the lambda object, which may be gone when the routine resumes.
    auto body = [](std::vector<std::string>* log) -> Routine {
        log->push_back("first segment");
        co_await WaitNextFrame{};
        log->push_back("routine" + std::to_string(Time::FrameCount()));
        co_await WaitEndOfFrame{};
        log->push_back("endOfFrame" + std::to_string(Time::FrameCount()));
        co_await WaitSeconds{0.f};
        log->push_back("routine" + std::to_string(Time::FrameCount()));
    };
    // Gets the start-up frame out of the way, so the journal below begins with the routine.
    Tick();  // frame 0: Start and the first Update
    log.clear();
    owner->StartRoutine(body(&log));
    Tick();
    Tick();
    // The first segment runs inside StartRoutine, before any tick. The zero-second wait made at
    // the end of frame 1 is resumed in the routine pass of frame 2.
    EXPECT_EQ(log, (std::vector<std::string>{"first segment", "update1", "routine1", "late1", "endOfFrame1",
                                              "update2", "routine2", "late2"}));
}

TEST_F(RoutineEngineTest, DeactivatingTheOwnerOrAnAncestorKillsItsRoutinesForGood) {
    SceneObject* parent = SceneObject::Create("parent");
    Recorder* self = MakeRecorder("self");
    Recorder* child = MakeRecorder("child", parent);
    Recorder* bystander = MakeRecorder("bystander");
    // A wait of 0.1 s is six steps, so one left alone would resume in frame 5, as the bystander
    // does.
    RoutineHandle a = self->StartRoutine(WaitThenMark(&marks, "self", 0.1f, false), "self");
    RoutineHandle b = child->StartRoutine(WaitThenMark(&marks, "child", 0.1f, true), "child");
    RoutineHandle c = bystander->StartRoutine(WaitThenMark(&marks, "bystander", 0.1f, false), "bystander");
    Tick();

    // One owner is switched off directly and the other through its parent; both must lose their
    // routines.
    self->GetSceneObject()->SetActive(false);
    parent->SetActive(false);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(c.IsRunning());
    // The guards have already run, with no Tick in between, so the kill happens inside SetActive.
    EXPECT_EQ(marks, (std::vector<std::string>{"~self", "~child"}));

    self->GetSceneObject()->SetActive(true);
    parent->SetActive(true);
    // Far longer than the waits needed, so a routine brought back by reactivation would have left
    // its mark by now.
    for (int i = 0; i < 30; ++i) Tick();
    EXPECT_EQ(marks, (std::vector<std::string>{"~self", "~child", "bystander@5", "~bystander"}));
}

TEST_F(RoutineEngineTest, DestroyingTheOwnerKillsItsRoutinesAtOnce) {
    SceneObject* parent = SceneObject::Create("parent");
    Recorder* child = MakeRecorder("child", parent);
    Recorder* component = MakeRecorder("componentOnly");
    RoutineHandle a = child->StartRoutine(WaitThenMark(&marks, "child", 0.1f, false));
    RoutineHandle b = component->StartRoutine(WaitThenMark(&marks, "component", 0.1f, false));
    SceneObject* componentObject = component->GetSceneObject();
    Tick();

    // The child's component goes with the parent, and its routine with it.
    SceneObject::Destroy(parent);
    SceneObject::Destroy(component);  // the component alone; its object stays
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
    EXPECT_EQ(marks, (std::vector<std::string>{"~child", "~component"}));
    EXPECT_TRUE(componentObject->IsAlive());
    for (int i = 0; i < 30; ++i) Tick();
    // Only the two guard marks are there: neither routine went on after its wait.
    EXPECT_EQ(marks.size(), 2u);
    EXPECT_EQ(RoutineScheduler::Main().RunningCount(), 0u);
}

TEST_F(RoutineEngineTest, ARoutineThatDestroysItsOwnObjectEndsAtItsNextAwait) {
    Recorder* owner = MakeRecorder("owner");
    // A coroutine cannot be freed while it is executing, so the stop caused by Destroy takes
    // effect when control next leaves it, at the second await. Its frame, and the Guard in it, are
    // freed there.
    auto body = [](Component* self, std::vector<std::string>* marks) -> Routine {
        Guard guard{marks, "frame"};
        co_await WaitNextFrame{};
        SceneObject::Destroy(self->GetSceneObject());
        marks->push_back("still in this segment");
        co_await WaitNextFrame{};
        marks->push_back("never");
    };
    RoutineHandle handle = owner->StartRoutine(body(owner, &marks));
    Tick();
    Tick();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(marks, (std::vector<std::string>{"still in this segment", "~frame"}));
}

TEST_F(RoutineEngineTest, StopRoutineAndStopAllRoutinesTouchOnlyThatComponent) {
    Recorder* first = MakeRecorder("first");
    // Both components sit on the same object, so this shows that stopping goes by component and
    // not by object.
    Recorder* second = first->GetSceneObject()->AddComponent<Recorder>();
    second->log = &log;
    RoutineHandle a = first->StartRoutine(WaitThenMark(&marks, "a", 1.f, false));
    RoutineHandle b = first->StartRoutine(WaitThenMark(&marks, "b", 1.f, false));
    RoutineHandle c = second->StartRoutine(WaitThenMark(&marks, "c", 1.f, false));

    first->StopRoutine(a);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    first->StopAllRoutines();
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(c.IsRunning());
    // Routine c is still waiting here and is ended by TearDown.
    EXPECT_EQ(marks, (std::vector<std::string>{"~a", "~b"}));
}

}  // namespace
