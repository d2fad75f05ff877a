#pragma once
// [SECTION] Time utilities
// Conversions between the device clock, the server clock and Unix timestamps, same-day and same-week
// tests, and countdown texts. "Local" is engine::Clock::Zone() with the offset in force at each instant
// (daylight saving included); the device clock is engine::Clock::Wall(). Timestamps read from the clock
// as int cut the fraction off; timestamps taken as double may carry one.

#include <cstdint>
#include <string>

#include "foundation/util/DateTime.h"
#include "foundation/util/ServerTimestampSource.h"

class TimeUtil {
public:
    // The server clock's Unix time; -1 before the first sync or with no server-time service
    // installed (IServerTimestampSource).
    static int GetServerTimestamp();

    static int GetCurrentUnixTimeStamp();             // device clock, fraction cut off
    static double GetCurrentUnixTimeStampMil();       // milliseconds since the epoch
    static std::string GetCurrentUnixTimeStampStr();  // seconds rounded to nearest (halves to even)

    static DateTime UnixTimeStampToDateTime(double stamp);     // local
    static DateTime UnixTimeStampToDateTimeUTC(double stamp);  // UTC
    // Unix time of the date (Utc as is; Local and Unspecified through the local zone), fraction cut off.
    static int ConverToUnixTimestamp(const DateTime& date);

    // Calendar days from start's date to end's date (times of day ignored).
    static int64_t CalculateDays(const DateTime& end, const DateTime& start);

    // Week of the year of the local date: weeks begin on Sunday, week 1 holds 1 January.
    static int GetCurrentWeekOfYear();
    static int GetCurrentWeekOfYear(int64_t stamp);

    // Weeks run Sunday 08:00 UTC to the next Sunday 08:00 UTC, whatever the zone.
    static bool IsSameWeek(double stamp1, double stamp2);
    static bool IsSameDay(double stamp1, double stamp2);     // same local calendar day
    static bool IsSameDayUTC(double stamp1, double stamp2);  // same UTC calendar day
    static bool IsLater(double stamp1, double stamp2);       // local day of stamp1 after that of stamp2

    static std::string TimeFormatInMinSec(int seconds);     // "mm:ss", minutes floored and not wrapped
    static std::string TimeFormatInHrsMinSec(int seconds);  // "hh:mm:ss", hours not wrapped at 24
    static std::string TimeFormatInHrsMin(int seconds);     // "hh:mm"

    // Seconds from now to the next local midnight (23 or 25 hours' worth on a daylight-saving day).
    static int SecondsToTomorrow();

    // [SECTION] Shared by the utility copies
    static std::string Pad2(int64_t value);  // at least two digits, sign before them ("-01")
    static double RoundHalfEven(double value);
    static int64_t FloorSeconds(double stamp);
    static int ClampToInt(int64_t value);
};
