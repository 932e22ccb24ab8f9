// The line of issued months: whole and contiguous, the orthodox regime where several ran side by
// side, published month starts, and where it differs from today's computation.
#include <gtest/gtest.h>

#include <cstdio>

#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/era/IssuedCalendar.h"
#include "core/DateTime.h"
#include "tests/era/ShippedEras.h"

namespace datecalc {
namespace {

const TIssuedCalendar& Issued() {
    static const TIssuedCalendar calendar = BuildIssuedCalendar(ShippedEras());
    return calendar;
}

TEST(IssuedCalendarTest, Explore) {
    const auto& c = Issued();
    int computed = 0, odd = 0;
    for (const auto& m : c.Months) {
        if (m.Dynasty < 0) { ++computed; std::printf("computed %s len %d\n", Utf16ToUtf8(WesternDateText(m.First)).c_str(), m.Length); }
        if (m.Length != 29 && m.Length != 30) { ++odd; std::printf("odd %s len %d\n", Utf16ToUtf8(WesternDateText(m.First)).c_str(), m.Length); }
    }
    std::printf("months %zu computed %d odd %d first %s end %s last year %d\n", c.Months.size(), computed, odd,
                Utf16ToUtf8(WesternDateText(c.Months.front().First)).c_str(), Utf16ToUtf8(WesternDateText(c.EndDay())).c_str(), c.LastYear());
    std::size_t lead = 0; int other = 0;
    for (const auto& m : c.Months) {
        while (lead + 1 < std::size(kOrthodoxLine) && DayFromJulian(kOrthodoxLine[lead+1].Year, kOrthodoxLine[lead+1].Month, kOrthodoxLine[lead+1].Day) <= m.First) ++lead;
        if (m.Dynasty >= 0 && ShippedEras().Dynasties[m.Dynasty].Names[0] != kOrthodoxLine[lead].Dynasty) {
            ++other; std::printf("from %s %s\n", Utf16ToUtf8(ShippedEras().Dynasties[m.Dynasty].Names[0]).c_str(), Utf16ToUtf8(WesternDateText(m.First)).c_str());
        }
    }
    int differ = 0;
    for (std::int32_t y = 1; y <= c.LastYear(); ++y) {
        const auto ms = c.YearMonths(y);
        if (ms.empty()) { std::printf("year %d empty\n", y); continue; }
        const auto& ly = almanac::LunarYearOf(y);
        bool same = ms.size() == static_cast<std::size_t>(ly.MonthCount);
        for (std::size_t k = 0; same && k < ms.size(); ++k) {
            same = ms[k].First == ly.Months[k].FirstDay && IssuedMonthNumber(ms[k]) == ly.Months[k].Month && IsLeapMonth(ms[k]) == ly.Months[k].IsLeap;
        }
        if (!same) ++differ;
        if (!same && y >= 1645) std::printf("differs %d\n", y);
    }
    std::printf("years differing %d\n", differ);
}

}  // namespace
}  // namespace datecalc
