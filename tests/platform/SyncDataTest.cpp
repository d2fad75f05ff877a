/*
 * Exercises one server clock shared by the whole process: a timestamp arrives as text through
 * OnTimestampSynced, and later reads add the stopwatch time that has passed since. The tests move
 * frames and time by hand and watch the requests to the host through the recorded SyncTime calls.
 * Until a usable timestamp has arrived, GetServerTimestamp answers -1 and ServerTime falls back to
 * the device's time.
 */
#include "platform/time/SyncData.h"

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "engine/core/Log.h"

namespace {

constexpr int64_t JAN_2026 = 1767225600;  // the fake wall clock's start, 2026-01-01T00:00:00Z

class SyncDataTest : public PlatformTest {};

TEST_F(SyncDataTest, UnsyncedAnswersMinusOneAndAsksTheHostEachTime) {
    SyncData* sync = SyncData::Instance();
    Frames(1);  // Start asks once
    EXPECT_EQ(platform->CallsOf("SyncTime").size(), 1u);
    EXPECT_EQ(sync->GetServerTimestamp(), -1);
    EXPECT_EQ(sync->GetServerTimestamp(), -1);
    // One request from Start plus one for each of the two unsynced reads gives 3.
    EXPECT_EQ(platform->CallsOf("SyncTime").size(), 3u);
}

TEST_F(SyncDataTest, TheStopwatchAdvancesTheSyncedTimeRoundingHalvesToEven) {
    SyncData* sync = SyncData::Instance();
    sync->OnTimestampSynced("1000");
    struct Row {
        double pass;
        int expected;
    };
    // The passes add up over the rows to 0.0, 0.4, 0.5, 1.5, 2.1 and 600.1 seconds. The fractions
    // must survive between reads: rounding at each read would lose the two ties.
    const Row rows[] = {{0.0, 1000}, {0.4, 1000}, {0.1, 1000} /* 1000.5 -> even */, {1.0, 1002} /* 1001.5 */,
                        {0.6, 1002}, {598.0, 1600}};
    for (const Row& row : rows) {
        Pass(row.pass);
        SCOPED_TRACE(testing::Message() << "after " << row.pass);
        EXPECT_EQ(sync->GetServerTimestamp(), row.expected);
    }
    // A synced clock answers from the stopwatch, so none of the reads asked the host.
    EXPECT_TRUE(platform->CallsOf("SyncTime").empty());
}

TEST_F(SyncDataTest, AnAnswerOfZeroLeavesItUnsynced) {
    SyncData* sync = SyncData::Instance();
    // Zero is a whole number and is accepted as text, but it is also the stored value that means
    // unsynced.
    sync->OnTimestampSynced("0");
    EXPECT_EQ(sync->GetServerTimestamp(), -1);
    EXPECT_EQ(SyncData::SyncedTimestamp(), 0);
}

TEST_F(SyncDataTest, TextsThatAreNoWholeNumberKeepTheClock) {
    SyncData* sync = SyncData::Instance();
    sync->OnTimestampSynced("5000");
    // The twenty nines are all digits but exceed the signed 64-bit range, whose top has 19 digits.
    const char* const bad[] = {"", " 6000", "6000 ", "+6000", "6e3", "6000.5", "0x10", "abc",
                               "99999999999999999999", "-", "6\n000"};
    for (const char* text : bad) {
        SCOPED_TRACE(testing::Message() << "\"" << text << "\"");
        // A fresh capture for each text, so that an earlier row's warning cannot satisfy the
        // check.
        engine::LogCapture log;
        sync->OnTimestampSynced(text);
        EXPECT_TRUE(log.Contains("not a whole number", engine::LogLevel::Warning));
        EXPECT_EQ(sync->GetServerTimestamp(), 5000);
    }
    // A later good answer re-bases the clock.
    Pass(10);
    sync->OnTimestampSynced("7000");
    EXPECT_EQ(sync->GetServerTimestamp(), 7000);
}

TEST_F(SyncDataTest, ServerTimeUsesTheZoneOffsetAtThatInstant) {
    // Central European time: +1 in winter, +2 in summer.
    engine::Clock::SetZone(std::make_shared<engine::PosixTimeZone>("CET-1CEST,M3.5.0,M10.5.0/3"));
    SyncData* sync = SyncData::Instance();

    // Unsynced: the device's local time (no request).
    const engine::CivilTime device = sync->ServerTime();
    EXPECT_EQ(device.hour, 1);
    EXPECT_EQ(device.day, 1);
    EXPECT_TRUE(platform->CallsOf("SyncTime").empty());

    // 2026-07-01T12:00:00Z is 14:00 in Berlin, not 13:00.
    sync->OnTimestampSynced("1782907200");
    const engine::CivilTime summer = sync->ServerTime();
    EXPECT_EQ(summer.year, 2026);
    EXPECT_EQ(summer.month, 7);
    EXPECT_EQ(summer.day, 1);
    EXPECT_EQ(summer.hour, 14);
    // The raw seconds carry no zone offset; it goes into the civil time alone.
    EXPECT_EQ(SyncData::ServerTimeUnixSeconds(), 1782907200);

    // Midnight UTC in winter reads as 1. An offset kept from the summer call would give 2.
    sync->OnTimestampSynced(std::to_string(JAN_2026));
    EXPECT_EQ(sync->ServerTime().hour, 1);
}

TEST_F(SyncDataTest, TheClockIsSharedByInstancesAndClearedByTheReset) {
    SyncData::Instance()->OnTimestampSynced("3000");
    engine::SceneObject::Destroy(SyncData::Instance()->GetSceneObject());
    Frames(1);
    EXPECT_EQ(SyncData::Instance()->GetServerTimestamp(), 3000);
    engine::ProcessState::ResetAll();
    // The platform is installed again before the next read, because an unsynced read asks the
    // host.
    platform = FakePlatformAPI::Install();
    EXPECT_EQ(SyncData::Instance()->GetServerTimestamp(), -1);
}

}  // namespace
