/*
 * Moves a fake steady clock by hand and checks which whole seconds the listeners of a
 * CountDownCenter hear. The fixture resets the engine and the singleton, installs the clock and
 * fetches the centre. Each countdown test then starts timers under string keys and lets
 * announcements come from a frame tick or from ForceRefresh. Ear keeps what it heard in order, so
 * one vector comparison checks the values, their number and their order.
 */
#include "foundation/ostrel/CountDownCenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "foundation/ostrel/BremSingleGenerator.h"

namespace {

using Ostrel::CountDownCenter;

struct Ear {
    std::vector<int> heard;
    void Hear(int seconds) { heard.push_back(seconds); }
    // Binds this object's address, so the Ear must stay in place while a timer can still call it.
    // Two calls give equal listeners, which is how a removal finds the one added earlier.
    CountDownCenter::Listener Listener() { return CountDownCenter::Listener::Bind(this, &Ear::Hear); }
};

class CountDownCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        // Drops the old instance before DefaultCenter runs below, so no timer of an earlier test
        // is carried over.
        Ostrel::BremSingleGenerator<CountDownCenter>::ResetInstance();
        engine::Engine::SetFixedStep(true);
        steady = std::make_shared<engine::FakeSteadyClock>();
        engine::Clock::SetSteady(steady);
        center = CountDownCenter::DefaultCenter();
    }
    void TearDown() override {
        engine::Engine::Reset();
        Ostrel::BremSingleGenerator<CountDownCenter>::ResetInstance();
        engine::Clock::SetSteady(nullptr);
    }
    // Advances the stopwatch, then runs one frame (the centre checks in Update).
    void After(double seconds) {
        steady->AdvanceSeconds(seconds);
        engine::Engine::Tick(0.f);
    }

    std::shared_ptr<engine::FakeSteadyClock> steady;
    CountDownCenter* center = nullptr;
};

TEST_F(CountDownCenterTest, CountsDownOncePerWholeSecondAndEnds) {
    Ear ear;
    center->StartCountDown(3, "HeroBoxTime", ear.Listener());
    After(0.0);
    EXPECT_EQ(ear.heard, (std::vector<int>{3}));
    // The time left is rounded up: 0.9 s gone leaves 2.1, still heard as 3, and at 1.0 s the value
    // becomes 2.
    After(0.5);
    After(0.4);
    EXPECT_EQ(ear.heard, (std::vector<int>{3}));  // still 3 whole seconds left
    After(0.1);
    After(1.0);
    After(1.0);
    EXPECT_EQ(ear.heard, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_FALSE(center->HasCountDown("HeroBoxTime"));
    EXPECT_FALSE(center->AddCountDownAction("HeroBoxTime", ear.Listener()));
    After(5.0);
    EXPECT_EQ(ear.heard.size(), 4u);
}

TEST_F(CountDownCenterTest, SkippedSecondsGiveOneAnnouncement) {
    Ear ear;
    center->StartCountDown(10, "k", ear.Listener());
    After(0.0);
    // 10 - 6.5 leaves 3.5, announced as 4; the values 9 to 5 are skipped. The next step overshoots
    // the end and gives a single 0.
    After(6.5);  // a slow frame or a return to the foreground
    After(10.0);
    EXPECT_EQ(ear.heard, (std::vector<int>{10, 4, 0}));

    Ear late;
    center->StartCountDown(0, "zero", late.Listener());
    // A negative length is treated like zero: one final 0 at the next frame.
    center->StartCountDown(-5, "negative", late.Listener());
    After(0.0);
    EXPECT_EQ(late.heard, (std::vector<int>{0, 0}));
}

TEST_F(CountDownCenterTest, ReplacingStoppingAndForcing) {
    Ear old, fresh, stopped;
    center->StartCountDown(5, "k", old.Listener());
    After(0.0);
    center->StartCountDown(2, "k", fresh.Listener());  // replaces the timer and its listeners
    center->StartCountDown(9, "s", stopped.Listener());
    center->ForceRefresh("k");
    EXPECT_EQ(fresh.heard, (std::vector<int>{2}));  // at once
    center->ForceRefresh("k");
    EXPECT_EQ(fresh.heard, (std::vector<int>{2, 2}));  // even unchanged
    center->ForceRefresh("");
    center->ForceRefresh("missing");
    center->StopCountDown("s");
    After(3.0);
    EXPECT_EQ(old.heard, (std::vector<int>{5}));
    EXPECT_EQ(fresh.heard, (std::vector<int>{2, 2, 0}));
    EXPECT_TRUE(stopped.heard.empty());  // no final 0

    Ear removed, kept;
    center->StartCountDown(4, "two", removed.Listener());
    EXPECT_TRUE(center->AddCountDownAction("two", kept.Listener()));
    center->RemoveCountDownAction("two", removed.Listener());  // a fresh, equal listener
    After(0.0);
    EXPECT_TRUE(removed.heard.empty());
    EXPECT_EQ(kept.heard, (std::vector<int>{4}));
}

struct Stopper {
    CountDownCenter* center;
    std::string victim;
    std::vector<int> heard;
    void Hear(int s) {
        heard.push_back(s);
        center->StopCountDown(victim);
    }
};

TEST_F(CountDownCenterTest, AListenerStoppingAnotherKeyDuringTheCheck) {
    Stopper a{center, "b"};
    Ear b;
    center->StartCountDown(5, "a", CountDownCenter::Listener::Bind(&a, &Stopper::Hear));  // "a" is checked first
    center->StartCountDown(5, "b", b.Listener());
    // Both timers have a 5 due in this one check, so the stop must take effect before the pass
    // reaches "b".
    After(0.0);
    EXPECT_EQ(a.heard, (std::vector<int>{5}));
    EXPECT_TRUE(b.heard.empty());
    EXPECT_FALSE(center->HasCountDown("b"));
}

struct Restarter {
    CountDownCenter* center;
    Ear* next;
    void Hear(int s) {
        // Restarts the same key from inside its last callback, while the ended timer is still
        // being handled.
        if (s == 0) center->StartCountDown(7, "k", next->Listener());
    }
};

TEST_F(CountDownCenterTest, RestartingFromTheFinalAnnouncementKeepsTheNewTimer) {
    Ear next;
    Restarter r{center, &next};
    center->StartCountDown(1, "k", CountDownCenter::Listener::Bind(&r, &Restarter::Hear));
    After(1.0);
    // Clearing away the ended timer must not take the new one, which now has the same key.
    ASSERT_TRUE(center->HasCountDown("k"));
    After(0.0);
    EXPECT_EQ(next.heard, (std::vector<int>{7}));
}

TEST_F(CountDownCenterTest, DailyCountdownToUtcMidnight) {
    const int midnight = static_cast<int>(engine::Clock::DaysFromCivil(2026, 3, 1) * 86400);
    struct Row {
        const char* name;
        int timestamp;
        int expected;
    };
    // The expected value is 86400 minus the seconds into the UTC day, so midnight itself gives a
    // full day, not 0. For -1 the remainder must be taken as 86399; the plain % result of -1 would
    // give 86401.
    const std::vector<Row> rows = {
        {"one second before midnight", midnight - 1, 1},
        {"exactly at midnight", midnight, 86400},
        {"noon", midnight + 43200, 43200},
        {"before 1970", -1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Ear ear;
        center->JoinOnDayCountDown(ear.Listener(), row.timestamp);
        center->ForceRefresh(CountDownCenter::onDayCountDownKey);
        EXPECT_EQ(ear.heard, (std::vector<int>{row.expected}));
        // Joining a running timer does not restart it, so each row must end its own; the Ear is
        // also about to go out of scope.
        center->StopCountDown(CountDownCenter::onDayCountDownKey);
    }

    Ear first, second;
    center->JoinOnDayCountDown(first.Listener(), midnight - 100);
    steady->AdvanceSeconds(30);
    // 100 - 30 = 70 for both: the second timestamp would have given 5000 but is ignored while the
    // timer runs.
    center->JoinOnDayCountDown(second.Listener(), midnight - 5000);  // joins; no restart
    After(0.0);
    EXPECT_EQ(first.heard, (std::vector<int>{70}));
    EXPECT_EQ(second.heard, (std::vector<int>{70}));
    center->ExitOnDayCountDown(first.Listener());
    After(1.0);
    EXPECT_EQ(first.heard.size(), 1u);
    EXPECT_EQ(second.heard.back(), 69);
    EXPECT_TRUE(center->HasCountDown(CountDownCenter::onDayCountDownKey));
}

TEST_F(CountDownCenterTest, TheCentreSurvivesSceneLoads) {
    engine::Engine::LoadScene("Elsewhere");
    engine::Engine::Tick(0.f);
    EXPECT_EQ(CountDownCenter::DefaultCenter(), center);
    EXPECT_TRUE(center->GetSceneObject()->DontDestroyOnLoad());
}

}  // namespace
