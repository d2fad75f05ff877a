/*
 * Reads the server and device clocks, turns Unix stamps into dates and back, compares stamps by
 * day or week and builds countdown texts. Stamps taken as double pass through FloorSeconds, so a
 * fraction or a time before 1970 falls into the second that contains it. Day tests then compare
 * calendar fields, while the week test works on day numbers shifted by a fixed 8 hours. Unix times
 * made here as int are clamped by ClampToInt instead of wrapping.
 */
#include "foundation/util/TimeUtil.h"

#include <cmath>
#include <limits>

#include "engine/core/Clock.h"

namespace {

// Rounds down where plain division goes towards zero: FloorDiv(-1, 60) is -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Needs the FloorSeconds result of the same stamp, so that the fraction is not negative. It is
// cut, not rounded: 12.75 with 12 gives 750.
int MillisecondPart(double stamp, int64_t wholeSeconds) {
    const double ms = (stamp - static_cast<double>(wholeSeconds)) * 1000.0;
    const int out = static_cast<int>(ms);
    return out < 0 ? 0 : (out > 999 ? 999 : out);
}

// The Sunday (days since the epoch) opening the week of a stamp, on a clock 8 hours behind UTC.
int64_t WeekSunday(double stamp) {
    // Stamp 0 is still day -1 on the shifted clock, a Wednesday (3), so its week opens on day -4.
    const int64_t days = FloorDiv(TimeUtil::FloorSeconds(stamp) - 28800, 86400);
    return days - DateTime::WeekdayOfDays(days);
}

}  // namespace

int TimeUtil::GetServerTimestamp() { return engine::Services::Get<IServerTimestampSource>().GetServerTimestamp(); }

int TimeUtil::GetCurrentUnixTimeStamp() {
    const int64_t ms = engine::Clock::Wall().NowUnixMilliseconds();
    return ClampToInt(ms / 1000);  // towards zero
}

double TimeUtil::GetCurrentUnixTimeStampMil() {
    return static_cast<double>(engine::Clock::Wall().NowUnixMilliseconds());
}

std::string TimeUtil::GetCurrentUnixTimeStampStr() {
    const double seconds = static_cast<double>(engine::Clock::Wall().NowUnixMilliseconds()) / 1000.0;
    // Can be one ahead of GetCurrentUnixTimeStamp: 1600 ms gives "2" here and 1 there.
    return std::to_string(static_cast<int64_t>(RoundHalfEven(seconds)));
}

DateTime TimeUtil::UnixTimeStampToDateTime(double stamp) {
    const int64_t whole = FloorSeconds(stamp);
    return DateTime::FromCivil(engine::Clock::ToLocal(whole), MillisecondPart(stamp, whole), DateTimeKind::Local);
}

DateTime TimeUtil::UnixTimeStampToDateTimeUTC(double stamp) {
    const int64_t whole = FloorSeconds(stamp);
    return DateTime::FromCivil(engine::Clock::ToUtc(whole), MillisecondPart(stamp, whole), DateTimeKind::Utc);
}

int TimeUtil::ConverToUnixTimestamp(const DateTime& date) {
    int64_t seconds;
    if (date.kind == DateTimeKind::Utc) {
        seconds = engine::Clock::DaysFromCivil(date.year, date.month, date.day) * 86400 + date.hour * 3600 +
                  date.minute * 60 + date.second;
    } else {
        seconds = engine::Clock::Zone().LocalToUnix(date.year, date.month, date.day, date.hour, date.minute,
                                                    date.second);
    }
    // The milliseconds only matter before the epoch, where cutting goes towards zero.
    if (seconds < 0 && date.millisecond > 0) seconds += 1;
    // Second -2 with 500 ms is -1.5 s, which the step above cuts to -1.
    return ClampToInt(seconds);
}

int64_t TimeUtil::CalculateDays(const DateTime& end, const DateTime& start) {
    // Negative when end is the earlier date. The kinds are not looked at, so both dates should be
    // on the same clock.
    return engine::Clock::DaysFromCivil(end.year, end.month, end.day) -
           engine::Clock::DaysFromCivil(start.year, start.month, start.day);
}

int TimeUtil::GetCurrentWeekOfYear() { return GetCurrentWeekOfYear(engine::Clock::UnixSeconds()); }

int TimeUtil::GetCurrentWeekOfYear(int64_t stamp) {
    const engine::CivilTime local = engine::Clock::ToLocal(stamp);
    const int64_t jan1 = engine::Clock::DaysFromCivil(local.year, 1, 1);
    const int jan1Weekday = DateTime::WeekdayOfDays(jan1);
    // The weekday of 1 January pads the first week back to its Sunday: with a Saturday (6), day 0
    // gives 6 / 7 + 1 = 1 and the next day 7 / 7 + 1 = 2.
    return (local.yearDay + jan1Weekday) / 7 + 1;
}

bool TimeUtil::IsSameWeek(double stamp1, double stamp2) { return WeekSunday(stamp1) == WeekSunday(stamp2); }

bool TimeUtil::IsSameDay(double stamp1, double stamp2) {
    const engine::CivilTime a = engine::Clock::ToLocal(FloorSeconds(stamp1));
    const engine::CivilTime b = engine::Clock::ToLocal(FloorSeconds(stamp2));
    return a.year == b.year && a.yearDay == b.yearDay;
}

bool TimeUtil::IsSameDayUTC(double stamp1, double stamp2) {
    const engine::CivilTime a = engine::Clock::ToUtc(FloorSeconds(stamp1));
    const engine::CivilTime b = engine::Clock::ToUtc(FloorSeconds(stamp2));
    return a.year == b.year && a.yearDay == b.yearDay;
}

bool TimeUtil::IsLater(double stamp1, double stamp2) {
    const engine::CivilTime a = engine::Clock::ToLocal(FloorSeconds(stamp1));
    const engine::CivilTime b = engine::Clock::ToLocal(FloorSeconds(stamp2));
    // The year decides first because yearDay starts again each January; stamps on the same day
    // give false.
    if (a.year != b.year) return a.year > b.year;
    return a.yearDay > b.yearDay;
}

std::string TimeUtil::TimeFormatInMinSec(int seconds) {
    const int64_t t = seconds;
    // 3661 gives "61:01".
    const int64_t minutes = FloorDiv(t, 60);
    return Pad2(minutes) + ":" + Pad2(t - minutes * 60);
}

std::string TimeUtil::TimeFormatInHrsMinSec(int seconds) {
    const int64_t s = seconds;
    const int64_t hours = s / 3600;
    // Whole minutes less those already counted as hours: 90061 gives "25:01:01".
    const int64_t minutes = s / 60 - hours * 60;
    return Pad2(hours) + ":" + Pad2(minutes) + ":" + Pad2(s % 60);
}

std::string TimeUtil::TimeFormatInHrsMin(int seconds) {
    const int64_t s = seconds;
    const int64_t hours = s / 3600;
    return Pad2(hours) + ":" + Pad2(s / 60 - hours * 60);
}

int TimeUtil::SecondsToTomorrow() {
    const int64_t nowMs = engine::Clock::Wall().NowUnixMilliseconds();
    const engine::CivilTime today = engine::Clock::ToLocal(FloorDiv(nowMs, 1000));
    const int64_t tomorrowDays = engine::Clock::DaysFromCivil(today.year, today.month, today.day) + 1;
    // ToUtc serves only to turn the day number back into a date, so 31 January rolls over to 1
    // February; the zone comes in with LocalToUnix below.
    const engine::CivilTime t = engine::Clock::ToUtc(tomorrowDays * 86400);
    const int64_t midnight = engine::Clock::Zone().LocalToUnix(t.year, t.month, t.day, 0, 0, 0);
    // The part second is cut, so the result is 0 during the last second before midnight.
    return ClampToInt((midnight * 1000 - nowMs) / 1000);
}

std::string TimeUtil::Pad2(int64_t value) {
    const bool negative = value < 0;
    // Magnitude as unsigned so the lowest value has no overflow.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

double TimeUtil::RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff > 0.5) return floor + 1.0;
    if (diff < 0.5) return floor;
    // An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

int64_t TimeUtil::FloorSeconds(double stamp) {
    if (!(stamp == stamp)) return 0;  // NaN
    // Checked before the cast, since converting a double beyond the int64_t range is undefined.
    // Whole seconds up to this limit are exact in a double.
    constexpr double LIMIT = 9.0e15;
    if (stamp > LIMIT) return static_cast<int64_t>(LIMIT);
    if (stamp < -LIMIT) return static_cast<int64_t>(-LIMIT);
    return static_cast<int64_t>(std::floor(stamp));
}

int TimeUtil::ClampToInt(int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
