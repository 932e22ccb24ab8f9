// Agreement of the computed calendar with two independent ones: the lunar tables of calendar/lunar
// (as corrected there) on every day of 1901-2050 and every lunar date of 1901-2099, and ICU's Chinese
// calendar on every day of 1901-2100 (which also puts every lunar date on ICU's day: both sides map
// days to lunar dates one to one). Every month where they part is listed with the
// instant that decides it; any other difference fails, and so does a listed one that disappears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/lunar/LunarToSolar.h"
#include "calendar/lunar/SolarToLunar.h"
#include "tests/support/IcuChinese.h"
#include "tests/support/LunarAgreement.h"
#include "tests/support/LunarDates.h"

namespace datecalc {
namespace {

// Gregorian days on which the other calendar names another lunar date. Times are UTC+8 from the
// engine; "local mean time" is Beijing's, UTC+7:45:40, the civil time of the years before 1929.

const TKnownDifference kTableDifferences[] = {
    {{1906, 4, 23}, {1906, 5, 22},
     "month 4 begins 04-23 here, 04-24 in the table: new moon 1906-04-24 00:06:35 UTC+8, 04-23 23:52:15 local mean "
     "time; the almanac of the year followed UTC+8 here, the rule for 1906 is local mean time"},
    {{2089, 9, 4}, {2089, 10, 3},
     "month 8 begins 09-04 here, 09-05 in the table: new moon 2089-09-04 23:59:00 UTC+8, a minute before midnight"},
};

const TKnownDifference kIcuDifferences[] = {
    {{1906, 4, 23}, {1906, 5, 22}, "month 4 begins 04-23 (local mean time, see the tables), in ICU 04-24 (UTC+8)"},
    {{1917, 3, 23}, {1917, 5, 20}, "leap month 2 here, 3 in ICU: 谷雨 1917-04-21 00:17 local mean time, which ICU puts on 04-20"},
    {{1922, 6, 25}, {1922, 8, 22}, "leap month 5 here, 6 in ICU: 大暑 1922-07-24 00:19 local mean time, which ICU puts on 07-23"},
    {{1954, 2, 3}, {1954, 3, 4}, "month 1 begins 02-03 (new moon 23:55:28), in ICU 02-04"},
    {{1955, 2, 22}, {1955, 3, 23}, "month 2 begins 02-22 (new moon 23:54:16), in ICU 02-23"},
    {{1987, 7, 26}, {1987, 9, 22}, "leap month 6 here, 7 in ICU: 处暑 1987-08-24 00:09:50, which ICU puts on 08-23"},
    {{1999, 1, 17}, {1999, 2, 15}, "month 12 of 1998 begins 01-17 (new moon 23:46:06), in ICU 01-18"},
    {{2012, 8, 17}, {2012, 9, 15}, "month 7 begins 08-17 (new moon 23:54:29), in ICU 08-18"},
    {{2018, 11, 7}, {2018, 12, 6}, "month 10 begins 11-08 (new moon 00:02:06), in ICU 11-07"},
    {{2027, 2, 6}, {2027, 3, 7}, "month 1 begins 02-06 (new moon 23:56:05), in ICU 02-07"},
    {{2030, 2, 2}, {2030, 3, 3}, "month 1 begins 02-03 (new moon 00:07:37), in ICU 02-02"},
    {{2070, 3, 12}, {2070, 4, 10}, "month 2 begins 03-12 (new moon 23:53:01), in ICU 03-13"},
    {{2097, 8, 7}, {2097, 9, 5}, "month 7 begins 08-08 (new moon 00:01:25), in ICU 08-07"},
};

TLunarDay Ours(std::int64_t dayNumber) {
    const TLunarDate d = almanac::LunarDateOfDay(dayNumber).value();
    return {d.Year, d.Month, d.IsLeap, d.Day};
}

// Checks one source day by day: equal exactly off the listed days, and every listed range shows a
// difference.
template <std::size_t N, class TOther>
void CompareDays(const TKnownDifference (&list)[N], const std::vector<std::int64_t>& days, TOther other) {
    std::vector<std::string> unexpected;
    std::vector<bool> seen(N, false);
    for (const std::int64_t day : days) {
        const TLunarDay ours = Ours(day);
        const TLunarDay theirs = other(day);
        const int listed = ListedAt(list, day);
        if (listed >= 0 && !(ours == theirs)) seen[static_cast<std::size_t>(listed)] = true;
        if (listed < 0 && !(ours == theirs)) {
            unexpected.push_back(Iso(day) + ": here " + Describe(ours) + ", there " + Describe(theirs));
        }
    }
    EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " days, first " << unexpected.front();
    for (std::size_t i = 0; i < N; ++i) {
        if (!days.empty() && DayNumber(list[i].First) <= days.back()) {  // the lunar-date test covers the rest
            EXPECT_TRUE(seen[i]) << "listed but no longer different: " << list[i].Reason;
        }
    }
}

std::vector<std::int64_t> EveryDay(TDateParts first, TDateParts last) {
    std::vector<std::int64_t> days;
    for (std::int64_t day = DayNumber(first); day <= DayNumber(last); ++day) days.push_back(day);
    return days;
}

// The first and the last day of every month here that has a day in the range. Another calendar that
// names the same month and day on both has the same month on every day between: its day of the month
// counts up by one a day and starts again only with a new month.
std::vector<std::int64_t> EveryMonthsEnds(TDateParts first, TDateParts last) {
    std::vector<std::int64_t> days;
    const std::int64_t from = DayNumber(first), to = DayNumber(last);
    for (std::int32_t year = first.Year - 1; year <= last.Year; ++year) {
        const almanac::TLunarYear& months = almanac::LunarYearOf(year);
        for (std::int32_t k = 0; k < months.MonthCount; ++k) {
            const almanac::TLunarMonth& m = months.Months[static_cast<std::size_t>(k)];
            for (const std::int64_t day : {std::int64_t{m.FirstDay}, std::int64_t{m.FirstDay} + m.Days - 1}) {
                if (day >= from && day <= to) days.push_back(day);
            }
        }
    }
    return days;
}

// Checks every lunar date of the years: the same day, or (for a date the other calendar lacks or
// puts elsewhere) a day inside a listed range on either side.
template <std::size_t N, class TValid, class TDay>
void CompareLunarDates(const TKnownDifference (&list)[N], std::int32_t firstYear, std::int32_t lastYear, TValid valid,
                       TDay other) {
    std::vector<std::string> unexpected;
    std::vector<bool> seen(N, false);
    ForEachLunarDate({firstYear, lastYear}, [&](const TLunarDate& date) {
        const std::optional<std::int64_t> ours = almanac::DayNumberOfLunarDate(date);
        const bool theirsValid = valid(date);
        if (!ours && !theirsValid) return;
        const std::int64_t theirs = theirsValid ? other(date) : -1;
        if (ours && theirsValid && *ours == theirs) return;
        // A date on a listed day on either side, or missing on one side next to a listed day.
        const int listed = ours && ListedAt(list, *ours) >= 0 ? ListedAt(list, *ours)
                           : theirsValid && ListedAt(list, theirs) >= 0 ? ListedAt(list, theirs)
                           : !ours ? ListedAt(list, theirs + 1)
                                   : ListedAt(list, *ours - 1);
        if (listed >= 0) {
            seen[static_cast<std::size_t>(listed)] = true;
        } else {
            unexpected.push_back(Describe({date.Year, date.Month, date.IsLeap, date.Day}) + ": here " +
                                 (ours ? Iso(*ours) : "none") + ", there " + (theirsValid ? Iso(theirs) : "none"));
        }
    });
    EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " dates, first " << unexpected.front();
    for (std::size_t i = 0; i < N; ++i) EXPECT_TRUE(seen[i]) << "listed but no longer different: " << list[i].Reason;
}

TEST(TableAgreement, EveryDayOf1901To2050ButTheListedMonths) {
    CompareDays(kTableDifferences, EveryDay({1901, 1, 1}, {2050, 12, 31}), TableLunarDay);
}

TEST(TableAgreement, EveryLunarDateOf1901To2099ButTheListedMonths) {
    CompareLunarDates(
        kTableDifferences, kFirstLunarYear, kLastLunarYear, [](const TLunarDate& d) { return IsValidLunarDate(d); },
        [](const TLunarDate& d) { return static_cast<std::int64_t>(LunarToSolar(d)); });
}

// ICU is slow (tens of microseconds a day): asked at both ends of every month, which settles the days
// between.
TEST(IcuAgreement, EveryDayOf1901To2100ButIcusListedFaults) {
    TIcuChinese icu;
    CompareDays(kIcuDifferences, EveryMonthsEnds({1901, 1, 1}, {2100, 12, 31}),
                [&icu](std::int64_t day) { return IcuLunarDay(icu, day); });
}

}  // namespace
}  // namespace datecalc
