#include "calendar/gregorian/Intervals.h"

namespace datecalc {

std::int64_t WholeDaysBetween(TDateTime from, TDateTime to) noexcept { return Trunc(DaysApart(from, to)); }

double TimeSpanBetween(std::int32_t scale, TDateTime from, TDateTime to) noexcept {
    const double wholeSeconds = static_cast<double>(RoundHalfEven(SecondsApart(from, to)));
    const double value = scale == 1 ? wholeSeconds / 3600.0 : scale == 2 ? wholeSeconds / 60.0 : wholeSeconds;
    return CompareDateTimes(to, from) == -1 ? 0 - value : value;
}

TDateTime AddDays(TDateTime value, std::int64_t days) noexcept { return AddDaysToValue(value, days); }

TDateTime ShiftDateTime(TDateTime value, std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                        std::int64_t milliseconds) noexcept {
    return AddMilliseconds(AddSeconds(AddMinutes(AddHours(value, hours), minutes), seconds), milliseconds);
}

}  // namespace datecalc
