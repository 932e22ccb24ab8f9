#pragma once
// The almanac facts of one civil day (Tier A): the month by the 节, and the cycles of Cycles.h placed
// on it.
//
//   DayAlmanacOf(DayNumberFromCivil(2024, 9, 18))   // 乙酉 day, 酉 month (白露 was 09-07): 建, 玉堂, 冲兔 煞东, 轸
//   DayAlmanacOf(DayNumberFromCivil(2024, 9, 7))    // the 白露 day: 酉 month already, Jie = 16 (白露), 除 as the day before
//
// Month convention (as printed almanacs): the whole civil day on which a 节 (小寒, 立春, 惊蛰 … 大雪) begins
// belongs to the new month, so the 建除 of that day repeats the day before's (叠日). The 节 days are those of
// calendar/almanac (UTC+8 from 1929, Beijing local mean time before). The year of the 九星 turns on the
// 立春 day by the same convention.
//
// Day marks (Marks, bits 1 << index into kDayMarkNames): the days 卷十一 names by the season, the Moon or
// the lunar month rather than by a stem or branch:
// - 伏社日: the days 初伏, 中伏 and 末伏 begin (calendar/seasons: 卷十二 "夏至後三庚為初伏四庚為中伏立秋後
//   初庚為末伏"), and the two 社日, the 戊 days nearest 春分 and 秋分 (卷十二 10b "二分前後近戊為社"; when
//   two 戊 days lie five days either side, the one before);
// - 土王用事后: the 18 days before each 立春, 立夏, 立秋 and 立冬 (their civil days, not counted);
// - 朔弦望日: a quarter of the Moon (朔, 上弦, 望, 下弦) falls on the day (calendar/seasons);
// - 每月十二日, 每月十五日: the 12th and 15th of the lunar month (calendar/almanac's computed calendar;
//   PlaceLunarDay puts another calendar's day in its place);
// - 霜降后立春前: from the civil day of 霜降 to the day before 立春;
// - 月忌日: the 5th, 14th and 23rd of the lunar month (卷六 "俗以每月初五十四二十三日為月忌"), as the 12th.
//
// Error policy: a day outside 0001-01-01..9999-12-31 throws std::out_of_range.
#include <cstdint>
#include <string_view>

namespace datecalc::huangli {

struct TDayAlmanac {
    std::int64_t Day = 0;             // day number (days since 1899-12-30)
    std::int32_t Cycle = 0;           // the day's 干支 [0, 59]
    std::int32_t MonthBranch = 0;     // 月建 [0, 11]
    std::int32_t StarYear = 0;        // the 立春 year that holds the day (the 九星 and month-star year)
    std::int32_t Jie = -1;            // the 节 beginning that day (index into almanac::SolarTermNames), or -1
    double JieJdUt = 0;               // its instant, when Jie >= 0
    std::int32_t Officer = 0;         // 建除 [0, 11]
    std::int32_t Deity = 0;           // 值神 [0, 11]
    std::int32_t Mansion = 0;         // 星宿 [0, 27]
    std::int32_t YearStarNumber = 0;  // [1, 9]
    std::int32_t MonthStarNumber = 0; // [1, 9]
    std::uint32_t Marks = 0;          // day marks, bit 1 << index into kDayMarkNames

    std::int32_t Stem() const noexcept { return Cycle % 10; }
    std::int32_t Branch() const noexcept { return Cycle % 12; }
    bool HasMark(std::int32_t mark) const noexcept { return (Marks >> mark & 1U) != 0; }
};

inline constexpr std::u16string_view kDayMarkNames[] = {u"伏社日",     u"土王用事后", u"朔弦望日",
                                                        u"每月十二日", u"每月十五日", u"霜降后立春前",
                                                        u"月忌日"};
inline constexpr std::int32_t kDayMarkCount = 7;
inline constexpr std::int32_t kMarkDogOrAltar = 0;   // 伏社日
inline constexpr std::int32_t kMarkEarthRules = 1;   // 土王用事后
inline constexpr std::int32_t kMarkMoonQuarter = 2;  // 朔弦望日
inline constexpr std::int32_t kMarkTwelfth = 3;      // 每月十二日
inline constexpr std::int32_t kMarkFifteenth = 4;    // 每月十五日
inline constexpr std::int32_t kMarkFrostToSpring = 5;  // 霜降后立春前
inline constexpr std::int32_t kMarkMonthAvoid = 6;     // 月忌日

// Sets the marks of the lunar month's 12th, 15th and 月忌日 from a lunar day [1, 30] (0: none).
void PlaceLunarDay(TDayAlmanac& day, std::int32_t lunarDay) noexcept;

TDayAlmanac DayAlmanacOf(std::int64_t dayNumber);

// The twelve 时辰 of a day whose 干支 is dayCycle: the 子 period's 干支 (the first of twelve in a row) and,
// for each branch, its 值神 (the day's branch takes the month's place in the rule of Cycles.h).
std::int32_t FirstPeriodCycle(std::int32_t dayCycle) noexcept;

}  // namespace datecalc::huangli
