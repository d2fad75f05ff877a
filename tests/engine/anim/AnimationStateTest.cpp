/*
 * Drives an animation player in hand-picked time steps and compares the exact order of its
 * notifications with what each step should have crossed. Knight supplies short clips with known
 * event times, and the fixture's listeners write each notification into one log that Take empties
 * between phases. Entries are set or queued on numbered tracks, Update moves time forward, and
 * time left over when an entry ends passes to the entry after it. The expected lists therefore
 * depend on the sums of all earlier steps in a test, so changing one step or clip length shifts
 * the later expectations.
 */
#include "engine/anim/AnimationState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// attack: 1 s with its hit at 0.4 s; win: 0.8 s; idle: 1 s; blink: 0.5 s with an event at 0.
std::shared_ptr<const SkeletonData> Knight() {
    // An event lists name, time, int, float and string in that order, and trailing values may be
    // left out. The die clip lasts 0.6 s with its event at 0.3 s.
    return SkeletonData::Create(
        "knight", {{"attack", 1.f, {{"hit", 0.4f, 3, 1.5f, "slash"}}},
                   {"win", 0.8f, {}},
                   {"idle", 1.f, {}},
                   {"blink", 0.5f, {{"open", 0.f}}},
                   {"die", 0.6f, {{"fall", 0.3f}}}});
}

// Records every notification as "start attack", "event attack hit", ... in delivery order.
class AnimationStateTest : public ::testing::Test {
protected:
    // Listeners are added before any animation is set, because SetAnimation reports its start at
    // once and that line would otherwise be missing.
    void SetUp() override {
        state.AddStartListener([this](TrackEntry& e) { log.push_back("start " + e.AnimationName()); });
        state.AddInterruptListener([this](TrackEntry& e) { log.push_back("interrupt " + e.AnimationName()); });
        state.AddEndListener([this](TrackEntry& e) { log.push_back("end " + e.AnimationName()); });
        state.AddCompleteListener([this](TrackEntry& e) { log.push_back("complete " + e.AnimationName()); });
        state.AddEventListener([this](TrackEntry& e, const SkeletonEvent& ev) {
            log.push_back("event " + e.AnimationName() + " " + ev.Name());
        });
    }
    // Hands over the lines logged since the previous call and leaves the log empty. Tests also
    // call it without using the result, to drop the notifications of their setup.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
    // An empty track gives an empty string rather than a null access, so a comparison simply
    // fails.
    std::string CurrentName(int track = 0) const {
        TrackEntry* e = state.GetCurrent(track);
        return e ? e->AnimationName() : "";
    }

    AnimationState state{Knight()};
    std::vector<std::string> log;
};

TEST_F(AnimationStateTest, QueuedEntriesWithDelayZeroFollowTheLoopEndAndTheEntryEnd) {
    state.SetAnimation(0, "attack", true);
    state.Update(0.3f);
    TrackEntry* win = state.AddAnimation(0, "win", false, 0.f);
    TrackEntry* idle = state.AddAnimation(0, "idle", true, 0.f);
    EXPECT_FLOAT_EQ(win->Delay(), 1.f);    // the attack's present pass ends at 1 s
    EXPECT_FLOAT_EQ(idle->Delay(), 0.8f);  // the win's own length
    EXPECT_EQ(state.GetCurrent(0)->Next(), win);
    Take();

    // 0.3 + 0.8 = 1.1 s, which passes the hit at 0.4 and the end at 1.0. The old entry is
    // interrupted before the new one starts, and its end is reported after that start.
    state.Update(0.8f);  // attack ends at 1.0; win plays 0.1 s
    EXPECT_EQ(CurrentName(), "win");
    EXPECT_NEAR(state.GetCurrent(0)->TrackTime(), 0.1f, 1e-5f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"event attack hit", "complete attack", "interrupt attack", "start win",
                                                "end attack"}));

    // The win stood at 0.1 s, so 2.1 s less its length of 0.8 leaves 1.3 s for idle.
    state.Update(2.f);  // win ends at 0.8 (complete), idle plays 1.3 s: one pass complete
    EXPECT_EQ(CurrentName(), "idle");
    EXPECT_NEAR(state.GetCurrent(0)->TrackTime(), 1.3f, 1e-5f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"complete win", "interrupt win", "start idle", "end win",
                                                "complete idle"}));
}

TEST_F(AnimationStateTest, PositiveDelayCountsInTheTrackTimeOfTheEntryBefore) {
    state.SetAnimation(0, "attack", false);
    state.AddAnimation(0, "blink", false, 0.3f);
    state.Update(0.25f);
    EXPECT_EQ(CurrentName(), "attack");
    state.Update(0.1f);  // starts at 0.3, 0.05 s into blink
    EXPECT_EQ(CurrentName(), "blink");
    EXPECT_NEAR(state.GetCurrent(0)->TrackTime(), 0.05f, 1e-5f);
    // The attack's hit at 0.4 s was never reached; blink's event at 0 fired as it started.
    EXPECT_EQ(Take(), (std::vector<std::string>{"start attack", "interrupt attack", "start blink", "end attack",
                                                "event blink open"}));
}

// With nothing to wait behind, the entry becomes current and reports its start immediately, yet
// its time stays at 0 until the delay is used up: 0.4 + 0.5 - 0.5 = 0.4 s played.
TEST_F(AnimationStateTest, AnEntryAddedToAnEmptyTrackStartsNowAndWaitsItsDelay) {
    TrackEntry* entry = state.AddAnimation(1, "die", false, 0.5f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"start die"}));
    state.Update(0.4f);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.f);
    state.Update(0.5f);  // 0.4 s played
    EXPECT_NEAR(entry->TrackTime(), 0.4f, 1e-5f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"event die fall"}));
    EXPECT_EQ(state.GetCurrent(0), nullptr);  // other tracks untouched
}

TEST_F(AnimationStateTest, LoopCompletesEveryPassEvenInOneLargeStep) {
    state.SetAnimation(0, "blink", true);
    Take();
    state.Update(1.6f);  // passes end at 0.5, 1.0, 1.5
    // An event at time 0 belongs to the pass that begins there, so it follows the completion of
    // the pass before. The fourth pass has begun, which gives four events but three completions.
    EXPECT_EQ(Take(), (std::vector<std::string>{"event blink open", "complete blink", "event blink open",
                                                "complete blink", "event blink open", "complete blink",
                                                "event blink open"}));
    EXPECT_NEAR(state.GetCurrent(0)->AnimationTime(), 0.1f, 1e-5f);
    EXPECT_TRUE(state.GetCurrent(0)->IsStarted());
}

TEST_F(AnimationStateTest, NonLoopingEntryCompletesOnceAndHolds) {
    TrackEntry* die = state.SetAnimation(0, "die", false);
    Take();
    // Five steps make 1.25 s, well past the 0.6 s clip. The entry stays current with its animation
    // time held at the clip's end, and completion is not reported again.
    for (int i = 0; i < 5; ++i) state.Update(0.25f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"event die fall", "complete die"}));
    EXPECT_EQ(state.GetCurrent(0), die);
    EXPECT_TRUE(die->IsComplete());
    EXPECT_FLOAT_EQ(die->AnimationTime(), 0.6f);
}

TEST_F(AnimationStateTest, StoppingALoopFinishesThePassItIsIn) {
    TrackEntry* attack = state.SetAnimation(2, "attack", true);
    state.Update(1.3f);
    Take();
    // At 1.3 s the entry is 0.3 s into its second pass. Had the switch measured against the first
    // pass, the clip would end at once and the hit at 1.4 s would be lost.
    attack->SetLoop(false);
    state.Update(0.8f);  // the hit of the second pass, then its end at 2.0 (no third pass)
    EXPECT_EQ(Take(), (std::vector<std::string>{"event attack hit", "complete attack"}));
    state.Update(1.f);
    EXPECT_TRUE(Take().empty());
    EXPECT_FLOAT_EQ(attack->AnimationTime(), 1.f);
}

TEST_F(AnimationStateTest, TimeScalesOfStateAndEntryMultiply) {
    struct Row {
        float stateScale, entryScale, expectedTime;
    };
    // Expected time is 0.5 s times both scales, for example 0.5 x 2 x 0.5 = 0.5. A negative scale
    // does not run time backwards; the entry stays at 0.
    for (const Row& row : {Row{1.f, 0.5f, 0.25f}, Row{2.f, 0.5f, 0.5f}, Row{0.f, 1.f, 0.f}, Row{1.f, -1.f, 0.f}}) {
        SCOPED_TRACE(testing::Message() << row.stateScale << " x " << row.entryScale);
        AnimationState s(Knight());
        s.SetTimeScale(row.stateScale);
        s.SetAnimation(0, "idle", true)->SetTimeScale(row.entryScale);
        s.Update(0.5f);
        EXPECT_NEAR(s.GetCurrent(0)->TrackTime(), row.expectedTime, 1e-5f);
    }
}

TEST_F(AnimationStateTest, SetAnimationReplacesTheCurrentEntryAndDropsTheQueue) {
    state.SetAnimation(0, "attack", true);
    state.AddAnimation(0, "win", false, 0.f);
    Take();
    // Replacement happens inside the call, so its notifications are there without an Update.
    state.SetAnimation(0, "die", false);
    EXPECT_EQ(Take(), (std::vector<std::string>{"interrupt attack", "start die", "end attack"}));
    EXPECT_EQ(state.GetCurrent(0)->Next(), nullptr);  // the queued win never starts
    state.Update(5.f);
    EXPECT_EQ(CurrentName(), "die");
    // Clearing a track reports an end but no interrupt, because no other entry takes over.
    state.ClearTrack(0);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_EQ(Take(), (std::vector<std::string>{"event die fall", "complete die", "end die"}));
}

TEST_F(AnimationStateTest, ListenersMayChangeTracksWhileBeingNotified) {
    // This listener is added after the recording one, so "complete die" is logged before the
    // replacement it causes. The name check keeps idle, which completes on each loop, from
    // restarting itself.
    state.AddCompleteListener([this](TrackEntry& e) {
        if (e.AnimationName() == "die") state.SetAnimation(0, "idle", true);
    });
    state.SetAnimation(0, "die", false);
    Take();
    state.Update(1.f);
    EXPECT_EQ(CurrentName(), "idle");
    EXPECT_EQ(Take(), (std::vector<std::string>{"event die fall", "complete die", "interrupt die", "start idle",
                                                "end die"}));
}

TEST_F(AnimationStateTest, EventsCarryTheirValues) {
    int i = 0;
    float f = 0.f;
    std::string text;
    // The values are copied out during the callback, so the checks below do not depend on how long
    // the event object lives.
    state.AddEventListener([&](TrackEntry&, const SkeletonEvent& e) {
        i = e.Int();
        f = e.Float();
        text = e.String();
    });
    state.SetAnimation(0, "attack", false);
    state.Update(0.5f);
    EXPECT_EQ(i, 3);
    EXPECT_FLOAT_EQ(f, 1.5f);
    EXPECT_EQ(text, "slash");
}

// Tracks run from 0 to MAX_TRACKS - 1, that is 63. An unknown clip or a track outside that range
// gives a null entry and notifies nobody, while reading an unused track is simply null.
TEST_F(AnimationStateTest, BadCallsReturnNullAndLog) {
    LogCapture capture;
    EXPECT_EQ(state.SetAnimation(0, "fly", true), nullptr);
    EXPECT_TRUE(capture.Contains("animation 'fly' not found", LogLevel::Error));
    EXPECT_EQ(state.AddAnimation(-1, "idle", true, 0.f), nullptr);
    EXPECT_EQ(state.SetAnimation(AnimationState::MAX_TRACKS, "idle", true), nullptr);
    EXPECT_TRUE(capture.Contains("track 64 is outside", LogLevel::Error));
    EXPECT_EQ(state.GetCurrent(5), nullptr);
    EXPECT_TRUE(Take().empty());
}

TEST(SkeletonDataTest, EventsAreSortedAndKeptInsideTheAnimation) {
    LogCapture capture;
    // The event at 2.0 s is moved back to the clip's end at 1.0 s with a warning, and the list is
    // sorted by time although it was given late first.
    auto data = SkeletonData::Create("s", {{"a", 1.f, {{"late", 2.f}, {"early", 0.2f}}}, {"a", 5.f, {}}});
    const SkeletonAnimationDef* a = data->FindAnimation("a");
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->duration, 1.f);  // the first of two with one name
    ASSERT_EQ(a->events.size(), 2u);
    EXPECT_EQ(a->events[0].name, "early");
    EXPECT_FLOAT_EQ(a->events[1].time, 1.f);
    EXPECT_TRUE(capture.Contains("lies outside the animation", LogLevel::Warning));
    EXPECT_TRUE(capture.Contains("listed twice", LogLevel::Error));
}

}  // namespace
}  // namespace engine
