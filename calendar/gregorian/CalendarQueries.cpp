#include "calendar/gregorian/CalendarQueries.h"

#include "calendar/gregorian/Intervals.h"
#include "core/Failure.h"

namespace datecalc {
namespace {

constexpr std::int32_t kSunday = 1;

// Weekday numbers 2..6 are Monday to Friday.
constexpr bool IsWorkingDay(std::int64_t weekdayNumber) { return weekdayNumber >= 2 && weekdayNumber <= 6; }

// The weekday number of the day `offset` days after a day of weekday number `weekday`.
constexpr std::int64_t WeekdayAfter(std::int32_t weekday, std::int64_t offset) {
    return (weekday - 1 + offset) % 7 + 1;
}

// The `nth` Sunday (1-based) of the month.
TDateTime NthSunday(std::int32_t year, std::int32_t month, std::int32_t nth) {
    const TDateTime first = FirstWeekdayOfMonth(year, month, kSunday);
    return MakeDate(year, month, DayPart(first) + 7 * (nth - 1));
}

}  // namespace

std::u16string_view WeekdayName(TDateTime value) noexcept {
    return WeekdayNames[static_cast<std::size_t>(WeekdayNumber(value))];
}

std::int32_t DayOfYearNumber(TDateTime value) {
    return Ceil32(DaysApart(MakeDate(YearPart(value), 1, 1), value)) + 1;
}

std::int64_t DaysLeftInYear(TDateTime value) {
    return WholeDaysBetween(value, MakeDate(YearPart(value), 12, 31));
}

std::int64_t DaysLeftInMonth(TDateTime value) {
    const TDateParts d = SplitDate(value);
    return WholeDaysBetween(value, MakeDate(d.Year, d.Month, DaysInMonth(d.Year, d.Month)));
}

TDateTime FirstWeekdayOfMonth(std::int32_t year, std::int32_t month, std::int64_t weekdayNumber) {
    // MakeDate fails once the day runs past the end of the month without a match.
    for (std::int32_t day = 1;; ++day) {
        const TDateTime date = MakeDate(year, month, day);
        if (WeekdayNumber(date) == weekdayNumber) return date;
    }
}

std::vector<TDateTime> WeekdayDatesInYear(std::int32_t year, std::int32_t weekdayDigit) {
    std::vector<TDateTime> dates;
    for (TDateTime x = FirstWeekdayOfMonth(year, 1, std::int64_t{weekdayDigit} + 1); YearPart(x) == year;
         x = AddDays(x, 7)) {
        dates.push_back(x);
    }
    return dates;
}

std::vector<TDateTime> WeekdayDatesInMonth(std::int32_t year, std::int32_t month, std::int32_t weekdayDigit) {
    std::vector<TDateTime> dates;
    for (TDateTime x = FirstWeekdayOfMonth(year, month, std::int64_t{weekdayDigit} + 1); MonthPart(x) == month;
         x = AddDays(x, 7)) {
        dates.push_back(x);
    }
    return dates;
}

TDateTime MothersDay(std::int32_t year) { return NthSunday(year, 5, 2); }
TDateTime FathersDay(std::int32_t year) { return NthSunday(year, 6, 3); }

TDateTime WorkingDaysLater(TDateTime start, std::int64_t count) {
    if (count <= 0) return start;
    // Each working day takes at least one day, so a count past the last writable day cannot fit.
    if (count > kMaxDayNumber - DayNumberOf(start)) ThrowDateEncodeError();
    // Every seven days hold five working days: after 7 * weeks days the weekday is the start's again
    // and 5 * weeks are counted; at most seven more days reach the remaining 1..5.
    const std::int64_t weeks = (count - 1) / 5;
    const std::int64_t remaining = count - 5 * weeks;
    const std::int32_t weekday = WeekdayNumber(start);
    std::int64_t extra = 0;
    for (std::int64_t counted = 0; counted < remaining;) {
        ++extra;
        if (IsWorkingDay(WeekdayAfter(weekday, extra))) ++counted;
    }
    const std::int64_t days = 7 * weeks + extra;
    if (DayNumberOf(start) + days > kMaxDayNumber) ThrowDateEncodeError();
    return AddDays(start, days);
}

}  // namespace datecalc
