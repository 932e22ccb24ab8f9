#pragma once
// The local clock and the time since the system started, behind one small interface so that tests
// and the command line can fix both.
//
//   TSystemClock clock;            // the machine's local time and uptime
//   TUnixClock at(1'797'579'000);  // the local time of that instant (2026-12-18 07:30 UTC)
//   TFixedClock fixed(MakeDate(2020, 1, 1) + 0.5, 90'061'000);
//   Today(fixed)                   // 43831 (2020-01-01 00:00)
//   TimeOfDay(fixed)               // 0.5
//   fixed.MillisecondsSinceStart() // 90061000
#include <cstdint>

#include "core/DateTime.h"

namespace datecalc {

class TClock {
public:
    virtual ~TClock() = default;
    virtual TDateTime NowDateTime() const = 0;                 // local date and time
    virtual std::uint64_t MillisecondsSinceStart() const = 0;  // 64-bit, never wraps
};

class TSystemClock final : public TClock {
public:
    TDateTime NowDateTime() const override;
    std::uint64_t MillisecondsSinceStart() const override;
};

// The local time of a fixed instant, by the C library's time zone (TZ), as TSystemClock reads the
// machine's: TUnixClock(1'797'579'000) under TZ=PST8PDT is 2026-12-17 23:30.
class TUnixClock final : public TClock {
public:
    explicit TUnixClock(std::int64_t unixSeconds) : seconds_(unixSeconds) {}
    TDateTime NowDateTime() const override;
    std::uint64_t MillisecondsSinceStart() const override { return 0; }

private:
    std::int64_t seconds_;
};

class TFixedClock final : public TClock {
public:
    explicit TFixedClock(TDateTime now, std::uint64_t millisecondsSinceStart = 0)
        : now_(now), uptime_(millisecondsSinceStart) {}
    TDateTime NowDateTime() const override { return now_; }
    std::uint64_t MillisecondsSinceStart() const override { return uptime_; }

private:
    TDateTime now_;
    std::uint64_t uptime_;
};

TDateTime Today(const TClock& clock);      // the current date at 00:00
TDateTime TimeOfDay(const TClock& clock);  // the current time of day as a fraction
TDateTime NowDateTime(const TClock& clock);

}  // namespace datecalc
