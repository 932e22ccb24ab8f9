#include "calendar/gregorian/Intervals.h"

namespace datecalc {

// A date-time holds whole milliseconds, but as a double its time of day carries a rounding error that
// depends on the size of the day number, so the same time of day on two dates can lie a hair less
// than whole days apart. The span is rounded to milliseconds before it is cut to whole days.
std::int64_t WholeDaysBetween(TDateTime from, TDateTime to) noexcept {
    return RoundHalfEven(DaysApart(from, to) * static_cast<double>(kMsPerDay)) / kMsPerDay;
}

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
