/*
 * Checks the general rules of tweens on plain local variables: timing, loops, callbacks, handles
 * and bad settings. The fixture's Linear helper starts a linear tween on a float, and Frame and
 * Frames step time by a given amount, with a time scale where a test needs one. Getters and
 * setters refer to the test's locals, so those must outlive every step that still uses them. Note
 * adds a name to the shared log when its callback runs, and comparing the whole log checks both
 * the order and the number of calls.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine::test {
namespace {

using TweenTest = TweenFixture;

// The range is 8, so a quarter of the second adds 2 and three quarters add 6. The last frame
// overshoots to 1.25 s and must not carry x past 10.
TEST_F(TweenTest, FloatTweenReachesItsEndAndIsKilled) {
    float x = 2.f;
    Tween t = Linear(x, 10.f, 1.f).OnComplete(Note("complete"));
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_FLOAT_EQ(x, 2.f);  // nothing moves before the first step
    Frame(0.25f);
    EXPECT_FLOAT_EQ(x, 4.f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(x, 8.f);
    EXPECT_TRUE(log.empty());
    Frame(0.5f);  // past the end: lands exactly on it
    EXPECT_FLOAT_EQ(x, 10.f);
    EXPECT_EQ(log, std::vector<std::string>{"complete"});
    EXPECT_FALSE(t.IsActive());
    // A further frame shows that a finished tween does not report its completion twice.
    Frame(0.25f);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(TweenManager::Main().ActiveCount(), 0);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTypesOtherThanFloat) {
    float x = 0.f;
    // No ease is set here, so x shows the default: 1 - 0.5 * 0.5 = 0.75 at half time, where a
    // linear tween would give 0.5.
    Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.f, 1.f);  // the type comes from the end value
    int n = 0;
    Tweens::To<int>([&] { return n; }, [&](int v) { n = v; }, 10, 1.f).SetEase(Ease::Linear);
    glm::vec3 p(0.f);
    Tweens::To<glm::vec3>([&] { return p; }, [&](glm::vec3 v) { p = v; }, glm::vec3(4, -8, 2), 1.f)
        .SetEase(Ease::Linear);
    glm::quat q(1, 0, 0, 0);
    const glm::quat turned = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 0, 1));
    Tweens::To<glm::quat>([&] { return q; }, [&](glm::quat v) { q = v; }, turned, 1.f).SetEase(Ease::Linear);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(x, 0.75f);
    EXPECT_EQ(n, 5);
    EXPECT_FLOAT_EQ(p.y, -4.f);
    EXPECT_NEAR(glm::degrees(glm::angle(q)), 45.f, 1e-3f);
    Frame(0.26f);
    EXPECT_EQ(n, 8);  // 7.6 rounds to 8
}

TEST_F(TweenTest, DelayHoldsTheStartUntilItEnds) {
    float x = 0.f;
    Tween t = Linear(x, 10.f, 1.f).SetDelay(0.5f).OnStart(Note("start"));
    Frame(0.25f);
    x = 4.f;  // changed during the delay: the tween starts from here
    // This frame uses up the delay exactly. OnStart runs, but no time is left over to move x.
    Frame(0.25f);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(x, 4.f);
    // The start value is read when the delay ends, not when the tween is made: half of the way
    // from 4 to 10 is 7.
    Frame(0.5f);
    EXPECT_FLOAT_EQ(x, 7.f);
    EXPECT_TRUE(t.IsActive());
    // The leftover of the frame that ends the delay counts.
    float y = 0.f;
    // Of the 0.5 s frame, 0.125 s goes to the delay and the other 0.375 s to the tween.
    Linear(y, 1.f, 1.f).SetDelay(0.125f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(y, 0.375f);
    EXPECT_FLOAT_EQ(x, 10.f);
}

TEST_F(TweenTest, CallbacksRunInOrder) {
    float x = 0.f;
    Linear(x, 1.f, 0.5f)
        .SetLoops(2)
        .OnStart(Note("start"))
        .OnUpdate(Note("update"))
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    Frame(0.25f);
    Frame(0.25f);
    Frame(0.25f);
    Frame(0.25f);
    // One update comes with each of the four frames. When a loop ends in mid-run, its step is
    // reported before that frame's update; at the final end the update comes first, then step,
    // complete and kill.
    const std::vector<std::string> expected = {"start",  "update", "step",     "update", "update",
                                               "update", "step",   "complete", "kill"};
    EXPECT_EQ(log, expected);
}

// A finite row has one frame more than its two loops need, to show that the value then stays. The
// endless rows use that frame to show the next loop under way.
struct LoopRow {
    const char* name;
    LoopType type;
    int loops;
    std::vector<float> values;  // x after each frame of 0.25 s (tween 0 -> 4 over 1 s, linear)
};

TEST_F(TweenTest, LoopTypes) {
    const std::vector<LoopRow> rows = {
        {"restart", LoopType::Restart, 2, {1, 2, 3, 0, 1, 2, 3, 4, 4}},
        {"yoyo", LoopType::Yoyo, 2, {1, 2, 3, 4, 3, 2, 1, 0, 0}},
        {"incremental", LoopType::Incremental, 2, {1, 2, 3, 4, 5, 6, 7, 8, 8}},
        {"yoyo forever", LoopType::Yoyo, -1, {1, 2, 3, 4, 3, 2, 1, 0, 1}},
        {"restart forever", LoopType::Restart, -1, {1, 2, 3, 0, 1, 2, 3, 0, 1}},
    };
    for (const LoopRow& row : rows) {
        SCOPED_TRACE(row.name);
        // An endless tween from the previous row would still write to that row's x, which is gone
        // by now.
        TweenManager::Main().Clear();
        float x = 0.f;
        Tween t = Linear(x, 4.f, 1.f).SetLoops(row.loops, row.type);
        std::vector<float> seen;
        for (size_t i = 0; i < row.values.size(); ++i) {
            Frame(0.25f);
            seen.push_back(x);
        }
        // Exact comparison works because quarters and their sums have no rounding error in a
        // float.
        EXPECT_EQ(seen, row.values);
        EXPECT_EQ(t.IsActive(), row.loops < 0);
    }
}

TEST_F(TweenTest, ManyLoopsInOneLongFrame) {
    float x = 0.f;
    int steps = 0;
    Linear(x, 1.f, 0.125f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    // Every loop passed inside the frame reports its own step. Eight is an even number of yoyo
    // loops, so x is back at 0 when the ninth begins.
    Frame(1.f + 0.0625f);  // 8.5 loops
    EXPECT_EQ(steps, 8);
    EXPECT_FLOAT_EQ(x, 0.5f);  // loop 9 runs forwards, halfway
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
    float scaled = 0.f, unscaled = 0.f;
    Linear(scaled, 1.f, 1.f);
    Linear(unscaled, 1.f, 1.f).SetUpdate(true);
    Frames(2, 0.25f, 0.f);
    EXPECT_FLOAT_EQ(scaled, 0.f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    // Two frames at double speed give the scaled tween 2 * 0.25 * 2 = 1 s, its whole length.
    Frames(2, 0.25f, 2.f);  // speed-up: the scaled one catches up, the unscaled one keeps real time
    EXPECT_FLOAT_EQ(scaled, 1.f);
    EXPECT_FLOAT_EQ(unscaled, 1.f);
}

TEST_F(TweenTest, PerTweenTimeScale) {
    float x = 0.f, y = 0.f;
    Linear(x, 1.f, 1.f).SetTimeScale(2.f);
    // The tween's own scale still applies on unscaled time: 0.25 * 0.5 = 0.125, although the
    // global scale is 0.
    Linear(y, 1.f, 1.f).SetTimeScale(0.5f).SetUpdate(true);
    Frame(0.25f, 0.f);
    EXPECT_FLOAT_EQ(x, 0.f);
    EXPECT_FLOAT_EQ(y, 0.125f);
    Frame(0.25f, 1.f);
    EXPECT_FLOAT_EQ(x, 0.5f);
}

TEST_F(TweenTest, RelativeAndFrom) {
    float a = 3.f;
    Linear(a, 2.f, 1.f).SetRelative();  // to 5
    float b = 3.f;
    // From swaps the ends and writes the new start at once, before any frame runs.
    Linear(b, 10.f, 1.f).From();  // jumps to 10 now, back to 3
    EXPECT_FLOAT_EQ(b, 10.f);
    float c = 3.f;
    Linear(c, 10.f, 1.f).From(6.f);  // from 6 to 10
    EXPECT_FLOAT_EQ(c, 6.f);
    float d = 3.f;
    // The true makes the given value relative to the current one, so the start is 3 + 2 = 5.
    Linear(d, 2.f, 1.f).From(true);  // from 5 back to 3
    EXPECT_FLOAT_EQ(d, 5.f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(a, 4.f);
    EXPECT_FLOAT_EQ(b, 6.5f);
    EXPECT_FLOAT_EQ(c, 8.f);
    EXPECT_FLOAT_EQ(d, 4.f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(a, 5.f);
    EXPECT_FLOAT_EQ(b, 3.f);
    EXPECT_FLOAT_EQ(d, 3.f);

    LogCapture capture;
    glm::vec2 v(0.f);
    // The start value has another type than the tween. The call is logged and v is left as it was.
    Tweens::To<glm::vec2>([&] { return v; }, [&](glm::vec2 n) { v = n; }, glm::vec2(1.f), 1.f)
        .From(glm::vec3(1.f));
    EXPECT_TRUE(capture.Contains("From("));
    EXPECT_EQ(v, glm::vec2(0.f));
}

TEST_F(TweenTest, KillVersusComplete) {
    float killed = 0.f, completed = 0.f, killedDone = 0.f;
    Tween a = Linear(killed, 1.f, 1.f).OnComplete(Note("a complete")).OnKill(Note("a kill"));
    Tween b = Linear(completed, 1.f, 1.f).OnComplete(Note("b complete")).OnKill(Note("b kill"));
    Tween c = Linear(killedDone, 1.f, 1.f).OnComplete(Note("c complete")).OnKill(Note("c kill"));
    Frame(0.25f);
    a.Kill();
    b.Complete();
    // Kill(true) finishes the tween first, so c logs both complete and kill, just as Complete does
    // for b.
    c.Kill(true);
    EXPECT_FLOAT_EQ(killed, 0.25f);  // stays where it was
    EXPECT_FLOAT_EQ(completed, 1.f);
    EXPECT_FLOAT_EQ(killedDone, 1.f);
    const std::vector<std::string> expected = {"a kill", "b complete", "b kill", "c complete", "c kill"};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(a.IsActive() || b.IsActive() || c.IsActive());
    a.Kill();  // on a dead handle: nothing
    EXPECT_EQ(log.size(), expected.size());
}

TEST_F(TweenTest, CompleteWithoutAutoKillStaysAndCanRestart) {
    float x = 0.f;
    // Without auto-kill the handle outlives the end, which is what allows the Restart below.
    Tween t = Linear(x, 1.f, 1.f).SetAutoKill(false).SetLoops(3, LoopType::Yoyo);
    t.Complete();
    EXPECT_FLOAT_EQ(x, 1.f);  // odd loop count of a yoyo ends at the end value
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    t.Restart();
    EXPECT_FLOAT_EQ(x, 0.f);
    EXPECT_TRUE(t.IsPlaying());
    Frame(0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
}

TEST_F(TweenTest, EndlessLoopsIgnoreComplete) {
    float x = 0.f;
    Tween t = Linear(x, 1.f, 1.f).SetLoops(-1);
    Frame(0.5f);
    t.Complete();
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTest, PausePlayRewindRestart) {
    float x = 0.f;
    // The first of the two frames is spent on the delay, so x is only at 0.25 afterwards.
    Tween t = Linear(x, 1.f, 1.f).SetDelay(0.25f);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Frame(0.25f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    t.Play();
    Frame(0.25f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    // Rewind goes back to the start and also pauses, so the next frame changes nothing.
    t.Rewind();
    EXPECT_FLOAT_EQ(x, 0.f);
    EXPECT_FALSE(t.IsPlaying());
    Frame(0.25f);
    EXPECT_FLOAT_EQ(x, 0.f);
    t.Restart();  // the delay plays again
    Frame(0.25f);
    EXPECT_FLOAT_EQ(x, 0.f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    // Passing false leaves out the delay, so a single frame is enough to reach 0.25.
    t.Restart(false);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(x, 0.25f);
}

TEST_F(TweenTest, KillAndCompleteByTarget) {
    // The ints serve only as distinct addresses to group tweens by; their values play no part.
    int keyA = 0, keyB = 0;
    float a1 = 0.f, a2 = 0.f, b = 0.f;
    Linear(a1, 1.f, 1.f).SetTarget(&keyA).OnKill(Note("a1 kill"));
    Linear(a2, 1.f, 1.f).SetTarget(&keyA).OnComplete(Note("a2 complete"));
    Linear(b, 1.f, 1.f).SetTarget(&keyB);
    Frame(0.5f);
    EXPECT_TRUE(Tweens::IsTweening(&keyA));
    EXPECT_EQ(Tweens::Complete(&keyA), 2);
    EXPECT_FLOAT_EQ(a1, 1.f);
    EXPECT_FLOAT_EQ(a2, 1.f);
    EXPECT_FALSE(Tweens::IsTweening(&keyA));
    EXPECT_EQ(Tweens::Kill(&keyB), 1);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_EQ(Tweens::Kill(&keyB), 0);
    EXPECT_EQ(TweenManager::Main().ActiveCount(), 0);
}

TEST_F(TweenTest, KillFromInsideACallbackIsSafe) {
    float x = 0.f, y = 0.f;
    // Both handles are declared ahead of the callback that captures them by reference, and are
    // assigned before the first frame can run it.
    Tween other;
    Tween self;
    self = Linear(x, 1.f, 1.f).OnUpdate([&] {
        log.push_back("update");
        self.Kill();
        other.Kill();
        // By now both tweens have been killed, and a repeated kill must not log again. The second
        // frame shows that the update callback does not come back either.
        Tweens::KillAll();
    });
    other = Linear(y, 1.f, 1.f).OnKill(Note("other kill"));
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "other kill"}));
    EXPECT_FLOAT_EQ(y, 0.f);  // killed before its turn in the same frame
    EXPECT_EQ(TweenManager::Main().ActiveCount(), 0);
}

TEST_F(TweenTest, TweenCreatedInACallbackMovesFromTheNextStep) {
    float x = 0.f, y = 0.f;
    // The new tween is made while the manager is stepping. It gets none of that frame's time and
    // first moves in the next one.
    Linear(x, 1.f, 0.25f).OnComplete([&] { Linear(y, 1.f, 1.f); });
    Frame(0.25f);
    EXPECT_FLOAT_EQ(y, 0.f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(y, 0.25f);
}

TEST_F(TweenTest, VirtualFadeAndCurveEase) {
    std::vector<float> seen;
    // A virtual tween has no getter and hands each value to the callback. The single entry checked
    // below also shows that it is not called on creation.
    Tweens::Virtual(10.f, 20.f, 1.f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    glm::vec4 colour(0.2f, 0.4f, 0.6f, 1.f);
    Tweens::Fade([&] { return colour; }, [&](glm::vec4 c) { colour = c; }, 0.f, 1.f).SetEase(Ease::Linear);
    float z = 0.f;
    // A curve that rises to 2 at the middle and comes back to 1.
    AnimationCurve bump({{0.f, 0.f, 0.f, 0.f}, {0.5f, 2.f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}});
    // The curve's value is used as it is, not limited to 1, so z reaches 10 * 2 = 20 halfway and
    // then returns to its end value.
    Tweens::To<float>([&] { return z; }, [&](float v) { z = v; }, 10.f, 1.f).SetEase(bump);
    Frame(0.5f);
    EXPECT_EQ(seen, std::vector<float>{15.f});
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    EXPECT_FLOAT_EQ(colour.r, 0.2f);
    EXPECT_FLOAT_EQ(z, 20.f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(z, 10.f);
}

TEST_F(TweenTest, BadSettingsAreLoggedAndMadeSafe) {
    // The capture has to exist before the tween is made, because bad settings are logged by the
    // calls themselves and not by a later step.
    LogCapture capture;
    float x = 0.f;
    Tween t = Linear(x, 1.f, -3.f).SetLoops(0).SetTimeScale(-1.f);
    EXPECT_TRUE(capture.Contains("duration"));
    EXPECT_TRUE(capture.Contains("SetLoops(0)"));
    EXPECT_TRUE(capture.Contains("time scale"));
    t.SetTimeScale(1.f);
    Frame(0.f);
    EXPECT_FLOAT_EQ(x, 1.f);  // zero duration: ends on its first step
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
}  // namespace engine::test
