#include "calendar/almanac/Anniversary.h"

#include "calendar/almanac/ChineseCalendar.h"
#include "core/DateTime.h"
#include "core/JulianDays.h"

namespace datecalc::almanac {
namespace {

bool FieldsInRange(const TAnniversary& date) {
    return date.Year >= kMinYear && date.Year <= kMaxYear && date.Month >= 1 && date.Month <= 12 && date.Day >= 1 &&
           date.Day <= (date.Lunar ? 30 : 31) && (date.Lunar ? !date.Julian : !date.IsLeap);
}

std::optional<std::int32_t> ComputedYearOfDay(std::int64_t day) {
    const std::optional<TLunarDate> lunar = LunarDateOfDay(day);
    if (!lunar) return std::nullopt;
    return lunar->Year;
}

std::optional<TOccurrence> LunarOccurrence(const TAnniversary& date, std::int32_t year,
                                           const TLunarCalendarSource& lunar) {
    std::uint32_t rules = kNoRule;
    bool leap = date.IsLeap;
    if (leap && lunar.MonthDays(year, date.Month, true) == 0) {
        if (date.LeapRule == TLeapMonthRule::LeapYearsOnly) return std::nullopt;
        leap = false;
        rules |= kNoLeapMonth;
    }
    // 29 or 30; 0 only for a month an issued calendar of the past left out
    const std::int32_t days = lunar.MonthDays(year, date.Month, leap);
    if (days == 0) return std::nullopt;
    std::int32_t day = date.Day;
    std::int32_t after = 0;  // days after `day`: 1 for the next month's 初一
    if (day > days) {        // only 30 in a 29-day month
        day = days;
        const bool next = date.Day30Rule == TDay30Rule::NextMonthFirst;
        after = next ? 1 : 0;
        rules |= next ? kDay30NextMonth : kNoDay30;
    }
    std::optional<std::int64_t> number = lunar.DayOf({year, date.Month, day, leap});
    if (number) *number += after;
    if (!number || *number > kMaxDayNumber) return std::nullopt;
    return TOccurrence{*number, year, year - date.Year, rules};
}

std::optional<TOccurrence> GregorianOccurrence(const TAnniversary& date, std::int32_t year) {
    std::uint32_t rules = kNoRule;
    std::int32_t day = date.Day;
    if (date.Month == 2 && day == 29 && !(date.Julian ? IsJulianLeapYear(year) : LeapYear(year))) {
        day = 28;
        rules |= kCommonYear;
    }
    const std::int64_t number =
        date.Julian ? DayFromJulian(year, date.Month, day) : DayNumberFromCivil(year, date.Month, day);
    if (number > kMaxDayNumber) return std::nullopt;  // a Julian date of the Gregorian year 10000
    return TOccurrence{number, year, year - date.Year, rules};
}

}  // namespace

const TLunarCalendarSource kComputedLunarCalendar = {LunarMonthDays, DayNumberOfLunarDate, ComputedYearOfDay};

std::optional<std::int64_t> FirstDayOf(const TAnniversary& date, const TLunarCalendarSource& lunar) {
    if (!FieldsInRange(date)) return std::nullopt;
    if (date.Julian) {
        if (!IsJulianDateValid(date.Year, date.Month, date.Day)) return std::nullopt;
        const std::int64_t day = DayFromJulian(date.Year, date.Month, date.Day);
        if (day < kMinDayNumber || day > kMaxDayNumber) return std::nullopt;
        return day;
    }
    if (!date.Lunar) {
        if (date.Day > DaysInMonth(date.Year, date.Month)) return std::nullopt;
        return DayNumberFromCivil(date.Year, date.Month, date.Day);
    }
    const std::optional<std::int64_t> day = lunar.DayOf({date.Year, date.Month, date.Day, date.IsLeap});
    if (!day || *day > kMaxDayNumber) return std::nullopt;
    return day;
}

std::optional<TOccurrence> OccurrenceIn(const TAnniversary& date, std::int32_t year,
                                        const TLunarCalendarSource& lunar) {
    if (!FirstDayOf(date, lunar) || year < date.Year || year > kMaxYear) return std::nullopt;
    return date.Lunar ? LunarOccurrence(date, year, lunar) : GregorianOccurrence(date, year);
}

std::vector<TOccurrence> OccurrencesFrom(const TAnniversary& date, std::int64_t today, std::int32_t count,
                                         const TLunarCalendarSource& lunar) {
    std::vector<TOccurrence> out;
    if (count <= 0 || !FirstDayOf(date, lunar)) return out;
    // The first year whose occurrence may lie on or after today: today's own year (lunar or
    // Gregorian), as occurrences of earlier years all lie before it.
    std::int32_t year = date.Year;
    if (today >= kMinDayNumber && today <= kMaxDayNumber) {
        std::int32_t todayYear = CivilFromDayNumber(today).Year;
        if (date.Julian) todayYear = static_cast<std::int32_t>(JulianFromDay(today).Year);
        if (date.Lunar) {
            if (const std::optional<std::int32_t> lunarYear = lunar.YearOfDay(today)) todayYear = *lunarYear;
        }
        if (todayYear > year) year = todayYear;
    } else if (today > kMaxDayNumber) {
        return out;
    }
    out.reserve(static_cast<std::size_t>(count));
    for (; year <= kMaxYear && static_cast<std::int32_t>(out.size()) < count; ++year) {
        const std::optional<TOccurrence> occurrence =
            date.Lunar ? LunarOccurrence(date, year, lunar) : GregorianOccurrence(date, year);
        if (!occurrence) continue;  // no such month that year, or past 9999-12-31 (the loop ends there)
        if (occurrence->Day >= today) out.push_back(*occurrence);
    }
    return out;
}

}  // namespace datecalc::almanac
