#pragma once
// The lunar calendar the lunar rows (47 to 49, 51) and the window's month calendar show: for the years
// the era data holds, the months actually issued (calendar/era/IssuedCalendar.h: the Qing calendar
// from 1645, before it one orthodox line of regimes); after them, and for every year when the data
// cannot be loaded, the computed calendar of calendar/almanac.
//
//   ShownLunarDay(DayNumberFromCivil(1673, 11, 9))   // 康熙十二年 十月初一, Issued (computed: 初二)
//   ShownLunarDay(DayNumberFromCivil(2020, 5, 23))   // 2020 闰四月初一, not Issued
//   ShownLunarYear(700).Months                       // 正月 (699-11-30), 腊月, 一月, 二月 … 十月
//   ShownDayOfLunarDate({1630, 4, 3, false})         // 1630-05-14
//
// Lunar years are numbered as the Gregorian year their first month begins in (武周's, begun in
// November or December, by the year that holds most of them). Days are day numbers.
//
// Error policy: nothing throws for a day in 0001-01-01..9999-12-31 or a year in 1..9999 (the
// computed calendar's own range errors pass through for others). A missing or malformed era file
// is no error here: the computed calendar answers, and EraDataNote says why.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "calendar/almanac/Anniversary.h"
#include "calendar/lunar/LunarToSolar.h"
#include "app/ResultArea.h"
#include "core/Text.h"

namespace datecalc {

// The lunar years before this one, and the days before its first (1912-02-18), are looked up in the
// era data; the data ends with 宣统三年.
inline constexpr std::int32_t kFirstComputedLunarYear = 1912;
inline constexpr std::int64_t kFirstComputedLunarDay = 4'432;

struct TShownLunarDay {
    std::int32_t Year = 0;
    std::int32_t Month = 0;  // [1, 12]; 0 for a month without a number (武周's 腊月 and 一月, 建子月 …)
    bool IsLeap = false;
    std::int32_t Day = 0;    // [1, 30]
    std::u16string_view MonthName;  // 正月 … 腊月, 闰四月, 一月, 建子月
    bool LastOfYear = false;  // 除夕
    bool Issued = false;      // from the months actually issued
};

struct TShownLunarMonth {
    std::int32_t Month;  // as TShownLunarDay
    bool IsLeap;
    std::u16string_view Name;
    std::int64_t FirstDay;
    std::int32_t Days;
    std::int64_t Lunation;  // the new moon nearest its first day (calendar/astro numbering)
};

struct TShownLunarYear {
    std::vector<TShownLunarMonth> Months;
    bool Issued = false;
};

std::optional<TShownLunarDay> ShownLunarDay(std::int64_t day);
std::optional<TShownLunarDay> ShownLunarDay(const TCivilDay& day);  // the same, the date already split

// The lunar date with the term beginning that day (-1 for none) and the festivals (bits as
// almanac::FestivalsOfDay, the lunar ones on the calendar shown).
struct TShownAlmanacDay {
    TShownLunarDay Lunar;
    std::int32_t Term;
    std::uint32_t Festivals;
};
std::optional<TShownAlmanacDay> ShownAlmanacDay(std::int64_t day);
std::optional<TShownAlmanacDay> ShownAlmanacDay(const TCivilDay& day);  // the same, the date already split
TShownLunarYear ShownLunarYear(std::int32_t year);
// nullopt when the date does not exist (as DayNumberOfLunarDate, on the calendar shown for its year).
std::optional<std::int64_t> ShownDayOfLunarDate(const TLunarDate& date, bool* issued = nullptr);

// The calendar shown, for the yearly rules of calendar/almanac/Anniversary.h (row 52 and what
// exports it).
extern const almanac::TLunarCalendarSource kShownLunarCalendar;

// The note an answer from the issued months carries, and the one that says the era data could not
// be had (empty when it was).
inline constexpr std::u16string_view kIssuedMonthsNote =
    u"1912年以前的农历按当时颁行的历书（年号数据；三国取魏，南北朝取南朝，五代十国取五代，宋辽金夏取宋），其后按现行规则推算";
TText EraDataNote();
// Adds the notes a lunar answer carries: kIssuedMonthsNote when it came from the issued months, and
// EraDataNote when it concerns a day or year before 1912 and the era data could not be had.
void NoteLunarCalendar(TResultArea& area, bool issued, bool early);

// The lunar date as the rows write it: the 干支 of the lunar year, the month's name and the day's
// (u"甲辰年八月十六").
void AppendLunarDayText(TText& out, const TShownLunarDay& date);

}  // namespace datecalc
