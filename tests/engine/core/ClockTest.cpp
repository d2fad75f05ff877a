/*
 * Checks the calendar arithmetic of Clock and the daylight saving rules of PosixTimeZone in both
 * directions, from UTC to an offset and from local time to Unix time.
 */
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ClockTest, CivilConversionRoundTripsAcrossLeapDays) {
    // Days count from 1970-01-01 and may be negative; weekdays count from Sunday as 0, so that
    // Thursday is 4.
    struct Row { int y, m, d; int64_t days; int weekday; };
    const Row rows[] = {
        {1970, 1, 1, 0, 4},
        {2024, 2, 29, 19782, 4},
        {2000, 3, 1, 11017, 3},
        {1969, 12, 31, -1, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.days);
        EXPECT_EQ(Clock::DaysFromCivil(r.y, r.m, r.d), r.days);
        // 3661 s is 01:01:01. For day -1 the sum is -82739, so the conversion must round down to
        // the earlier day, not towards zero.
        CivilTime t = Clock::ToUtc(r.days * 86400 + 3661);
        EXPECT_EQ(t.year, r.y);
        EXPECT_EQ(t.month, r.m);
        EXPECT_EQ(t.day, r.d);
        EXPECT_EQ(t.hour, 1);
        EXPECT_EQ(t.minute, 1);
        EXPECT_EQ(t.second, 1);
        EXPECT_EQ(t.weekday, r.weekday);
    }
}

TEST(ClockTest, PosixZoneFollowsDaylightSaving) {
    // POSIX offsets are positive west of Greenwich, so CET-1 means UTC+1.
    PosixTimeZone berlin("CET-1CEST,M3.5.0,M10.5.0/3");
    ASSERT_TRUE(berlin.Valid());
    // 2026-03-29 01:00 UTC is the spring jump; 2026-10-25 01:00 UTC the autumn one.
    const int64_t spring = Clock::DaysFromCivil(2026, 3, 29) * 86400 + 3600;
    const int64_t autumn = Clock::DaysFromCivil(2026, 10, 25) * 86400 + 3600;
    EXPECT_EQ(berlin.OffsetSecondsAt(spring - 1), 3600);
    EXPECT_EQ(berlin.OffsetSecondsAt(spring), 7200);
    EXPECT_EQ(berlin.OffsetSecondsAt(autumn - 1), 7200);
    EXPECT_EQ(berlin.OffsetSecondsAt(autumn), 3600);

    // Southern summer time spans the new year: its start month, October, comes after its end
    // month, April.
    PosixTimeZone sydney("AEST-10AEDT,M10.1.0,M4.1.0/3");
    ASSERT_TRUE(sydney.Valid());
    EXPECT_EQ(sydney.OffsetSecondsAt(Clock::DaysFromCivil(2026, 1, 15) * 86400), 11 * 3600);
    EXPECT_EQ(sydney.OffsetSecondsAt(Clock::DaysFromCivil(2026, 7, 15) * 86400), 10 * 3600);

    EXPECT_FALSE(PosixTimeZone("garbage").Valid());
}

TEST(ClockTest, LocalToUnixHandlesSkippedAndRepeatedHours) {
    PosixTimeZone ny("EST5EDT,M3.2.0,M11.1.0");
    // 2026-03-08 02:30 local does not exist: read with the offset before the jump (EST).
    const int64_t skipped = ny.LocalToUnix(2026, 3, 8, 2, 30, 0);
    // 02:30 plus the five hours of EST gives 07:30 UTC.
    EXPECT_EQ(skipped, Clock::DaysFromCivil(2026, 3, 8) * 86400 + 2 * 3600 + 1800 + 5 * 3600);
    // 2026-11-01 01:30 local happens twice: the first (EDT) is taken.
    const int64_t repeated = ny.LocalToUnix(2026, 11, 1, 1, 30, 0);
    // 01:30 plus the four hours of EDT gives 05:30 UTC; EST would give 06:30.
    EXPECT_EQ(repeated, Clock::DaysFromCivil(2026, 11, 1) * 86400 + 3600 + 1800 + 4 * 3600);
}

}  // namespace
}  // namespace engine
