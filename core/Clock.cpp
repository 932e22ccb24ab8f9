#include "core/Clock.h"

#include <cmath>
#include <ctime>

namespace datecalc {

namespace {

TDateTime LocalDateTimeOf(std::time_t seconds, std::int32_t milliseconds) {
    tm local{};
    localtime_r(&seconds, &local);
    TDateTime value = 0;
    TryMakeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    local.tm_sec > 59 ? 59 : local.tm_sec, milliseconds, value);
    return value;
}

}  // namespace

TDateTime TSystemClock::NowDateTime() const {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return LocalDateTimeOf(ts.tv_sec, static_cast<std::int32_t>(ts.tv_nsec / 1'000'000));
}

TDateTime TUnixClock::NowDateTime() const { return LocalDateTimeOf(static_cast<std::time_t>(seconds_), 0); }

std::uint64_t TSystemClock::MillisecondsSinceStart() const {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return static_cast<std::uint64_t>(ts.tv_sec) * 1000u + static_cast<std::uint64_t>(ts.tv_nsec / 1'000'000);
}

TDateTime Today(const TClock& clock) { return static_cast<double>(DayNumberOf(clock.NowDateTime())); }

TDateTime TimeOfDay(const TClock& clock) {
    const TTimeParts t = SplitTime(clock.NowDateTime());
    return static_cast<double>(((t.Hour * 60 + t.Minute) * 60 + t.Second) * 1000 + t.Millisecond) /
           static_cast<double>(kMsPerDay);
}

TDateTime NowDateTime(const TClock& clock) { return clock.NowDateTime(); }

}  // namespace datecalc
