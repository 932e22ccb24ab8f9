#pragma once
// The seasonal markers of the Chinese almanac, on the solar-term days and lunar months of
// calendar/almanac and the day stems of calendar/ganzhi: 三伏, 数九, 入梅/出梅, the 七十二候 and the
// quarters of the Moon (月相).
//
//   DogDaysOf(2011)            // 初伏 2011-07-14, 中伏 07-24 (20 days), 末伏 08-13, 出伏 08-23
//   PlumRainsOf(2024)          // 入梅 2024-06-11, 出梅 2024-07-06
//   NinesOf(2020).First        // 2020-12-21 (冬至): 一九; 三九 begins 2021-01-08, 出九 2021-03-12
//   PentadsOf(2026)[6]         // 立春's 初候: {2026-02-04, term 2, position 0, term year 2026}
//   PentadsInYear(2027)[0]     // 冬至's 末候 of 2026: {2027-01-01, term 23, position 2, term year 2026}
//   MarkerOnDay(DayNumberFromCivil(2021, 1, 8))   // u"三九"
//   MoonPhaseOnDay(DayNumberFromCivil(2024, 9, 18)) // {2 (望), 2024-09-18 02:34 UT, 10:34 in Beijing}
//   MoonPhasesOfYear(2024)      // the 50 quarters whose Beijing time falls in 2024, in time order
//
// The rules, each counting the term's own day:
// - 三伏: 初伏 begins on the third 庚 day from 夏至, 中伏 on the fourth, 末伏 on the first 庚 day from
//   立秋; 出伏 is ten days after 末伏 begins. 中伏 thus lasts 10 or 20 days (末伏 minus 中伏).
// - 数九: 一九 begins on the day of 冬至, each 九 lasts nine days, 出九 is the 82nd day.
// - 入梅 on the first 丙 day from 芒种, 出梅 on the first 未 day from 小暑 (the almanac's rule).
// - 七十二候: each term's day begins its 初候, the 次候 five days later, the 末候 ten days later (it
//   runs to the next term: four to six days, as the terms lie 14 to 16 days apart).
// - 月相: the instants at which the Moon's apparent longitude exceeds the Sun's by 0, 90, 180, 270
//   degrees (朔, 上弦, 望, 下弦), calendar/astro's MoonPhaseJdTt turned into UT with its Delta T.
// Days are civil days as the almanac counts them (UTC+8 from 1929, Beijing local mean time before);
// MoonPhasesOfYear takes the year of Beijing time (UTC+8) for every year, as the solar-term times do.
//
// Day numbers count days from 1899-12-30 (core/DateTime.h). The quarters of each lunar year are
// computed on first use and kept (one entry of 13 x 4 instants per lunar year, never evicted, as the
// almanac's caches; about 0.6 kB a year, at most about 6 MB for every year).
//
// Error policy: the year functions take Gregorian years 1..9999 and throw std::out_of_range outside
// them; their days may lie in the year 10000 (数九 of 9999) or, for the 候 of a far year, in the last
// days of the year before. MarkerOnDay and MoonPhaseOnDay answer nothing for a day outside
// 0001-01-01..9999-12-31.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/DateTime.h"

namespace datecalc::seasons {

inline constexpr std::int32_t kFirstYear = 1;
inline constexpr std::int32_t kLastYear = 9999;

struct TDogDays {
    std::int32_t Chu;        // day number of 初伏's first day (the third 庚 day from 夏至)
    std::int32_t Zhong;      // 中伏 (the fourth)
    std::int32_t Mo;         // 末伏 (the first 庚 day from 立秋)
    std::int32_t End;        // 出伏: Mo + 10
    std::int32_t ZhongDays;  // Mo - Zhong: 10 or 20
};
TDogDays DogDaysOf(std::int32_t year);

struct TPlumRains {
    std::int32_t Start;  // 入梅: the first 丙 day from 芒种
    std::int32_t End;    // 出梅: the first 未 day from 小暑
};
TPlumRains PlumRainsOf(std::int32_t year);

// The nine 九 of the winter that begins at the year's 冬至: 一九 on First, the n-th (1..9) on
// First + 9 (n - 1), 出九 on First + 81.
inline constexpr std::int32_t kNineCount = 9;
struct TNines {
    std::int32_t First;
    std::int32_t Start(std::int32_t n) const noexcept { return First + 9 * (n - 1); }
    std::int32_t End() const noexcept { return First + 9 * kNineCount; }
};
TNines NinesOf(std::int32_t year);

// The 72 候 of the terms of a year (almanac::SolarTermsOf), from 小寒's 初候 (index 0) to 冬至's 末候
// (71): index = 3 * term + position, term as in almanac::SolarTermNames (0 = 小寒), position 0 = 初候,
// 1 = 次候, 2 = 末候. 冬至's 末候 may begin on 1 January of the next year, and far in the future 小寒's
// 初候 on 31 December of the year before.
inline constexpr std::int32_t kPentadCount = 72;
struct TPentad {
    std::int32_t FirstDay;
    std::int32_t Term;      // [0, 23]
    std::int32_t Position;  // [0, 2]
    std::int32_t TermYear;  // the year whose terms it belongs to, [0, 10000]
    std::int32_t Index() const noexcept { return 3 * Term + Position; }  // [0, 71]
};
std::array<TPentad, kPentadCount> PentadsOf(std::int32_t year);
// The 候 whose first days fall in the Gregorian year (as SolarTermsInYear lists terms), in order:
// 71 to 73 of them, from the terms of the year before, the year and the year after.
std::vector<TPentad> PentadsInYear(std::int32_t year);
inline constexpr std::u16string_view PentadPositionNames[3] = {u"初候", u"次候", u"末候"};

// The marker that begins on a day: u"初伏", u"中伏", u"末伏", u"一九" .. u"九九", u"入梅", u"出梅", or
// empty (no two of them begin on one day).
std::u16string_view MarkerOnDay(std::int64_t dayNumber);
std::u16string_view MarkerOnDay(const TCivilDay& day);  // the same, the date already split

// ----- the quarters of the Moon -----

inline constexpr std::u16string_view MoonPhaseNames[4] = {u"朔", u"上弦", u"望", u"下弦"};
inline constexpr std::int32_t kFullMoon = 2;

struct TMoonPhase {
    std::int32_t Quarter;  // [0, 3]: index into MoonPhaseNames
    double JdUt;
};

// The instant of a quarter of a lunation (numbered as in calendar/astro), in UT.
double MoonPhaseJdUt(std::int64_t lunation, std::int32_t quarter);
// Every quarter whose instant, in Beijing time (UTC+8) rounded to the second, falls in the year.
std::vector<TMoonPhase> MoonPhasesOfYear(std::int32_t year);
// The quarter whose instant falls on the civil day, if any (at most one does).
std::optional<TMoonPhase> MoonPhaseOnDay(std::int64_t dayNumber);

// The civil minute an instant falls in (Beijing time, its local mean time before 1929), counted
// from 00:00 of the day number 0 (1899-12-30).
std::int64_t CivilMinuteOf(double jdUt) noexcept;
// The quarter on the civil day and the minute of the day it falls in ([0, 1439]), as MoonPhaseOnDay
// and CivilMinuteOf give them; for 1900..2100 from the table of calendar/seasons/QuarterMinutes.h
// (no instant solved: a batch of days costs next to nothing), else from the engine.
struct TMoonPhaseMinute {
    std::int32_t Quarter;  // [0, 3]
    std::int32_t Minute;   // [0, 1439]
};
std::optional<TMoonPhaseMinute> MoonPhaseMinuteOnDay(std::int64_t dayNumber);

}  // namespace datecalc::seasons
