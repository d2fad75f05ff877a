#pragma once
// [SECTION] Time utilities of the utility library
// The same conversions and texts as ::TimeUtil where named alike, plus its own same-day test (UTC, with
// negative stamps counting as "same day"), date texts and day-or-hour countdown texts.

#include <cstdint>
#include <string>

#include "foundation/util/DateTime.h"

namespace Ostrel {

class TimeUtil {
public:
    static constexpr int SecondsPerDay = 86400;

    static int64_t CalculateDays(const DateTime& end, const DateTime& start);
    static int GetCurrentUnixTimeStamp();
    static DateTime UnixTimeStampToDateTimeUTC(double stamp);
    static bool IsSameWeek(double stamp1, double stamp2);
    static std::string TimeFormatInMinSec(int seconds);
    static std::string TimeFormatInHrsMinSec(int seconds);

    // True at once when either stamp is negative; otherwise the same UTC calendar day.
    static bool IsSameDay(double stamp1, double stamp2);
    // The calendar day of `date` is after that of `lastDate` (fields compared as they are).
    static bool IsLater(const DateTime& date, const DateTime& lastDate);
    // Milliseconds from 1970-01-01 00:00 to now on the local wall clock.
    static int64_t GetMillionSeconds();
    // "{month name},{day}th,{year}" and "{month name},{day}th" of the UTC date (English month names).
    static std::string TimeFormatInYearMonthDay(int stamp);
    static std::string TimeFormatInMonthDay(int stamp);
    // Up to a day: "hh:mm:ss"; above: "{d}d {h}h" with the hours of the remainder rounded (half to even),
    // a rounded 24 carried into the days ("2d 0h").
    static std::string TimeFormatDayOrInHrsMinSec(int seconds);
    // Below 90,000 s: "{h} hour(s)"; from there: "{d} day(s)" with the days rounded (half to even).
    static std::string TimeFormatDaysOrHours(int seconds);
};

}  // namespace Ostrel
