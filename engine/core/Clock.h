#pragma once
// [SECTION] Clocks
// The steady clock, the wall clock (UTC) and the local time zone are injectable so that tests and
// headless runs control them. Everything that asks "what time is it" goes through Clock.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class ISteadyClock {
public:
    virtual ~ISteadyClock() = default;
    virtual int64_t NowNanoseconds() const = 0;  // monotonic, arbitrary origin
};

class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual int64_t NowUnixMilliseconds() const = 0;  // UTC
};

class ITimeZone {
public:
    virtual ~ITimeZone() = default;
    // Seconds to add to UTC to get local time at the given UTC instant (daylight saving included).
    virtual int OffsetSecondsAt(int64_t unixSeconds) const = 0;
    // The UTC instant of a local calendar time. A local time skipped by a daylight-saving jump is read
    // with the offset in force before the jump; a repeated one takes its first occurrence.
    virtual int64_t LocalToUnix(int year, int month, int day, int hour, int minute, int second) const;
};

// Calendar fields of an instant in some zone.
struct CivilTime {
    int year, month, day, hour, minute, second;
    int weekday;  // 0 = Sunday
    int yearDay;  // 0-based day of the year
};

class Clock {
public:
    static const ISteadyClock& Steady();
    static const IWallClock& Wall();
    static const ITimeZone& Zone();

    // Installs replacements; nullptr restores the system clock / zone.
    static void SetSteady(std::shared_ptr<ISteadyClock> clock);
    static void SetWall(std::shared_ptr<IWallClock> clock);
    static void SetZone(std::shared_ptr<ITimeZone> zone);

    static double SteadySeconds() { return static_cast<double>(Steady().NowNanoseconds()) * 1e-9; }
    static int64_t UnixSeconds();  // floor of the wall clock in seconds
    static CivilTime ToLocal(int64_t unixSeconds);
    static CivilTime ToUtc(int64_t unixSeconds);
    static int64_t DaysFromCivil(int year, int month, int day);  // days since 1970-01-01, proleptic Gregorian
};

// System implementations.
class SystemSteadyClock final : public ISteadyClock {
public:
    int64_t NowNanoseconds() const override;
};
class SystemWallClock final : public IWallClock {
public:
    int64_t NowUnixMilliseconds() const override;
};
// The process's zone as the C library sees it (TZ variable or /etc/localtime).
class SystemTimeZone final : public ITimeZone {
public:
    int OffsetSecondsAt(int64_t unixSeconds) const override;
};
class FixedTimeZone final : public ITimeZone {
public:
    explicit FixedTimeZone(int offsetSeconds) : offset_(offsetSeconds) {}
    int OffsetSecondsAt(int64_t) const override { return offset_; }
private:
    int offset_;
};
// A zone given as a POSIX TZ rule ("CET-1CEST,M3.5.0,M10.5.0/3"), evaluated without touching the
// process environment.
class PosixTimeZone final : public ITimeZone {
public:
    explicit PosixTimeZone(std::string rule);
    bool Valid() const { return valid_; }
    int OffsetSecondsAt(int64_t unixSeconds) const override;
private:
    struct Rule { int month = 0, week = 0, weekday = 0, seconds = 7200; };
    bool valid_ = false;
    int stdOffset_ = 0;  // seconds east of UTC
    int dstOffset_ = 0;
    bool hasDst_ = false;
    Rule start_, end_;
    int64_t TransitionUtc(int year, const Rule& rule, int offsetBefore) const;
};

// Fakes for tests: advanced by hand.
class FakeSteadyClock final : public ISteadyClock {
public:
    int64_t NowNanoseconds() const override { return now_; }
    void AdvanceSeconds(double seconds) { now_ += static_cast<int64_t>(seconds * 1e9); }
    void SetNanoseconds(int64_t ns) { now_ = ns; }
private:
    int64_t now_ = 0;
};
class FakeWallClock final : public IWallClock {
public:
    explicit FakeWallClock(int64_t unixMs = 1767225600000) : now_(unixMs) {}  // 2026-01-01T00:00:00Z
    int64_t NowUnixMilliseconds() const override { return now_; }
    void AdvanceSeconds(double seconds) { now_ += static_cast<int64_t>(seconds * 1000.0); }
    void SetUnixMilliseconds(int64_t ms) { now_ = ms; }
private:
    int64_t now_;
};

}  // namespace engine
