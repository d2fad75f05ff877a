/*
 * Pins down the date, countdown and clock functions of TimeUtil, Ostrel::TimeUtil and Utils with a
 * settable wall clock and a chosen time zone. The fixture installs both in engine::Clock, where
 * the functions read them, so results do not depend on the machine. Inputs are mostly Unix seconds
 * built from UTC dates, and the expected values sit on edges: daylight-saving changes, midnight,
 * week borders, rounding halves and the ends of the int range. Several cases exist to show where
 * the two libraries or two similar functions differ.
 */
#include "foundation/util/TimeUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "foundation/ostrel/TimeUtil.h"
#include "foundation/util/Utils.h"

namespace {

// POSIX rules write the offset with the opposite sign, so CET-1 means UTC+1. Summer time runs from
// the last Sunday of March, at the default 02:00, to the last Sunday of October at 03:00 local
// time.
constexpr const char* BERLIN = "CET-1CEST,M3.5.0,M10.5.0/3";

// Unix seconds of a UTC date and time, whatever zone is set. For example, 2 January 1970 01:00 is
// 1 * 86400 + 3600 = 90000.
int64_t Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return engine::Clock::DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
}

class TimeUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture and engine::Clock share this object, so SetNow changes the time that the
        // tested code reads.
        wall = std::make_shared<engine::FakeWallClock>();
        engine::Clock::SetWall(wall);
        UseZone(BERLIN);
    }
    void TearDown() override {
        // Clock and zone are process-wide, so the fakes must not outlast the test.
        engine::Clock::SetWall(nullptr);
        engine::Clock::SetZone(nullptr);
    }
    void UseZone(const char* rule) {
        auto zone = std::make_shared<engine::PosixTimeZone>(rule);
        // A failed ASSERT leaves only this helper: the earlier zone would stay set and a calling
        // test body would go on.
        ASSERT_TRUE(zone->Valid());
        engine::Clock::SetZone(zone);
    }
    void SetNow(int64_t unixSeconds, int ms = 0) { wall->SetUnixMilliseconds(unixSeconds * 1000 + ms); }

    std::shared_ptr<engine::FakeWallClock> wall;
};

TEST_F(TimeUtilTest, SecondsToTomorrowFollowsTheLengthOfTheLocalDay) {
    struct Row {
        const char* name;
        int64_t now;
        int expected;
    };
    // The stamps are UTC, one or two hours behind local time, so local midnight falls on the
    // evening before. The expected values are the real seconds left: 23 * 3600 = 82800 on the
    // short day and 25 * 3600 = 90000 on the long one. At 03:00 after the jump, 21 hours remain,
    // or 75600.
    const std::vector<Row> rows = {
        {"ordinary winter midnight", Utc(2026, 1, 14, 23), 86400},  // 00:00 CET on the 15th
        {"winter noon", Utc(2026, 1, 15, 11), 43200},
        {"spring-forward day is 23 h", Utc(2026, 3, 28, 23), 82800},   // 00:00 CET, 29 March
        {"fall-back day is 25 h", Utc(2026, 10, 24, 22), 90000},       // 00:00 CEST, 25 October
        {"after the jump", Utc(2026, 3, 29, 1), 75600},                // 03:00 CEST
        {"29 February", Utc(2028, 2, 29, 22, 59, 59), 1},              // 23:59:59 CET
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetNow(row.now);
        EXPECT_EQ(TimeUtil::SecondsToTomorrow(), row.expected);
    }
    SetNow(Utc(2026, 1, 15, 11), 999);  // fraction cut off
    // The milliseconds take part in the subtraction: 43200 - 0.999 = 43199.001, which is cut to
    // 43199. Dropping them from the clock reading first would give 43200.
    EXPECT_EQ(TimeUtil::SecondsToTomorrow(), 43199);
}

TEST_F(TimeUtilTest, LocalDaysUseTheOffsetInForceAtEachStamp) {
    // 23:30 and 00:30 local in summer (CEST, UTC+2) straddle local midnight but not UTC midnight.
    const double before = static_cast<double>(Utc(2026, 7, 1, 21, 30));
    const double after = static_cast<double>(Utc(2026, 7, 1, 22, 30));
    EXPECT_FALSE(TimeUtil::IsSameDay(before, after));
    EXPECT_TRUE(TimeUtil::IsSameDayUTC(before, after));
    EXPECT_TRUE(TimeUtil::IsLater(after, before));
    EXPECT_FALSE(TimeUtil::IsLater(before, after));
    // Guards the change of year: 1 January has a smaller day and month than 31 December but is
    // still later.
    EXPECT_TRUE(TimeUtil::IsLater(static_cast<double>(Utc(2027, 1, 1, 12)), static_cast<double>(Utc(2026, 12, 31, 12))));

    // The date text of 00:30 CEST is the new day (the winter offset of the epoch would give the old one).
    EXPECT_EQ(Utils::Unix2Time(after), "2026-07-02");
    // 22:30 UTC on 30 June is 00:30 on 1 July local time, so the offset has to carry into the
    // month as well.
    EXPECT_EQ(Utils::Unix2Time(static_cast<double>(Utc(2026, 6, 30, 22, 30))), "2026-07-01");
    EXPECT_EQ(Utils::Unix2Time(static_cast<double>(Utc(2028, 2, 29, 12))), "2028-02-29");

    // A quarter of a second is exact in binary, so it must arrive as exactly 250 ms.
    const DateTime local = TimeUtil::UnixTimeStampToDateTime(after + 0.25);
    EXPECT_EQ((std::vector<int>{local.year, local.month, local.day, local.hour, local.minute, local.millisecond}),
              (std::vector<int>{2026, 7, 2, 0, 30, 250}));
    // Converting back undoes the local offset and drops the 250 ms. The UTC value below goes
    // through the same function, so the kind stored in the DateTime has to decide whether an
    // offset is removed.
    EXPECT_EQ(TimeUtil::ConverToUnixTimestamp(local), static_cast<int>(after));
    const DateTime utc = TimeUtil::UnixTimeStampToDateTimeUTC(after);
    EXPECT_EQ(utc.hour, 22);
    EXPECT_EQ(TimeUtil::ConverToUnixTimestamp(utc), static_cast<int>(after));

    // A local time inside the skipped hour is read with the offset before the jump.
    DateTime skipped{2026, 3, 29, 2, 30, 0, 0, DateTimeKind::Local};
    // 02:30 minus the winter offset of one hour is 01:30 UTC, which clocks show as 03:30 CEST.
    EXPECT_EQ(TimeUtil::ConverToUnixTimestamp(skipped), static_cast<int>(Utc(2026, 3, 29, 1, 30)));
}

TEST_F(TimeUtilTest, WeeksRunFromSunday0800Utc) {
    const double sunday0759 = static_cast<double>(Utc(2026, 1, 4, 7, 59, 59));
    const double sunday0800 = static_cast<double>(Utc(2026, 1, 4, 8));
    const double nextSunday0759 = static_cast<double>(Utc(2026, 1, 11, 7, 59));
    // The stamps are one second apart, on either side of the border; 08:00:00 itself belongs to
    // the new week.
    EXPECT_FALSE(TimeUtil::IsSameWeek(sunday0759, sunday0800));
    EXPECT_TRUE(TimeUtil::IsSameWeek(sunday0800, nextSunday0759));
    // Adding 60 seconds to 07:59 lands exactly on 08:00, the first moment of the following week.
    EXPECT_FALSE(TimeUtil::IsSameWeek(sunday0800, nextSunday0759 + 60));
    UseZone("JST-9");  // the zone plays no part
    EXPECT_TRUE(Ostrel::TimeUtil::IsSameWeek(sunday0800, nextSunday0759));

    // Week 1 starts on 1 January whatever its weekday, and each Sunday opens a new one. In 2026
    // week 1 is therefore only Thursday to Saturday. 31 December is 361 days after the first
    // Sunday, which is 51 full weeks, so its number is 2 + 51 = 53.
    EXPECT_EQ(TimeUtil::GetCurrentWeekOfYear(Utc(2026, 1, 1, 12)), 1);   // Thursday
    EXPECT_EQ(TimeUtil::GetCurrentWeekOfYear(Utc(2026, 1, 4, 12)), 2);   // the first Sunday opens week 2
    EXPECT_EQ(TimeUtil::GetCurrentWeekOfYear(Utc(2026, 12, 31, 12)), 53);
}

TEST_F(TimeUtilTest, CalendarDayDifferences) {
    struct Row {
        DateTime end, start;
        int64_t expected;
    };
    // Calendar dates are subtracted, not elapsed time: from 31 December 15:00 to 2 January 00:00
    // is only 33 hours but counts as 2 days. The result is signed, so an end before the start
    // gives a negative number.
    const std::vector<Row> rows = {
        {{2026, 1, 10}, {2026, 1, 1, 23}, 9},
        {{2027, 1, 2}, {2026, 12, 31, 15}, 2},  // the start's time of day does not count
        {{2025, 3, 1}, {2024, 2, 29}, 366},     // from 29 February into a common year
        {{2025, 2, 28}, {2024, 2, 29}, 365},
        {{2026, 1, 1}, {2026, 1, 2}, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.end.year) + "-" + std::to_string(row.end.month) + "-" +
                     std::to_string(row.end.day));
        EXPECT_EQ(TimeUtil::CalculateDays(row.end, row.start), row.expected);
        EXPECT_EQ(Ostrel::TimeUtil::CalculateDays(row.end, row.start), row.expected);
    }
}

TEST_F(TimeUtilTest, CountdownTexts) {
    struct Row {
        int seconds;
        const char* minSec;
        const char* hrsMinSec;
        const char* hrsMin;
    };
    // The largest unit never wraps: 3661 s is 61 minutes in the first text, and 90000 s is 25
    // hours in the others. For negative input the first text rounds minutes down and keeps seconds
    // positive, so -30 becomes -1 min + 30 s. The others divide toward zero and each part keeps
    // its sign. The lowest int is written as a subtraction because 2147483648 does not fit an int.
    const std::vector<Row> rows = {
        {65, "01:05", "00:01:05", "00:01"},
        {3661, "61:01", "01:01:01", "01:01"},
        {3600, "60:00", "01:00:00", "01:00"},
        {90000, "1500:00", "25:00:00", "25:00"},
        {0, "00:00", "00:00:00", "00:00"},
        {-30, "-01:30", "00:00:-30", "00:00"},
        {2147483647, "35791394:07", "596523:14:07", "596523:14"},
        {-2147483647 - 1, "-35791395:52", "-596523:-14:-08", "-596523:-14"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(TimeUtil::TimeFormatInMinSec(row.seconds), row.minSec);
        EXPECT_EQ(TimeUtil::TimeFormatInHrsMinSec(row.seconds), row.hrsMinSec);
        EXPECT_EQ(TimeUtil::TimeFormatInHrsMin(row.seconds), row.hrsMin);
    }
}

TEST_F(TimeUtilTest, DayAndHourTextsCarryRoundedHours) {
    struct Row {
        int seconds;
        const char* dayOrHms;
        const char* daysOrHours;
    };
    // In the first text exactly 86400 s still counts as hours; the day form begins above that,
    // with the leftover hours rounded half to even. The second text cuts to whole hours first, so
    // 7199 s is 1 hour, shows hours up to 24, and beyond that divides by 24 and rounds. The plural
    // is used only above 1, hence 0 hour.
    const std::vector<Row> rows = {
        {0, "00:00:00", "0 hour"},
        {3600, "01:00:00", "1 hour"},
        {7199, "01:59:59", "1 hour"},
        {7200, "02:00:00", "2 hours"},
        {86400, "24:00:00", "24 hours"},
        {88200, "1d 0h", "24 hours"},  // half an hour rounds to the even 0
        {91800, "1d 2h", "1 day"},     // one and a half rounds to the even 2
        {90000, "1d 1h", "1 day"},
        {172799, "2d 0h", "2 days"},   // 23.9997 h carried into the days
        {180000, "2d 2h", "2 days"},
        {216000, "2d 12h", "2 days"},  // 60 h / 24 = 2.5 -> 2
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(Ostrel::TimeUtil::TimeFormatDayOrInHrsMinSec(row.seconds), row.dayOrHms);
        EXPECT_EQ(Ostrel::TimeUtil::TimeFormatDaysOrHours(row.seconds), row.daysOrHours);
    }
}

TEST_F(TimeUtilTest, ClockReadingsCutOrRound) {
    SetNow(1000, 500);
    EXPECT_EQ(TimeUtil::GetCurrentUnixTimeStamp(), 1000);
    // The integer stamp cuts the fraction but the text rounds it, so the two can differ by one: at
    // 1001.5 s they give 1001 and 1002.
    EXPECT_EQ(TimeUtil::GetCurrentUnixTimeStampStr(), "1000");  // half to even
    EXPECT_EQ(Utils::GetTimeStamp(), "1000");
    SetNow(1001, 500);
    EXPECT_EQ(TimeUtil::GetCurrentUnixTimeStamp(), 1001);
    EXPECT_EQ(TimeUtil::GetCurrentUnixTimeStampStr(), "1002");
    EXPECT_DOUBLE_EQ(TimeUtil::GetCurrentUnixTimeStampMil(), 1001500.0);
    EXPECT_DOUBLE_EQ(Utils::GetTimeStampMillisecond(), 1001500.0);

    SetNow(Utc(2026, 7, 1));
    // The UTC offset of 7200 s is included, so this value is not a Unix time and must not be
    // compared with the stamps above.
    EXPECT_EQ(Ostrel::TimeUtil::GetMillionSeconds(), (Utc(2026, 7, 1) + 7200) * 1000);  // local wall clock (CEST)

    // With no server clock installed the answer is -1, which callers have to tell apart from a
    // real stamp.
    EXPECT_EQ(TimeUtil::GetServerTimestamp(), -1);
    struct FixedServerClock : IServerTimestampSource {
        int GetServerTimestamp() override { return 1234; }
    };
    engine::Services::Install<IServerTimestampSource>(std::make_unique<FixedServerClock>());
    EXPECT_EQ(TimeUtil::GetServerTimestamp(), 1234);
    // The fixture does not clear Services, so the fake source is removed here; the last check
    // shows the return to -1.
    engine::Services::Uninstall<IServerTimestampSource>();
    EXPECT_EQ(TimeUtil::GetServerTimestamp(), -1);
}

TEST_F(TimeUtilTest, UtilityLibraryDifferences) {
    // A negative stamp on either side yields true, although -1 and the 2026 date lie decades
    // apart.
    EXPECT_TRUE(Ostrel::TimeUtil::IsSameDay(-1, static_cast<double>(Utc(2026, 5, 5))));
    EXPECT_TRUE(Ostrel::TimeUtil::IsSameDay(static_cast<double>(Utc(2026, 5, 5)), -3));
    // Same UTC day, different local days: the utility library compares UTC.
    EXPECT_TRUE(Ostrel::TimeUtil::IsSameDay(static_cast<double>(Utc(2026, 7, 1, 21, 30)),
                                            static_cast<double>(Utc(2026, 7, 1, 22, 30))));
    EXPECT_TRUE(Ostrel::TimeUtil::IsLater(DateTime{2026, 3, 2}, DateTime{2026, 3, 1, 23}));
    EXPECT_FALSE(Ostrel::TimeUtil::IsLater(DateTime{2026, 3, 1, 1}, DateTime{2026, 3, 1, 23}));
    // 23:00 UTC is already 1 March in the Berlin zone, so the text is made from the UTC date.
    EXPECT_EQ(Ostrel::TimeUtil::TimeFormatInYearMonthDay(static_cast<int>(Utc(2028, 2, 29, 23))), "February,29th,2028");
    EXPECT_EQ(Ostrel::TimeUtil::TimeFormatInMonthDay(0), "January,1th");
}

}  // namespace
