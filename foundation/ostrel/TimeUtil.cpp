/*
 * Passes the conversions it shares with ::TimeUtil straight on and adds its own day tests and
 * English texts. The methods keep no state; those that need the local time or a civil date ask
 * engine::Clock, and the countdown texts round through ::TimeUtil so that halves go to the even
 * number.
 */
#include "foundation/ostrel/TimeUtil.h"

#include "engine/core/Clock.h"
#include "foundation/util/TimeUtil.h"

namespace Ostrel {

namespace {
const char* const MONTHS[] = {"January", "February", "March",     "April",   "May",      "June",
                              "July",    "August",   "September", "October", "November", "December"};
}

int64_t TimeUtil::CalculateDays(const DateTime& end, const DateTime& start) {
    return ::TimeUtil::CalculateDays(end, start);
}
int TimeUtil::GetCurrentUnixTimeStamp() { return ::TimeUtil::GetCurrentUnixTimeStamp(); }
DateTime TimeUtil::UnixTimeStampToDateTimeUTC(double stamp) { return ::TimeUtil::UnixTimeStampToDateTimeUTC(stamp); }
bool TimeUtil::IsSameWeek(double stamp1, double stamp2) { return ::TimeUtil::IsSameWeek(stamp1, stamp2); }
std::string TimeUtil::TimeFormatInMinSec(int seconds) { return ::TimeUtil::TimeFormatInMinSec(seconds); }
std::string TimeUtil::TimeFormatInHrsMinSec(int seconds) { return ::TimeUtil::TimeFormatInHrsMinSec(seconds); }

bool TimeUtil::IsSameDay(double stamp1, double stamp2) {
    if (stamp1 < 0 || stamp2 < 0) return true;
    return ::TimeUtil::IsSameDayUTC(stamp1, stamp2);
}

bool TimeUtil::IsLater(const DateTime& date, const DateTime& lastDate) {
    // The year decides first, since day numbers restart: 1 January 2024 (day 1) is later than 31
    // December 2023 (day 365).
    if (date.year != lastDate.year) return date.year > lastDate.year;
    return date.DayOfYear() > lastDate.DayOfYear();
}

int64_t TimeUtil::GetMillionSeconds() {
    const int64_t utcMs = engine::Clock::Wall().NowUnixMilliseconds();
    // Rounds down before 1970 too, where plain division would round towards zero: -1500 ms gives
    // -(2499 / 1000) = -2 s, not -1.
    const int64_t seconds = utcMs >= 0 ? utcMs / 1000 : -((-utcMs + 999) / 1000);
    return utcMs + static_cast<int64_t>(engine::Clock::Zone().OffsetSecondsAt(seconds)) * 1000;
}

std::string TimeUtil::TimeFormatInYearMonthDay(int stamp) {
    const engine::CivilTime c = engine::Clock::ToUtc(stamp);
    return std::string(MONTHS[c.month - 1]) + "," + std::to_string(c.day) + "th," + std::to_string(c.year);
}

std::string TimeUtil::TimeFormatInMonthDay(int stamp) {
    const engine::CivilTime c = engine::Clock::ToUtc(stamp);
    return std::string(MONTHS[c.month - 1]) + "," + std::to_string(c.day) + "th";
}

std::string TimeUtil::TimeFormatDayOrInHrsMinSec(int seconds) {
    if (seconds <= SecondsPerDay) return ::TimeUtil::TimeFormatInHrsMinSec(seconds);
    int64_t days = seconds / SecondsPerDay;
    // 172,799 s leaves 86,399 s after one day; 23.9997 h rounds to 24, so the carry below gives
    // "2d 0h".
    int64_t hours = static_cast<int64_t>(::TimeUtil::RoundHalfEven((seconds % SecondsPerDay) / 3600.0));
    if (hours >= 24) {
        days += 1;
        hours -= 24;
    }
    return std::to_string(days) + "d " + std::to_string(hours) + "h";
}

std::string TimeUtil::TimeFormatDaysOrHours(int seconds) {
    // 90,000 s is 25 h, so 86,400 s still reads "24 hours".
    if (seconds < 90000) {
        return std::to_string(seconds / 3600) + (seconds >= 7200 ? " hours" : " hour");
    }
    // Whole hours are taken first, then rounded to days: 216,000 s is 60 h, or 2.5 days, and gives
    // "2 days".
    const int64_t days = static_cast<int64_t>(::TimeUtil::RoundHalfEven((seconds / 3600) / 24.0));
    return std::to_string(days) + (days > 1 ? " days" : " day");
}

}  // namespace Ostrel
