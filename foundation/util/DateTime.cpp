/*
 * Converts between calendar fields and counts of days or milliseconds from 1970-01-01, with
 * engine::Clock doing the day arithmetic. CivilMilliseconds and FromCivilMilliseconds undo each
 * other for fields in their normal ranges. The kind is a label carried along and changes no
 * number.
 */
#include "foundation/util/DateTime.h"

#include "engine/core/Clock.h"

namespace {
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
}  // namespace

bool DateTime::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DateTime::DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12) return 0;
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

int DateTime::DayOfYear() const {
    return static_cast<int>(engine::Clock::DaysFromCivil(year, month, day) - engine::Clock::DaysFromCivil(year, 1, 1)) +
           1;
}

int DateTime::WeekdayOfDays(int64_t daysSinceEpoch) {
    // The first remainder lies in -6..6, so 7 is added to keep days before 1970 from giving a
    // negative weekday: day -1 gives (-1 + 7 + 4) % 7 = 3, a Wednesday.
    return static_cast<int>(((daysSinceEpoch % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
}

int DateTime::DayOfWeek() const {
    return WeekdayOfDays(engine::Clock::DaysFromCivil(year, month, day));
}

DateTime DateTime::Date() const {
    DateTime d = *this;
    d.hour = d.minute = d.second = d.millisecond = 0;
    return d;
}

int64_t DateTime::CivilMilliseconds() const {
    const int64_t days = engine::Clock::DaysFromCivil(year, month, day);
    return ((days * 24 + hour) * 60 + minute) * 60000 + second * 1000LL + millisecond;
}

DateTime DateTime::FromCivilMilliseconds(int64_t ms, DateTimeKind kind) {
    // Rounding down keeps the millisecond part in 0..999 before 1970: -1 ms becomes second -1 plus
    // 999 ms.
    const int64_t seconds = FloorDiv(ms, 1000);
    return FromCivil(engine::Clock::ToUtc(seconds), static_cast<int>(ms - seconds * 1000), kind);
}

DateTime DateTime::FromCivil(const engine::CivilTime& civil, int millisecond, DateTimeKind kind) {
    DateTime d;
    d.year = civil.year;
    d.month = civil.month;
    d.day = civil.day;
    d.hour = civil.hour;
    d.minute = civil.minute;
    d.second = civil.second;
    d.millisecond = millisecond;
    d.kind = kind;
    return d;
}
