#pragma once
// Dates about a person: age in years, star sign, and the birth date in a resident ID number.
//
//   AgeInYears(MakeDate(1990, 12, 31), MakeDate(2020, 1, 1))   // 30: only the years count
//   ConstellationName(MakeDate(2020, 11, 30))                  // u"蛇夫座"
//   ConstellationName(MakeDate(2020, 1, 19))                   // u"射手座"
//   IdNumberToBirthDate(u"110101199003151234")                 // 1990-03-15
//   IdNumberToBirthDate(u"110101900315123")                    // 1990-03-15 (yy 10..99: 19yy)
//   IdNumberToBirthDate(u"110101050315123")                    // 2005-03-15 (yy 00..09: 20yy)
//   IdNumberToBirthDate(u"11010119901315123X")                 // 0: month 13
//
// Error policy: none of these fail. A text that gives no birth date gives 0.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/DateTime.h"

namespace datecalc {

// The year of `now` minus the year of `birth`; month and day play no part.
std::int32_t AgeInYears(TDateTime birth, TDateTime now) noexcept;

// One span of the star-sign table: from day `FirstDay` of the month on, `Name` applies.
struct TStarSignSpan {
    std::int32_t FirstDay;  // 0 marks an unused span
    std::u16string_view Name;
};

// Index = month (1..12); row 0 is a dummy so that index equals value. Each row holds the spans of
// one month in order: the name of day 1, then the name from each boundary day on (November has
// two boundaries). Thirteen names in all, the twelve of the zodiac and 蛇夫座.
inline constexpr std::array<std::array<TStarSignSpan, 3>, 1 + 12> StarSignMonths = {{
    {{{0, u""}, {0, u""}, {0, u""}}},
    {{{1, u"射手座"}, {20, u"魔羯座"}, {0, u""}}},     // 1
    {{{1, u"魔羯座"}, {18, u"宝瓶座"}, {0, u""}}},     // 2
    {{{1, u"宝瓶座"}, {13, u"双鱼座"}, {0, u""}}},     // 3
    {{{1, u"双鱼座"}, {19, u"牡羊座"}, {0, u""}}},     // 4
    {{{1, u"牡羊座"}, {14, u"金牛座"}, {0, u""}}},     // 5
    {{{1, u"金牛座"}, {23, u"双子座"}, {0, u""}}},     // 6
    {{{1, u"双子座"}, {22, u"巨蟹座"}, {0, u""}}},     // 7
    {{{1, u"巨蟹座"}, {11, u"狮子座"}, {0, u""}}},     // 8
    {{{1, u"狮子座"}, {17, u"处女座"}, {0, u""}}},     // 9
    {{{1, u"处女座"}, {31, u"天秤座"}, {0, u""}}},     // 10
    {{{1, u"天秤座"}, {24, u"天蝎座"}, {30, u"蛇夫座"}}},  // 11
    {{{1, u"蛇夫座"}, {18, u"射手座"}, {0, u""}}},     // 12
}};

// The star-sign name of the value's month and day; empty for a month outside 1..12.
std::u16string_view ConstellationName(TDateTime value) noexcept;

// The birth date of an 18-character (characters 7-14: yyyymmdd) or 15-character (characters 7-12:
// yymmdd) resident ID number, at 00:00; 0 for any other length, a date that does not read as
// whole numbers, or an impossible date. The check character and the other characters are not
// examined.
TDateTime IdNumberToBirthDate(std::u16string_view text) noexcept;

}  // namespace datecalc
