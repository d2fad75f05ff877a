// The scheduler on its own, driven frame by frame the way Engine::Tick drives it.
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Records its name into a log when destroyed, to see which frames were freed and in what order.
struct Guard {
    std::vector<std::string>* log;
    std::string name;
    // A copy would record the name a second time, so each Guard is built in place.
    ~Guard() { log->push_back("~" + name); }
};

// Drives a scheduler of its own instead of the engine's main one, so frame numbers and both clocks
// are set by hand and no scene is needed.
class RoutineSchedulerTest : public ::testing::Test {
protected:
    // One tick: times advance, frame passes, then the end-of-frame pass.
    void Frame(double scaledDt = 1.0 / 60.0, double realDt = 1.0 / 60.0) {
        // The first Frame is number 1, so frame 0 stands for the time before any tick.
        ++frame;
        scaled += scaledDt;
        real += realDt;
        // BeginFrame takes running totals, not deltas, and must come before the passes, which
        // judge the waits by these values.
        scheduler.BeginFrame(scaled, real, frame);
        scheduler.ResumeFrame();
        // Written between the two passes: entries before it come from the frame pass and those
        // after it from end-of-frame waiters.
        events.push_back("eof" + std::to_string(frame));
        scheduler.ResumeEndOfFrame();
    }

    std::vector<std::string> events;
    RoutineScheduler scheduler;  // after events: its routines are killed before events goes
    int frame = 0;
    double scaled = 0.0;
    double real = 0.0;
};

// The name is copied into the coroutine, but the events, the result and the scheduler are held by
// reference or pointer, so they must outlive it.
Routine Mark(std::vector<std::string>& events, std::string name, int* resumedFrame, const RoutineScheduler& s) {
    events.push_back(name + ":start");
    co_await WaitNextFrame{};
    *resumedFrame = s.FrameCount();
    events.push_back(name + ":resumed");
}

TEST_F(RoutineSchedulerTest, FirstSegmentRunsInsideStartAndAnEndedRoutineReadsAsNotRunning) {
    int step = 0;
    auto body = [](int& step) -> Routine {
        step = 1;
        co_return;
    };
    RoutineHandle handle = scheduler.Start(body(step), 1, "quick");
    EXPECT_EQ(step, 1);
    // The routine finished inside Start, so its handle is already dead on return, yet it still
    // knows its name.
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(handle.Name(), "quick");
    EXPECT_EQ(scheduler.RunningCount(), 0u);
    handle.Stop();  // harmless after the end

    int resumed = -1;
    RoutineHandle waiting = scheduler.Start(Mark(events, "a", &resumed, scheduler), 1);
    EXPECT_TRUE(waiting.IsRunning());
    EXPECT_EQ(scheduler.RunningCount(), 1u);
    EXPECT_EQ(events, std::vector<std::string>{"a:start"});
}

TEST_F(RoutineSchedulerTest, EmptyRoutineIsRefusedWithAnError) {
    LogCapture capture;
    // Holds no coroutine, so there is nothing to start.
    Routine empty;
    RoutineHandle handle = scheduler.Start(std::move(empty), 1, "nothing");
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(handle.Id(), 0u);
    EXPECT_TRUE(capture.Contains("empty routine", LogLevel::Error));
}

TEST_F(RoutineSchedulerTest, WaitNextFrameMadeInFrameFResumesInFramePlusOne) {
    // Started between ticks (after frame 3 ended), started inside a frame pass, started in an end-of-frame pass.
    Frame();
    Frame();
    Frame();
    // The value -1 means not resumed yet.
    int betweenTicks = -1, inPass = -1, inEndOfFrame = -1;
    scheduler.Start(Mark(events, "between", &betweenTicks, scheduler), 1);

    // Starts one routine from within the frame pass and one from within the end-of-frame pass of
    // frame 4, both of which wait for the next frame.
    auto starter = [](RoutineScheduler& s, std::vector<std::string>& ev, int* inPass, int* inEof) -> Routine {
        co_await WaitNextFrame{};  // frame 4 pass
        s.Start(Mark(ev, "inPass", inPass, s), 1);
        co_await WaitEndOfFrame{};  // frame 4 end of frame
        s.Start(Mark(ev, "inEof", inEof, s), 1);
    };
    scheduler.Start(starter(scheduler, events, &inPass, &inEndOfFrame), 1);

    Frame();  // 4
    EXPECT_EQ(betweenTicks, 4);
    EXPECT_EQ(inPass, -1) << "a routine started during a pass must not be resumed by it";
    Frame();  // 5
    EXPECT_EQ(inPass, 5);
    // Made after the frame pass of frame 4 had ended, so "next frame" is 5 here too.
    EXPECT_EQ(inEndOfFrame, 5);

    // Repeated passes within one frame do not count as new frames.
    int stay = -1;
    scheduler.Start(Mark(events, "stay", &stay, scheduler), 1);
    // There is no BeginFrame in between, so the count stays at 5 and the wait must hold through
    // both passes.
    scheduler.ResumeFrame();
    scheduler.ResumeFrame();
    EXPECT_EQ(stay, -1);
}

TEST_F(RoutineSchedulerTest, WaitFramesCountsFramesAndDoesNotSuspendForZeroOrLess) {
    struct Row {
        int count;
        int expectedFrame;  // frame in which the code after the wait ran; 0 = inside Start
    };
    const Row rows[] = {{-3, 0}, {0, 0}, {1, 1}, {2, 2}, {5, 5}};
    for (const Row& row : rows) {
        SCOPED_TRACE("count " + std::to_string(row.count));
        // A new scheduler for each row starts again at frame 0, so the frame number equals the
        // number of frames waited.
        RoutineScheduler s;
        int ranIn = -1;
        auto body = [](const RoutineScheduler& s, int count, int* ranIn) -> Routine {
            co_await WaitFrames{count};
            *ranIn = s.FrameCount();
        };
        s.Start(body(s, row.count, &ranIn), 1);
        // Stops as soon as the code after the wait has run. For counts of 0 or less that was
        // inside Start, so no frame is driven. The limit of 6 is past the longest wait of 5, so a
        // wait that does not end fails the check instead of hanging.
        for (int f = 1; f <= 6 && ranIn < 0; ++f) {
            s.BeginFrame(f / 60.0, f / 60.0, f);
            s.ResumeFrame();
        }
        EXPECT_EQ(ranIn, row.expectedFrame);
    }
}

// Scaled and real waits of one second at three time scales, 1/60 steps of real time.
struct TimeScaleRow {
    double timeScale;
    int scaledFrame;  // frame in which the 1 s scaled wait ends, -1 = not within 120 frames
    int realFrame;    // frame in which the 1 s real wait ends
};

class RoutineTimeScaleTest : public RoutineSchedulerTest, public ::testing::WithParamInterface<TimeScaleRow> {};

TEST_P(RoutineTimeScaleTest, ScaledWaitsFollowTheTimeScaleAndRealWaitsIgnoreIt) {
    const TimeScaleRow row = GetParam();
    int scaledDone = -1, realDone = -1;
    auto scaledBody = [](const RoutineScheduler& s, int* done) -> Routine {
        co_await WaitSeconds{1.f};
        *done = s.FrameCount();
    };
    auto realBody = [](const RoutineScheduler& s, int* done) -> Routine {
        co_await WaitRealSeconds{1.f};
        *done = s.FrameCount();
    };
    scheduler.Start(scaledBody(scheduler, &scaledDone), 1);
    scheduler.Start(realBody(scheduler, &realDone), 1);
    // Only the scaled step is multiplied. At 1.5 it is 0.025 s, so the scaled second is reached in
    // frame 40 while the real one still needs 60. At 0 it stands still and the result stays -1.
    // The totals are running sums, and rounding must not push a wait into the next frame.
    for (int i = 0; i < 120; ++i) Frame(row.timeScale / 60.0, 1.0 / 60.0);
    EXPECT_EQ(scaledDone, row.scaledFrame);
    EXPECT_EQ(realDone, row.realFrame);
}

INSTANTIATE_TEST_SUITE_P(Scales, RoutineTimeScaleTest,
                         ::testing::Values(TimeScaleRow{0.0, -1, 60}, TimeScaleRow{1.0, 60, 60},
                                           TimeScaleRow{1.5, 40, 60}));

// Unlike WaitFrames{0}, a wait of 0 seconds does suspend, so it gives up control until the next
// pass.
TEST_F(RoutineSchedulerTest, ZeroSecondWaitStillWaitsForTheNextPass) {
    bool ran = false;
    auto body = [](bool* ran) -> Routine {
        co_await WaitSeconds{0.f};
        *ran = true;
    };
    scheduler.Start(body(&ran), 1);
    EXPECT_FALSE(ran);
    Frame();
    EXPECT_TRUE(ran);
}

TEST_F(RoutineSchedulerTest, EndOfFrameWaitersRunAfterTheFramePassAndReWaitingMeansTheNextFrame) {
    auto body = [](std::vector<std::string>& ev, const RoutineScheduler& s) -> Routine {
        co_await WaitEndOfFrame{};
        ev.push_back("end" + std::to_string(s.FrameCount()));
        // Awaited during the end-of-frame pass of frame 2, so that same pass must not pick it up
        // again.
        co_await WaitEndOfFrame{};
        ev.push_back("end" + std::to_string(s.FrameCount()));
    };
    Frame();  // 1
    scheduler.Start(body(events, scheduler), 1);
    scheduler.ResumeFrame();  // a frame pass does not resume end-of-frame waiters
    Frame();                  // 2
    Frame();                  // 3
    // The routine starts after "eof1" and each "end" follows the "eof" of its own frame: frame 2
    // for the first wait and frame 3 for the second.
    EXPECT_EQ(events, (std::vector<std::string>{"eof1", "eof2", "end2", "eof3", "end3"}));
}

TEST_F(RoutineSchedulerTest, ConditionsAreCheckedAtOnceThenOncePerPass) {
    int flag = 0;
    int checks = 0;
    std::vector<int> doneIn;
    auto until = [](int* flag, int* checks, std::vector<int>* doneIn, const RoutineScheduler& s) -> Routine {
        // The condition counts its own calls, which makes every evaluation visible to the test.
        co_await WaitUntil{[flag, checks] {
            ++*checks;
            return *flag >= 2;
        }};
        doneIn->push_back(s.FrameCount());
        // Reached in frame 2 with the flag at 2, so the condition still holds and the routine
        // suspends; it ends in frame 4, when the flag is 4.
        co_await WaitWhile{[flag] { return *flag < 4; }};
        doneIn->push_back(s.FrameCount());
    };
    scheduler.Start(until(&flag, &checks, &doneIn, scheduler), 1);
    EXPECT_EQ(checks, 1);
    for (int f = 1; f <= 5; ++f) {
        // Set before the frame runs, so the pass of frame f sees the value f.
        flag = f;
        Frame();
    }
    EXPECT_EQ(checks, 3);  // at the await, in frame 1, and in frame 2 where it came true; never after
    EXPECT_EQ(doneIn, (std::vector<int>{2, 4}));

    // Already satisfied: no suspension at all.
    bool ranAtOnce = false;
    auto ready = [](bool* ran) -> Routine {
        co_await WaitUntil{[] { return true; }};
        co_await WaitWhile{[] { return false; }};
        *ran = true;
    };
    scheduler.Start(ready(&ranAtOnce), 1);
    EXPECT_TRUE(ranAtOnce);
}

TEST_F(RoutineSchedulerTest, NestedRoutineRunsAtOnceAndTheOuterGoesOnTheMomentItEnds) {
    auto inner = [](std::vector<std::string>& ev, const RoutineScheduler& s) -> Routine {
        ev.push_back("inner:start" + std::to_string(s.FrameCount()));
        co_await WaitFrames{2};
        ev.push_back("inner:end" + std::to_string(s.FrameCount()));
    };
    auto instant = [](std::vector<std::string>& ev) -> Routine {
        ev.push_back("instant");
        co_return;
    };
    auto outer = [&](std::vector<std::string>& ev, const RoutineScheduler& s) -> Routine {
        ev.push_back("outer:start");
        // Ends without suspending, so the outer routine goes straight on to the next await, still
        // inside Start.
        co_await instant(ev);
        co_await inner(ev, s);
        ev.push_back("outer:after" + std::to_string(s.FrameCount()));
    };
    RoutineHandle handle = scheduler.Start(outer(events, scheduler), 1);
    // The outer routine, the instant one and the first segment of the inner one have all run
    // before any frame, hence "start0".
    EXPECT_EQ(events, (std::vector<std::string>{"outer:start", "instant", "inner:start0"}));
    events.clear();
    Frame();
    Frame();
    // The inner wait of two frames ends in frame 2, and the outer goes on in the same pass, before
    // "eof2"; ending a nested routine does not cost a frame.
    EXPECT_EQ(events, (std::vector<std::string>{"eof1", "inner:end2", "outer:after2", "eof2"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineSchedulerTest, KillingDestroysEveryFrameInnermostFirst) {
    std::vector<std::string> freed;
    auto inner = [](std::vector<std::string>* freed) -> Routine {
        Guard g{freed, "inner"};
        co_await WaitSeconds{100.f};
    };
    // Captures by reference to reach the inner lambda, so the lambdas must outlive the first
    // segment, where the capture is used. The vector is passed as a pointer because the guards
    // write to it when they are killed.
    auto outer = [&](std::vector<std::string>* freed, bool* after) -> Routine {
        Guard g{freed, "outer"};
        co_await inner(freed);
        *after = true;
    };
    bool after = false;
    // The owners are 1, 2 and 1, so that stopping owner 1 can be told from stopping everything.
    RoutineHandle a = scheduler.Start(outer(&freed, &after), 1, "a");
    RoutineHandle b = scheduler.Start(outer(&freed, &after), 2, "b");
    RoutineHandle c = scheduler.Start(outer(&freed, &after), 1, "c");

    a.Stop();
    // The inner frame goes before the outer one that awaits it, the order in which nested calls
    // unwind.
    EXPECT_EQ(freed, (std::vector<std::string>{"~inner", "~outer"}));
    EXPECT_FALSE(a.IsRunning());
    EXPECT_EQ(a.Name(), "a");

    freed.clear();
    scheduler.StopAllOf(1);
    // Only c is left for owner 1, since a was stopped above; its inner and outer guards make the
    // two entries.
    EXPECT_EQ(freed.size(), 2u);
    EXPECT_FALSE(c.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    EXPECT_EQ(scheduler.RunningCountOf(2), 1u);

    freed.clear();
    scheduler.Clear();
    EXPECT_EQ(freed.size(), 2u);
    EXPECT_EQ(scheduler.RunningCount(), 0u);
    // Runs a frame after Clear to show that nothing is left to resume.
    Frame();
    EXPECT_FALSE(after);
}

TEST_F(RoutineSchedulerTest, ThrowingRoutineIsLoggedAndKilledWithoutHarmingOthers) {
    LogCapture capture;
    std::vector<std::string> freed;
    auto inner = [](std::vector<std::string>* freed) -> Routine {
        Guard g{freed, "inner"};
        co_await WaitNextFrame{};
        // Thrown in the nested routine and not caught by the outer one, so it ends the whole
        // chain: the code after the outer await does not run and both guards are freed.
        throw std::runtime_error("boom");
    };
    auto outer = [&](std::vector<std::string>* freed, bool* after) -> Routine {
        Guard g{freed, "outer"};
        co_await inner(freed);
        *after = true;
    };
    auto steady = [](int* ticks) -> Routine {
        for (;;) {
            co_await WaitNextFrame{};
            ++*ticks;
        }
    };
    bool after = false;
    int ticks = 0;
    RoutineHandle bad = scheduler.Start(outer(&freed, &after), 1, "exploder");
    // Started after the failing routine and so resumed after it in the same pass. Two ticks in two
    // frames show that the pass went on past the exception.
    scheduler.Start(steady(&ticks), 1, "steady");
    Frame();
    Frame();
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_FALSE(after);
    EXPECT_EQ(freed, (std::vector<std::string>{"~inner", "~outer"}));
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(capture.Contains("exploder", LogLevel::Error));
    EXPECT_TRUE(capture.Contains("boom", LogLevel::Error));

    // A throwing wait condition kills its routine the same way.
    capture.Clear();
    auto badCondition = [](bool* after) -> Routine {
        // The first check, made at the await, returns false so that the routine suspends; the
        // second, made by the frame pass, throws. The exception thus arises in the scheduler's
        // check and not inside Start.
        co_await WaitUntil{[n = 0]() mutable -> bool {
            if (++n > 1) throw std::runtime_error("bad condition");
            return false;
        }};
        *after = true;
    };
    RoutineHandle cond = scheduler.Start(badCondition(&after), 1, "cond");
    Frame();
    EXPECT_FALSE(cond.IsRunning());
    EXPECT_FALSE(after);
    EXPECT_TRUE(capture.Contains("bad condition", LogLevel::Error));
    // What remains is the steady routine from above.
    EXPECT_EQ(scheduler.RunningCount(), 1u);
}

TEST_F(RoutineSchedulerTest, StoppingItselfEndsAtTheNextAwaitAndNothingAfterItRuns) {
    RoutineHandle self;
    std::vector<std::string> freed;
    auto body = [](RoutineHandle* self, std::vector<std::string>* freed, std::vector<std::string>* ev) -> Routine {
        Guard g{freed, "self"};
        co_await WaitNextFrame{};
        // Only asks for the stop: the segment runs on to its next await, so the line after this
        // one still executes.
        self->Stop();
        ev->push_back("after stop");
        co_await WaitNextFrame{};
        ev->push_back("never");
    };
    // The handle is assigned when Start returns. The body reads it only after its first await,
    // when it is already filled in.
    self = scheduler.Start(body(&self, &freed, &events), 1);
    Frame();
    EXPECT_FALSE(self.IsRunning());
    EXPECT_EQ(freed, std::vector<std::string>{"~self"});
    EXPECT_EQ(events, (std::vector<std::string>{"after stop", "eof1"}));

    // Inside its own first segment, by owner.
    auto first = [](RoutineScheduler& s, std::vector<std::string>* freed) -> Routine {
        Guard g{freed, "first"};
        // Start has not returned yet, so there is no handle to use. Stopping by owner works only
        // if the routine is known under owner 9 before its first segment runs.
        s.StopAllOf(9);
        co_await WaitNextFrame{};
    };
    freed.clear();
    RoutineHandle h = scheduler.Start(first(scheduler, &freed), 9);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(freed, std::vector<std::string>{"~first"});
}

TEST_F(RoutineSchedulerTest, StoppingOthersDuringAPassIsSafeAndTheyAreNotResumed) {
    std::vector<RoutineHandle> handles(3);
    auto body = [](int index, std::vector<RoutineHandle>* handles, std::vector<std::string>* ev) -> Routine {
        for (;;) {
            co_await WaitNextFrame{};
            ev->push_back("r" + std::to_string(index));
            // The middle routine stops one neighbour from each side of the pass, so the list of
            // routines changes while it is being walked.
            if (index == 1) {
                (*handles)[0].Stop();  // already resumed in this pass
                (*handles)[2].Stop();  // not yet resumed in this pass
            }
        }
    };
    // All handles are stored before the first Frame, since routine 1 reaches into the others.
    for (int i = 0; i < 3; ++i) handles[i] = scheduler.Start(body(i, &handles, &events), 1);
    Frame();
    Frame();
    // In frame 1, r0 runs before it is stopped and r2 does not get its turn. In frame 2 only r1 is
    // left, and stopping its dead neighbours again does nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"r0", "r1", "eof1", "r1", "eof2"}));
    EXPECT_EQ(scheduler.RunningCount(), 1u);
}

TEST_F(RoutineSchedulerTest, ResumeOrderIsStartOrderAndDestructorsMayStartOrStopRoutines) {
    std::vector<std::string> order;
    auto body = [](std::string name, std::vector<std::string>* order) -> Routine {
        co_await WaitSeconds{0.5f};
        order->push_back(name);
    };
    // Later starts with shorter waits still resume after earlier ones in the same pass.
    scheduler.Start(body("first", &order), 1);
    scheduler.Start(body("second", &order), 1);
    scheduler.Start(body("third", &order), 1);
    // Thirty steps of 1/60 make the 0.5 s, so all three fall due together and the start order
    // decides.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));

    // A local whose destructor, run by the kill, stops another routine and starts a new one.
    struct OnKill {
        std::function<void()> action;
        explicit OnKill(std::function<void()> a) : action(std::move(a)) {}
        // A copy would run the action a second time from its own destructor.
        OnKill(const OnKill&) = delete;
        ~OnKill() {
            if (action) action();
        }
    };
    auto holder = [](std::function<void()> action) -> Routine {
        OnKill onKill(std::move(action));
        for (;;) co_await WaitNextFrame{};
    };
    auto idle = []() -> Routine {
        for (;;) co_await WaitNextFrame{};
    };
    auto spawn = [](std::vector<std::string>* order) -> Routine {
        co_await WaitNextFrame{};
        order->push_back("spawned");
    };
    order.clear();
    // The three routines have different owners, so StopAllOf(1) reaches only the holder itself;
    // what happens to the others comes from its destructor.
    RoutineHandle victim = scheduler.Start(idle(), 3, "victim");
    RoutineHandle spawned;
    // The action captures locals by reference, so the holder must be killed while they still
    // exist, as StopAllOf does below.
    RoutineHandle holderHandle = scheduler.Start(holder([&] {
        victim.Stop();
        spawned = scheduler.Start(spawn(&order), 2, "spawned");
    }), 1, "holder");
    // The kill runs the destructor, which calls Stop and Start on the same scheduler before this
    // call has returned, so the scheduler must cope with its routines changing in the middle of
    // StopAllOf.
    scheduler.StopAllOf(1);
    EXPECT_FALSE(holderHandle.IsRunning());
    EXPECT_FALSE(victim.IsRunning());
    EXPECT_TRUE(spawned.IsRunning());
    Frame();
    EXPECT_EQ(order, std::vector<std::string>{"spawned"});
    // The spawned routine resumed in that frame and ended, and the other two were killed, so
    // nothing is left.
    EXPECT_EQ(scheduler.RunningCount(), 0u);
}

}  // namespace
