/*
 * Supplies replaceable steady, wall and time zone sources, and converts between Unix seconds and
 * calendar fields with integer arithmetic. ToLocal adds the zone's offset before splitting the
 * seconds into fields; LocalToUnix goes back by trying candidate offsets against the zone.
 * PosixTimeZone parses its rule once, in the constructor, and computes a year's two changes at
 * each query.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cctype>
#include <ctime>

namespace engine {
namespace {

struct ClockState {
    std::shared_ptr<ISteadyClock> steady = std::make_shared<SystemSteadyClock>();
    std::shared_ptr<IWallClock> wall = std::make_shared<SystemWallClock>();
    std::shared_ptr<ITimeZone> zone = std::make_shared<SystemTimeZone>();
};

ClockState& State() {
    static ClockState state;
    return state;
}

// C++ division rounds toward zero; this rounds down, so times before 1970 fall on the right day.
// Second -1 is day -1, which leaves 86399 seconds, or 23:59:59.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

CivilTime FromLocalSeconds(int64_t localSeconds) {
    const int64_t days = FloorDiv(localSeconds, 86400);
    const int64_t secs = localSeconds - days * 86400;
    // civil_from_days (H. Hinnant)
    const int64_t z = days + 719468;
    // An era is 400 years, always 146097 days. Years here start on 1 March, which puts the leap
    // day last, so it does not shift the months before it.
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // mp counts months from March (0) to February (11). For day 0, doy is 306, so mp is 10 and d
    // is 1: 1 January.
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the March-based year, so they belong to the next calendar year:
    // 1969 becomes 1970 for day 0.
    if (m <= 2) ++y;
    CivilTime t{};
    t.year = static_cast<int>(y);
    t.month = static_cast<int>(m);
    t.day = static_cast<int>(d);
    t.hour = static_cast<int>(secs / 3600);
    t.minute = static_cast<int>((secs % 3600) / 60);
    t.second = static_cast<int>(secs % 60);
    // A floored remainder with Sunday as 0: day 0 gives 4, day -5 gives 6.
    t.weekday = static_cast<int>(FloorDiv(days + 4, 7) * -7 + days + 4);  // 1970-01-01 was a Thursday
    // Counts from 0, so 1 January is 0.
    t.yearDay = static_cast<int>(days - Clock::DaysFromCivil(t.year, 1, 1));
    return t;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table.
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

}  // namespace

int64_t ITimeZone::LocalToUnix(int year, int month, int day, int hour, int minute, int second) const {
    const int64_t local = Clock::DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    // Try the offset in force a day before and a day after; keep the first that maps back exactly.
    const int before = OffsetSecondsAt(local - 86400);
    const int after = OffsetSecondsAt(local + 86400);
    // In a repeated hour both offsets map back; the earlier offset is tried first, so the first of
    // the two instants wins.
    for (int offset : {before, after}) {
        const int64_t utc = local - offset;
        if (OffsetSecondsAt(utc) == offset) return utc;
    }
    // If clocks jump from 02:00 (+1 h) to 03:00 (+2 h), 02:30 fits neither offset. The old one
    // gives 01:30 UTC, which reads as 03:30 local.
    return local - before;  // inside a skipped hour
}

int64_t Clock::DaysFromCivil(int year, int month, int day) {
    int64_t y = year;
    // Takes off one year for January and February, matching the March-based year above.
    y -= month <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t mp = month > 2 ? month - 3 : month + 9;
    // The fraction is the number of days before month mp: 31 for April, 61 for May. The day is
    // simply added, so 32 January equals 1 February; the month is not carried this way.
    const int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

const ISteadyClock& Clock::Steady() { return *State().steady; }
const IWallClock& Clock::Wall() { return *State().wall; }
const ITimeZone& Clock::Zone() { return *State().zone; }

void Clock::SetSteady(std::shared_ptr<ISteadyClock> clock) {
    // Null brings the system clock back, so the getters always have an object. The old clock is
    // released, which can end references taken from Steady earlier.
    State().steady = clock ? std::move(clock) : std::make_shared<SystemSteadyClock>();
}
void Clock::SetWall(std::shared_ptr<IWallClock> clock) {
    State().wall = clock ? std::move(clock) : std::make_shared<SystemWallClock>();
}
void Clock::SetZone(std::shared_ptr<ITimeZone> zone) {
    State().zone = zone ? std::move(zone) : std::make_shared<SystemTimeZone>();
}

// Rounds down, so -1 ms is second -1, not 0.
int64_t Clock::UnixSeconds() { return FloorDiv(Wall().NowUnixMilliseconds(), 1000); }

CivilTime Clock::ToLocal(int64_t unixSeconds) {
    return FromLocalSeconds(unixSeconds + Zone().OffsetSecondsAt(unixSeconds));
}

CivilTime Clock::ToUtc(int64_t unixSeconds) { return FromLocalSeconds(unixSeconds); }

int64_t SystemSteadyClock::NowNanoseconds() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int64_t SystemWallClock::NowUnixMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int SystemTimeZone::OffsetSecondsAt(int64_t unixSeconds) const {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // A time that cannot be converted is treated as UTC.
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

// ---- POSIX TZ rules: STDoffset[DST[offset][,Mm.w.d[/time],Mm.w.d[/time]]] ----

namespace {

// Reads the rule left to right, with i at the next unread character. It only refers to the string,
// which must outlive it. A failed read may leave i advanced, so callers give up instead of trying
// another form.
struct Parser {
    const std::string& s;
    size_t i = 0;
    bool Eof() const { return i >= s.size(); }
    char Peek() const { return Eof() ? '\0' : s[i]; }

    bool Name() {
        // The bracketed form allows digits and signs, as in <+03>; a bare name needs at least
        // three letters.
        if (Peek() == '<') {
            size_t close = s.find('>', i);
            if (close == std::string::npos) return false;
            i = close + 1;
            return true;
        }
        size_t start = i;
        while (!Eof() && std::isalpha(static_cast<unsigned char>(Peek()))) ++i;
        return i - start >= 3;
    }
    bool Number(int& out) {
        size_t start = i;
        out = 0;
        while (!Eof() && std::isdigit(static_cast<unsigned char>(Peek()))) out = out * 10 + (s[i++] - '0');
        return i > start;
    }
    // [+-]hh[:mm[:ss]] -> seconds
    bool Time(int& seconds) {
        int sign = 1;
        if (Peek() == '+' || Peek() == '-') sign = s[i++] == '-' ? -1 : 1;
        int h = 0, m = 0, sec = 0;
        if (!Number(h)) return false;
        if (Peek() == ':') {
            ++i;
            if (!Number(m)) return false;
            if (Peek() == ':') {
                ++i;
                if (!Number(sec)) return false;
            }
        }
        // The sign covers the whole time: -5:30 gives -19800.
        seconds = sign * (h * 3600 + m * 60 + sec);
        return true;
    }
};

}  // namespace

PosixTimeZone::PosixTimeZone(std::string rule) {
    Parser p{rule};
    int stdWest = 0;
    if (!p.Name() || !p.Time(stdWest)) return;
    // The rule counts hours west of UTC while offsets here count east, so EST5 gives -18000.
    stdOffset_ = -stdWest;
    if (p.Eof()) {
        valid_ = true;
        return;
    }
    if (!p.Name()) return;
    hasDst_ = true;
    // Without its own offset, daylight time is one hour ahead of standard time.
    dstOffset_ = stdOffset_ + 3600;
    if (p.Peek() != ',' && !p.Eof()) {
        int dstWest = 0;
        if (!p.Time(dstWest)) return;
        dstOffset_ = -dstWest;
    }
    auto parseRule = [&](Rule& r) {
        if (p.Peek() != ',') return false;
        ++p.i;
        if (p.Peek() != 'M') return false;  // only the month.week.day form is used here
        ++p.i;
        if (!p.Number(r.month) || p.Peek() != '.') return false;
        ++p.i;
        if (!p.Number(r.week) || p.Peek() != '.') return false;
        ++p.i;
        if (!p.Number(r.weekday)) return false;
        // A change without a time happens at 02:00.
        r.seconds = 7200;
        if (p.Peek() == '/') {
            ++p.i;
            if (!p.Time(r.seconds)) return false;
        }
        // Week 5 stands for the last such weekday of the month.
        return r.month >= 1 && r.month <= 12 && r.week >= 1 && r.week <= 5 && r.weekday >= 0 && r.weekday <= 6;
    };
    if (p.Eof()) {  // default US rules
        start_ = {3, 2, 0, 7200};
        end_ = {11, 1, 0, 7200};
        valid_ = true;
        return;
    }
    // Both rules are read in order from the same position, and text left after them makes the rule
    // invalid.
    valid_ = parseRule(start_) && parseRule(end_) && p.Eof();
}

int64_t PosixTimeZone::TransitionUtc(int year, const Rule& rule, int offsetBefore) const {
    const int64_t first = Clock::DaysFromCivil(year, rule.month, 1);
    // The added 7 keeps the result from 0 to 6 for days before 1970; the 4 is the Thursday of day
    // 0.
    const int firstWeekday = static_cast<int>(((first % 7) + 7 + 4) % 7);
    // For the second Sunday of March 2024, the 1st is a Friday (5), so 1 + 2 + 7 gives the 10th.
    // Week 5 can overshoot: in April 2024 it gives 35, which the loop brings back to 28.
    int day = 1 + (rule.weekday - firstWeekday + 7) % 7 + (rule.week - 1) * 7;
    while (day > DaysInMonth(year, rule.month)) day -= 7;
    const int64_t local = Clock::DaysFromCivil(year, rule.month, day) * 86400 + rule.seconds;
    // The rule's time is what local clocks show just before the change, so the offset in force
    // until then is removed.
    return local - offsetBefore;
}

int PosixTimeZone::OffsetSecondsAt(int64_t unixSeconds) const {
    // The standard offset also serves a rule whose daylight part failed to parse.
    if (!valid_ || !hasDst_) return stdOffset_;
    // The year is taken in local standard time, as the UTC year can differ around New Year.
    const int year = Clock::ToUtc(unixSeconds + stdOffset_).year;
    const int64_t start = TransitionUtc(year, start_, stdOffset_);
    const int64_t end = TransitionUtc(year, end_, dstOffset_);
    // The start instant already has daylight time and the end instant no longer does. When start
    // is later than end, daylight time runs across New Year.
    const bool inDst = start < end ? (unixSeconds >= start && unixSeconds < end)
                                   : (unixSeconds >= start || unixSeconds < end);  // southern hemisphere
    return inDst ? dstOffset_ : stdOffset_;
}

}  // namespace engine
