// Agreement with an independent Chinese calendar: ICU's, which computes new moons and solar terms
// astronomically at UTC+8. Where a new moon or a major solar term falls within minutes of midnight
// the two can fall on either side; every such difference is listed below, and any other fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/lunar/LunarToSolar.h"
#include "calendar/lunar/SolarToLunar.h"
#include "tests/support/IcuChinese.h"
#include "tests/support/LunarAgreement.h"
#include "tests/support/LunarDates.h"

namespace datecalc {
namespace {

// Gregorian days on which ICU names another lunar date; times are UTC+8.
const TKnownDifference kIcuDifferences[] = {
    {{1917, 3, 23}, {1917, 5, 20}, "leap month 2 here, 3 in ICU: 谷雨 at 00:10 on 04-21, which ICU puts on 04-20"},
    {{1922, 6, 25}, {1922, 8, 22}, "leap month 5 here, 6 in ICU: 大暑 at 00:12 on 07-24, which ICU puts on 07-23"},
    {{1954, 2, 3}, {1954, 3, 4}, "month 1 begins 02-03 (new moon 23:55), in ICU 02-04"},
    {{1955, 2, 22}, {1955, 3, 23}, "month 2 begins 02-22 (new moon 23:54), in ICU 02-23"},
    {{1987, 7, 26}, {1987, 9, 22}, "leap month 6 here, 7 in ICU: 处暑 at 00:08 on 08-24, which ICU puts on 08-23"},
    {{1999, 1, 17}, {1999, 2, 15}, "month 12 of 1998 begins 01-17 (new moon 23:46), in ICU 01-18"},
    {{2012, 8, 17}, {2012, 9, 15}, "month 7 begins 08-17 (new moon 23:54), in ICU 08-18"},
    {{2018, 11, 7}, {2018, 12, 6}, "month 10 begins 11-08 (new moon 00:02), in ICU 11-07"},
    {{2027, 2, 6}, {2027, 3, 7}, "month 1 begins 02-06 (new moon 23:56), in ICU 02-07"},
    {{2030, 2, 2}, {2030, 3, 3}, "month 1 begins 02-03 (new moon 00:07), in ICU 02-02"},
    {{2070, 3, 12}, {2070, 4, 10}, "month 2 begins 03-12 (new moon 23:52), in ICU 03-13"},
    {{2089, 9, 4}, {2089, 10, 3}, "month 8 begins 09-05, in ICU 09-04 (new moon about 23:58 on 09-04)"},
    {{2097, 8, 7}, {2097, 9, 5}, "month 7 begins 08-08, in ICU 08-07 (new moon within a minute of midnight)"},
};

// Every day of 1901..2050: the same lunar year, month, leap flag and day, except exactly on the
// listed days.
TEST(IcuChineseCalendar, NamesTheSameLunarDateOnEveryDayOf1901To2050ButTheListedOnes) {
    TIcuChinese icu;
    std::vector<std::string> unexpected;
    for (std::int64_t day = DayNumberFromCivil(1901, 1, 1); day <= DayNumberFromCivil(2050, 12, 31); ++day) {
        const TLunarDay ours = TableLunarDay(day);
        const TLunarDay theirs = IcuLunarDay(icu, day);
        const bool listed = ListedAt(kIcuDifferences, day) >= 0;
        if ((ours == theirs) == listed) {
            unexpected.push_back(Iso(day) + ": here " + Describe(ours) + ", ICU " + Describe(theirs) +
                                 (listed ? " (listed as a difference)" : ""));
        }
    }
    EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " days, first " << unexpected.front();
}

// Every valid lunar date of 1901..2099 falls on the same day, except for dates on the listed days;
// and every listed difference shows here or on the Gregorian side.
TEST(IcuChineseCalendar, PutsEveryLunarDateOf1901To2099OnTheSameDayButTheListedOnes) {
    TIcuChinese icu;
    std::vector<std::string> unexpected;
    std::vector<bool> seen(std::size(kIcuDifferences), false);
    ForEachLunarDate({kFirstLunarYear, kLastLunarYear}, [&](const TLunarDate& date) {
        if (!IsValidLunarDate(date)) return;
        const auto ours = static_cast<std::int64_t>(LunarToSolar(date));
        const std::int64_t theirs = icu.DayNumberOf(date.Year, date.Month, date.IsLeap, date.Day);
        if (ours == theirs) return;
        const int known = ListedAt(kIcuDifferences, ours);
        if (known >= 0) {
            seen[static_cast<std::size_t>(known)] = true;
        } else {
            unexpected.push_back(Describe({date.Year, date.Month, date.IsLeap, date.Day}) + ": here " + Iso(ours) +
                                 ", ICU " + Iso(theirs));
        }
    });
    EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " dates, first " << unexpected.front();
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_TRUE(seen[i]) << "listed but no longer different: " << kIcuDifferences[i].Reason;
    }
}

}  // namespace
}  // namespace datecalc
