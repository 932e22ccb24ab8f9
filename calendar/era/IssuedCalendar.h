#pragma once
// The lunar months actually issued, one line of them through history: where regimes ran side by
// side, the orthodox line of the standard conversion tables (魏 for 三国, the southern dynasties
// for 南北朝, the 五代 for 五代十国, 宋 for 宋辽金夏), from the era table's months.
//
//   TIssuedCalendar c = BuildIssuedCalendar(table);
//   c.MonthOfDay(DayNumberFromCivil(1673, 11, 9))   // 清 康熙十二年十月, first day 1673-11-09
//                                                   // (computed today's way it begins 11-08)
//   c.YearMonths(1631)                              // the thirteen months of 崇祯四年 (闰十一月)
//   c.YearMonths(700)                               // 武周 久视元年: 正月 (建子), 腊月, 一月, 二月 … 十月
//   IssuedMonthName(m)                              // u"正月" … u"腊月", u"闰四月", u"一月", u"建子月"
//
// The line (kOrthodoxLine below): each entry names a dynasty (its name in the data, TEraDynasty::
// Names[0]) and the Julian date from which it leads. Months are taken whole, in time order: at each
// month start the leading dynasty's month that begins there, else the month the leader before or
// after it begins there, else another regime's (where the leaders' data has a gap: 317 between 西晋
// and 东晋 from 前凉, 552 and 555 from 西魏, 947 and 951 from 辽),
// else, where no regime's data has a month, the months computed today's way (calendar/almanac),
// cut to fit the gap (元's 1328 正月, TIssuedMonth::Dynasty -1); a gap longer than 400 days
// ends the line. A record the data gives an odd
// length (the same month begun a day apart in two eras) is taken with the length that meets the
// next month.
//
// Lunar years: a year begins with its 正月 (also the 建子 正月 of 武周 and 新) or with 建子月 (唐肃宗's
// nameless year) and is numbered by the Gregorian year that holds its first day plus 45 days, so
// that 武周's years, begun in November or December, carry the number of the year that holds most of
// them (天授元年 = 690), as the standard tables write them. The months before the first such
// beginning belong to the year before it.
//
// Days are day numbers (days since 1899-12-30). Nothing here throws; a day outside the months
// gives nullptr.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "calendar/era/EraTable.h"

namespace datecalc {

// One step of the orthodox line: `Dynasty` leads from the Julian date Year-Month-Day on.
struct TOrthodoxStep {
    std::u16string_view Dynasty;
    std::int32_t Year, Month, Day;  // Julian calendar, astronomical year numbers
};

// In time order. Each entry begins where the dynasty before it ended in the data (its last era's
// last day plus one), except where the standard tables switch at the new dynasty's first era:
// 东汉 at 建武元年 (更始 ran on to the end of 25), 明 at 洪武元年.
inline constexpr TOrthodoxStep kOrthodoxLine[] = {
    {u"西汉", -220, 1, 1},  // from the data's first months (秦 before it: no month of it is asked)
    {u"新", 9, 1, 15},      {u"西汉", 23, 10, 7},   {u"东汉", 25, 8, 5},    {u"曹魏", 220, 11, 26},
    {u"西晋", 266, 2, 5},   {u"东晋", 317, 4, 6},   {u"刘宋", 420, 7, 8},   {u"南齐", 479, 5, 28},
    {u"南梁", 502, 4, 21},  {u"陈", 557, 11, 13},   {u"隋", 589, 2, 11},    {u"唐", 618, 6, 13},
    {u"武周", 690, 10, 16}, {u"唐", 705, 2, 21},    {u"后梁", 907, 6, 5},   {u"后唐", 923, 11, 19},
    {u"后晋", 937, 1, 12},  {u"后汉", 947, 1, 12},  {u"后周", 951, 1, 2},   {u"北宋", 960, 2, 3},
    {u"南宋", 1127, 3, 21}, {u"元", 1279, 3, 20},   {u"明", 1368, 1, 23},   {u"清", 1644, 4, 26},
};

struct TIssuedMonth {
    std::int64_t First;       // day number of 初一
    std::int32_t LunarYear;   // the lunar year it belongs to (numbered as above)
    std::int32_t Dynasty;     // index in TEraTable::Dynasties of the regime whose month it is; -1 computed
    std::uint8_t Length;      // days
    TEraMonthKind Kind;
    std::uint8_t Number;      // as TEraMonth::Number
    bool StartsYear;          // the first month of its lunar year
    std::int32_t Source;      // index in TEraTable::Months of the record it comes from; -1 computed
};

class TIssuedCalendar {
public:
    std::vector<TIssuedMonth> Months;  // contiguous: each begins the day after the one before ends

    // The month that holds the day, or nullptr before the first or after the last.
    const TIssuedMonth* MonthOfDay(std::int64_t day) const noexcept;
    // The months of the lunar year, in order; empty when the calendar does not hold its beginning.
    // The data ends with a year (宣统三年十二月): its last year is whole.
    std::span<const TIssuedMonth> YearMonths(std::int32_t lunarYear) const noexcept;
    // The first day after the last month (the computed calendar goes on from there).
    std::int64_t EndDay() const noexcept;
    // The last lunar year the calendar holds.
    std::int32_t LastYear() const noexcept;
};

TIssuedCalendar BuildIssuedCalendar(const TEraTable& table);

// The month's name: the program's names for regular and leap months (正月 … 冬月, 腊月, 闰四月),
// the era names for the others (腊月 and 一月 of 武周, 后九月, 建子月 …).
std::u16string_view IssuedMonthName(const TIssuedMonth& month) noexcept;
std::u16string_view IssuedMonthName(TEraMonthKind kind, std::uint8_t number) noexcept;

// The regular month number (1..12) as the lunar rows read and write it (a leap month: the number of
// the month it follows, 后九月 9); 0 for a month with no such number (腊月 and 一月 of 武周, 建子月 …).
std::int32_t IssuedMonthNumber(const TIssuedMonth& month) noexcept;
inline bool IsLeapMonth(const TIssuedMonth& month) noexcept {
    return month.Kind == TEraMonthKind::Leap || month.Kind == TEraMonthKind::Later;
}

}  // namespace datecalc
