/*
 * Runs sequences frame by frame and checks the tweened variables and the order of callbacks. A
 * sequence is built up first, placing tweens, pauses and callbacks on one timeline, and is then
 * driven by the fixture's Frame calls. Once a tween belongs to a sequence, the sequence controls
 * its time, its updates and its end. Many tests use steps such as 0.25 or 0.125, which floats hold
 * exactly, so values on a boundary can be compared directly. Callback order is recorded through
 * Note in the fixture's log.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::test {
namespace {

using SequenceTest = TweenFixture;

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsPlaceItemsOnOneTimeline) {
    float a = 0.f, b = 0.f, c = 0.f, d = 0.f;
    Sequence s = Tweens::NewSequence()
                     .AppendInterval(0.25f)
                     .Append(Linear(a, 1.f, 0.5f))   // 0.25 .. 0.75
                     .Join(Linear(b, 1.f, 0.25f))    // 0.25 .. 0.5
                     .Append(Linear(c, 1.f, 0.5f))   // 0.75 .. 1.25
                     .Insert(0.f, Linear(d, 1.f, 1.f));  // 0 .. 1
    // The length is the latest end of all items: c ends at 1.25, and the inserted d, ending at 1,
    // does not extend it.
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    struct Row {
        float a, b, c, d;
    };
    const std::vector<Row> rows = {
        {0.f, 0.f, 0.f, 0.25f},   // 0.25
        {0.5f, 1.f, 0.f, 0.5f},   // 0.5
        {1.f, 1.f, 0.f, 0.75f},   // 0.75
        {1.f, 1.f, 0.5f, 1.f},    // 1.0
        {1.f, 1.f, 1.f, 1.f},     // 1.25
    };
    // Row i is checked after i + 1 frames, so the first row describes time 0.25 and not the start.
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        Frame(0.25f);
        EXPECT_FLOAT_EQ(a, rows[i].a);
        EXPECT_FLOAT_EQ(b, rows[i].b);
        EXPECT_FLOAT_EQ(c, rows[i].c);
        EXPECT_FLOAT_EQ(d, rows[i].d);
    }
    // A finished sequence is no longer active, without a call to Kill.
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, PrependPushesEverythingLater) {
    float a = 0.f, b = 0.f;
    Sequence s = Tweens::NewSequence().Append(Linear(a, 1.f, 0.5f)).Prepend(Linear(b, 1.f, 0.25f));
    // Each prepend shifts what is already there: b now runs from 0.25 to 0.5 and a from 0.5 to 1.
    s.PrependInterval(0.25f);
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(b, 0.f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(b, 1.f);
    EXPECT_FLOAT_EQ(a, 0.f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(a, 0.5f);
}

TEST_F(SequenceTest, ConsecutiveTweensStartFromWhereThePreviousEnded) {
    // A pulse: scale to 1.1, then to 0.925, then back to 1, each read from the value before it.
    float scale = 1.f;
    Tweens::NewSequence()
        .Append(Linear(scale, 1.1f, 0.25f))
        .Append(Linear(scale, 0.925f, 0.25f))
        .Append(Linear(scale, 1.f, 0.25f));
    // One long frame crosses the first end: the second still starts from it.
    Frame(0.375f);
    // 0.375 s is 0.125 s into the second tween, which is half of it: halfway from 1.1 to 0.925 is
    // 1.0125.
    EXPECT_NEAR(scale, 1.1f + (0.925f - 1.1f) * 0.5f, 1e-5f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(scale, 1.f);
}

TEST_F(SequenceTest, CallbacksRunInTimeOrderEvenAcrossOneLongFrame) {
    float x = 0.f;
    Tweens::NewSequence()
        .AppendCallback(Note("cb 0"))
        .Append(Linear(x, 1.f, 1.f).OnStart(Note("tween start")).OnComplete(Note("tween complete")))
        .InsertCallback(0.5f, Note("cb 0.5"))
        .InsertCallback(1.f, Note("cb 1"))
        .AppendInterval(0.5f)
        .AppendCallback(Note("cb 1.5"))
        .OnStart(Note("seq start"))
        .OnComplete(Note("seq complete"))
        .OnKill(Note("seq kill"));
    // The whole timeline is 1.5 s long, so this one frame has to work through all of it in order.
    Frame(2.f);
    // At equal times the sequence's own start comes before its first callback, and the tween
    // ending at 1 reports before the callback placed there. The kill callback comes last, after
    // completion.
    const std::vector<std::string> expected = {"seq start",      "cb 0", "tween start", "cb 0.5",
                                               "tween complete", "cb 1", "cb 1.5",      "seq complete",
                                               "seq kill"};
    EXPECT_EQ(log, expected);
}

TEST_F(SequenceTest, StaggeredSpawnsFromCallbacksAndIntervals) {
    std::vector<int> spawned;
    Sequence s = Tweens::NewSequence();
    // The callbacks sit at 0, 0.125, 0.25, 0.375 and 0.5, with a last pause up to 0.625. The index
    // is captured by value because the loop variable is gone when they run.
    for (int i = 0; i < 5; ++i) s.AppendCallback([&spawned, i] { spawned.push_back(i); }).AppendInterval(0.125f);
    Frame(0.0625f);
    EXPECT_EQ(spawned, std::vector<int>{0});
    Frame(0.125f);  // 0.1875
    EXPECT_EQ(spawned, (std::vector<int>{0, 1}));
    Frame(0.3125f);  // 0.5
    // The callback at exactly 0.5 has fired: an item is due as soon as its time is reached.
    EXPECT_EQ(spawned, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(s.IsActive());  // the last interval still runs
    Frame(0.125f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, SixtyFramesASecondLandOnTheFrameTheyShould) {
    // 0.3 s pause, then a 0.5 s move: the callback runs on frame 18, the end on frame 48, although
    // frame times summed in floats fall a hair short.
    float x = 0.f;
    int frame = 0, callbackFrame = 0, endFrame = 0, tweenEndFrame = 0;
    Tweens::NewSequence()
        .AppendInterval(0.3f)
        .AppendCallback([&] { callbackFrame = frame; })
        .Append(Linear(x, 1.f, 0.5f))
        .OnComplete([&] { endFrame = frame; });
    // The same rounding is checked for a tween on its own: 0.2 s of delay and 1 s of movement end
    // on frame 72.
    Linear(x, 1.f, 1.f).SetDelay(0.2f).OnComplete([&] { tweenEndFrame = frame; });
    // The callbacks read this counter by reference, so it has to hold the current frame number
    // while Frame runs.
    for (frame = 1; frame <= 80; ++frame) Frame(1.f / 60.f);
    EXPECT_EQ(callbackFrame, 18);
    EXPECT_EQ(endFrame, 48);
    EXPECT_EQ(tweenEndFrame, 72);
}

TEST_F(SequenceTest, NestedTweensLoseTheirOwnUpdates) {
    float x = 0.f;
    Tween inner = Linear(x, 1.f, 1.f).SetTimeScale(4.f).SetUpdate(true);
    Sequence s = Tweens::NewSequence().Append(inner);
    EXPECT_TRUE(inner.IsNested());
    // The nested tween is not counted separately: the manager drives the sequence, and the
    // sequence drives the child.
    EXPECT_EQ(TweenManager::Main().ActiveCount(), 1);
    Frame(0.25f, 0.f);  // the sequence is scaled: nothing moves although the child asked for unscaled
    EXPECT_FLOAT_EQ(x, 0.f);
    Frame(0.25f);  // the child's own time scale does not count
    EXPECT_FLOAT_EQ(x, 0.25f);
    LogCapture capture;
    // Kill and SetDelay on a nested tween are refused with a log message, and the next frame shows
    // x moving on as before.
    inner.Kill();
    inner.SetDelay(3.f);
    EXPECT_TRUE(capture.Contains("inside a sequence"));
    Frame(0.25f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    // The child ends together with its sequence.
    s.Kill();
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, UnscaledSequenceAtTimeScaleZero) {
    // A dialog opening: a pause, the frame scaling in with out-back, its alpha joined to it.
    float scale = 0.f, alpha = 0.f;
    bool opened = false;
    Tweens::NewSequence()
        .AppendInterval(0.125f)
        .Append(Tweens::To<float>([&] { return scale; }, [&](float v) { scale = v; }, 1.f, 0.5f)
                    .SetEase(Ease::OutBack))
        .Join(Linear(alpha, 1.f, 0.125f))
        .SetUpdate(true)
        .OnComplete([&] { opened = true; });
    Frame(0.25f, 0.f);
    // Of the 0.25 s, 0.125 s go to the pause. The remaining 0.125 s are a quarter of the 0.5 s
    // scale tween and the whole of the alpha tween.
    EXPECT_NEAR(scale, Easing::Evaluate(Ease::OutBack, 0.25f), 1e-5f);
    EXPECT_FLOAT_EQ(alpha, 1.f);
    // Zero game time doesn't stop it, since SetUpdate(true) puts the sequence on unscaled time.
    Frame(0.25f, 0.f);
    EXPECT_GT(scale, 1.f);  // overshooting
    Frame(0.25f, 0.f);
    EXPECT_FLOAT_EQ(scale, 1.f);
    EXPECT_TRUE(opened);
}

TEST_F(SequenceTest, RestartLoopsResetChildrenAndRepeatCallbacks) {
    float x = 0.f;
    int zeroCalls = 0;
    Sequence s = Tweens::NewSequence()
                     .AppendCallback([&] { ++zeroCalls; })
                     .Append(Linear(x, 1.f, 0.5f))
                     .AppendInterval(0.5f)
                     .SetLoops(3)
                     .OnStepComplete(Note("step"));
    Frame(0.25f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    // A time exactly on a loop boundary counts as the start of the next loop, so x is already back
    // at 0 and one step has been reported.
    Frame(0.75f);  // end of loop 1, exactly
    EXPECT_FLOAT_EQ(x, 0.f);  // restarted: back at the start value
    EXPECT_EQ(log.size(), 1u);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(zeroCalls, 2);
    // The total is now 3.25 s, past the 3 s of all loops. The last loop is not reset, so x stays
    // at 1, and the callback at 0 has run once per loop.
    Frame(2.f);
    EXPECT_FLOAT_EQ(x, 1.f);
    EXPECT_EQ(zeroCalls, 3);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoSequencePlaysItsChildrenBackwards) {
    float a = 0.f, b = 0.f;
    Tweens::NewSequence()
        .Append(Linear(a, 1.f, 0.5f))
        .Append(Linear(b, 1.f, 0.5f))
        .SetLoops(2, LoopType::Yoyo)
        .InsertCallback(0.5f, Note("mid"));
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(a, 1.f);
    EXPECT_FLOAT_EQ(b, 1.f);
    // At 1.25 s the second pass has come back to 0.75 on the timeline, halfway through b; a is not
    // touched until 0.5.
    Frame(0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(a, 1.f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(b, 0.f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(a, 0.f);
    EXPECT_EQ(log.size(), 1u);  // callbacks fire going forwards only
}

TEST_F(SequenceTest, KillVersusCompleteOfASequence) {
    float x = 0.f, y = 0.f;
    Sequence killed = Tweens::NewSequence()
                          .Append(Linear(x, 1.f, 1.f).OnComplete(Note("x complete")))
                          .InsertCallback(0.75f, Note("x cb"))
                          .OnComplete(Note("killed complete"))
                          .OnKill(Note("killed kill"));
    Sequence completed = Tweens::NewSequence()
                             .Append(Linear(y, 1.f, 1.f).OnComplete(Note("y complete")))
                             .InsertCallback(0.75f, Note("y cb"))
                             .OnComplete(Note("completed complete"));
    Frame(0.5f);
    killed.Kill();
    // Complete moves the values to the end at once but skips the callbacks in between, including
    // the child's own OnComplete. Kill leaves x at 0.5 and reports just the kill.
    completed.Complete();
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 1.f);
    EXPECT_EQ(log, (std::vector<std::string>{"killed kill", "completed complete"}));

    log.clear();
    float z = 0.f;
    Sequence withCallbacks = Tweens::NewSequence()
                                 .Append(Linear(z, 1.f, 1.f).OnComplete(Note("z complete")))
                                 .InsertCallback(0.75f, Note("z cb"))
                                 .OnComplete(Note("seq complete"));
    Frame(0.25f);
    // With true, the callbacks still ahead are run in timeline order before the sequence reports
    // its own completion.
    withCallbacks.Complete(true);
    EXPECT_EQ(log, (std::vector<std::string>{"z cb", "z complete", "seq complete"}));
    EXPECT_EQ(TweenManager::Main().ActiveCount(), 0);
}

TEST_F(SequenceTest, KillingFromAnInnerCallbackStopsTheRest) {
    float x = 0.f;
    // The handle is declared first because the callback captures it by reference; it is assigned
    // before the first frame can call it.
    Sequence s;
    s = Tweens::NewSequence()
            .InsertCallback(0.25f, [&] {
                log.push_back("first");
                s.Kill();
            })
            .InsertCallback(0.5f, Note("second"))
            .Append(Linear(x, 1.f, 1.f));
    // Both callbacks fall within this single frame, so the kill must also stop the rest of the
    // pass already under way.
    Frame(1.f);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    EXPECT_FLOAT_EQ(x, 0.f);  // the pass stopped at 0.25, where x had not moved yet
}

TEST_F(SequenceTest, NestedSequencesAndChildDelaysAndLoops) {
    float a = 0.f, b = 0.f;
    Sequence inner = Tweens::NewSequence().Append(Linear(a, 1.f, 0.25f)).AppendInterval(0.25f);
    Sequence outer = Tweens::NewSequence()
                         .Append(inner)
                         .Append(Linear(b, 2.f, 0.25f).SetDelay(0.25f).SetLoops(2, LoopType::Incremental));
    // The inner sequence counts with its closing pause, the child's delay counts once, and its two
    // loops add 0.25 s each.
    EXPECT_FLOAT_EQ(outer.Duration(), 0.5f + 0.25f + 0.5f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(a, 1.f);
    Frame(0.5f);  // 0.75: b's delay just ended
    EXPECT_FLOAT_EQ(b, 0.f);
    Frame(0.375f);  // 1.125: second loop halfway, incremental from 2 to 4
    EXPECT_FLOAT_EQ(b, 3.f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(b, 4.f);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, AddingIsRefusedOnceStartedOrForBadChildren) {
    LogCapture capture;
    float x = 0.f, y = 0.f;
    Sequence s = Tweens::NewSequence().Append(Linear(x, 1.f, 1.f));
    Tween running = Linear(y, 1.f, 1.f);
    Frame(0.25f);
    // One frame has run, so the timeline is fixed: the call is logged and ignored, and the
    // duration checked below stays 1.
    s.Append(Linear(y, 1.f, 1.f));
    EXPECT_TRUE(capture.Contains("has started"));
    Sequence other = Tweens::NewSequence();
    other.Append(running);  // already playing on its own
    EXPECT_TRUE(capture.Contains("already started"));
    // A sequence inside itself would never end, so this is refused as well.
    other.Append(other);
    EXPECT_TRUE(capture.Contains("contains this sequence"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.f);
    EXPECT_FALSE(running.IsNested());
    // A default-made handle refers to no sequence; using it writes a log message instead of
    // failing.
    Sequence never;
    never.AppendInterval(1.f);
    EXPECT_TRUE(capture.Contains("not active"));
}

TEST_F(SequenceTest, EndlessSequenceAndRewind) {
    float x = 0.f;
    Sequence s = Tweens::NewSequence().Append(Linear(x, 1.f, 0.5f)).SetLoops(-1).SetTimeScale(2.f);
    // At double speed 0.125 s of frame time advance the sequence by 0.25 s, half of its 0.5 s
    // loop.
    Frame(0.125f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(x, 0.5f);  // next loop, halfway again
    // Rewind goes back to the start and also pauses, which is why the next frame changes nothing
    // until Play is called.
    s.Rewind();
    EXPECT_FLOAT_EQ(x, 0.f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(x, 0.f);
    s.Play();
    Frame(0.0625f);
    // The time scale is still in force after the rewind: 0.0625 s count as 0.125 s, a quarter of
    // the tween.
    EXPECT_FLOAT_EQ(x, 0.25f);
}

}  // namespace
}  // namespace engine::test
