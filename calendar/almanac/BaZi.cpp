#include "calendar/almanac/BaZi.h"

#include <cmath>

#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/astro/Instants.h"
#include "calendar/ganzhi/Sexagenary.h"

namespace datecalc::almanac {

namespace {

// Whether term `index` of `year` begins at or before the instant: the estimate decides unless it lies
// within its margin of the instant.
bool TermAtOrBefore(std::int32_t year, std::int32_t index, double jdUt) {
    const double estimate = SolarTermsOf(year).Terms[static_cast<std::size_t>(index)].EstimateJdUt;
    if (std::abs(estimate - jdUt) > SolarTermMarginDays(estimate)) return estimate <= jdUt;
    return SolarTermJdUt(year, index) <= jdUt;
}

}  // namespace

TPillarMonth PillarMonthAt(double jdUt) {
    // The Gregorian year at UTC+8; the last 节 at or before the instant is one of its own or, before its
    // 小寒, 大雪 of the year before.
    const std::int32_t year = CivilFromDayNumber(static_cast<std::int64_t>(
                                                     std::floor(jdUt - kJdOfDayNumberZero + 8.0 / 24.0)))
                                  .Year;
    std::int32_t last = -1;  // index of the last 节 of `year` at or before the instant
    for (std::int32_t i = 0; i < 24 && TermAtOrBefore(year, i, jdUt); i += 2) last = i;
    if (last < 0) return {year - 1, 11};  // from 大雪 of the year before: 子 month
    // Far from the present 小寒 of the next year may fall on 31 December.
    if (last == 22 && year < kLastTermYear && TermAtOrBefore(year + 1, 0, jdUt)) return {year, 12};
    if (last == 0) return {year - 1, 12};  // from 小寒: 丑 month, still the year before
    return {year, last / 2};               // 立春 (2) opens month 1, 大雪 (22) month 11
}

TFourPillars FourPillarsAt(double jdUt, TDateTime clock) {
    const TPillarMonth month = PillarMonthAt(jdUt);
    return {YearGanZhi(month.Year), MonthGanZhi(month.Year, month.Month), DayGanZhi(AddHours(clock, 1)),
            HourGanZhi(clock)};
}

TFourPillars FourPillars(TDateTime beijingTime) {
    return FourPillarsAt(JdUtOfClockTime(beijingTime, 8.0), beijingTime);
}

TDateTime TrueSolarTime(TDateTime beijingTime, double longitudeEastDeg) {
    const double jdUt = JdUtOfClockTime(beijingTime, 8.0);
    const double minutes = astro::EquationOfTimeMinutes(jdUt);
    return ClockTimeOf(jdUt, longitudeEastDeg / 15.0 + minutes / 60.0);
}

}  // namespace datecalc::almanac
