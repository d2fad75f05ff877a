#pragma once
// [SECTION] Calendar date and time
// A calendar date and time of day with a kind telling whether it is UTC, local or unspecified (read as
// local where a zone matters). Fields are proleptic Gregorian; no zone is applied by the type itself.

#include <cstdint>

namespace engine {
struct CivilTime;
}

enum class DateTimeKind { Unspecified, Utc, Local };

struct DateTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    int DayOfYear() const;  // 1-based
    int DayOfWeek() const;  // 0 = Sunday
    DateTime Date() const;  // the same day at midnight
    // Milliseconds from 1970-01-01 00:00 to these fields, as if both were on one clock (no zone).
    int64_t CivilMilliseconds() const;
    static DateTime FromCivilMilliseconds(int64_t ms, DateTimeKind kind);
    // The fields of a civil time from the engine's clock, with the given milliseconds and kind.
    static DateTime FromCivil(const engine::CivilTime& civil, int millisecond, DateTimeKind kind);
    // The weekday (0 = Sunday) of a day counted from 1970-01-01.
    static int WeekdayOfDays(int64_t daysSinceEpoch);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    bool operator==(const DateTime& o) const {
        return year == o.year && month == o.month && day == o.day && hour == o.hour && minute == o.minute &&
               second == o.second && millisecond == o.millisecond && kind == o.kind;
    }
};
