#pragma once
// Gregorian dates to lunar month and day, and the lunar date written in Chinese.
//
//   SolarToLunarCode(MakeDate(2000, 1, 1))     // 1125: day 25 of month 11
//   SolarToLunarCode(MakeDate(2020, 5, 23))    // -401: day 1 of the leap month 4
//   SolarToLunarCode(MakeDate(2051, 1, 1))     // 0: Gregorian years 1901..2050 only
//   LunarMonthText(MakeDate(2000, 1, 1))       // u"冬月"
//   LunarMonthText(MakeDate(2020, 5, 23))      // u"闰四" (a leap month has no "月")
//   LunarDayText(MakeDate(2000, 1, 1))         // u"廿五"
//   LunarYearOf(MakeDate(2000, 1, 1))          // 1999: month 11 began in lunar 1999
//   LunarYearText(MakeDate(2000, 1, 1))        // u"一九九九年"
//   SolarToLunarText(MakeDate(2020, 5, 23))    // u"二零二零年闰四初一"
//   SolarToLunarText(MakeDate(2051, 1, 1))     // u"二零五一年": no lunar month and day
//   SolarDayOfYear(MakeDate(2020, 12, 31))     // 366
//   NumberToChineseText(2020)                  // u"二零二零"
//
// The packed lunar code is 100 x month + day, negative for a leap month, 0 outside Gregorian
// 1901..2050. It carries no year: the lunar year follows from the month number, which is above the
// Gregorian month only for the months 11 and 12 that began in the previous Gregorian year.
#include <cstdint>
#include <string_view>

#include "core/DateTime.h"
#include "core/Text.h"

namespace datecalc {

inline constexpr std::int32_t kFirstSolarYear = 1901;  // earliest Gregorian year with a lunar code
inline constexpr std::int32_t kLastSolarYear = 2050;   // latest Gregorian year with a lunar code

// Month names, index = month number 1..12 (index 0 unused).
inline constexpr std::u16string_view LunarMonthNames[1 + 12] = {
    u"", u"一", u"二", u"三", u"四", u"五", u"六", u"七", u"八", u"九", u"十", u"冬", u"腊"};

// Day names, index = day 1..30 (index 0 unused).
inline constexpr std::u16string_view LunarDayNames[1 + 30] = {
    u"",     u"初一", u"初二", u"初三", u"初四", u"初五", u"初六", u"初七", u"初八", u"初九", u"初十",
    u"十一", u"十二", u"十三", u"十四", u"十五", u"十六", u"十七", u"十八", u"十九", u"二十",
    u"廿一", u"廿二", u"廿三", u"廿四", u"廿五", u"廿六", u"廿七", u"廿八", u"廿九", u"三十"};

// The digits 0..9, index = digit.
inline constexpr std::u16string_view ChineseDigits[10] = {u"零", u"一", u"二", u"三", u"四",
                                                          u"五", u"六", u"七", u"八", u"九"};

// Day within the Gregorian year: 1 for 1 January, up to 365 or 366.
std::int32_t SolarDayOfYear(TDateTime date) noexcept;

// The packed lunar code of the date's day; 0 outside Gregorian 1901..2050.
std::int32_t SolarToLunarCode(TDateTime date) noexcept;
std::int32_t LunarCodeOfDayNumber(std::int64_t dayNumber) noexcept;  // the same of a day number

// The lunar year of the date's day: the Gregorian year, less one when the lunar month number is
// above the Gregorian month. Outside Gregorian 1901..2050 the Gregorian year.
std::int32_t LunarYearOf(TDateTime date) noexcept;

// u"冬月", u"一月", u"闰四"; empty outside Gregorian 1901..2050.
TText LunarMonthText(TDateTime date);
// u"初一" .. u"三十"; empty outside Gregorian 1901..2050.
TText LunarDayText(TDateTime date);
// LunarYearOf written with ChineseDigits, then "年": u"二零二零年".
TText LunarYearText(TDateTime date);
// LunarYearText + LunarMonthText + LunarDayText.
TText SolarToLunarText(TDateTime date);
// Appends SolarToLunarText(date) to out; one conversion instead of three.
void AppendSolarToLunarText(TText& out, TDateTime date);
// SolarToLunarText of a day already split, built on the stack: a year of up to 11 units, 年, 闰,
// a month, 月 and a day of two.
using TLunarDateText = TShortText<40>;
TLunarDateText LunarDateText(const TCivilDay& day);

// The decimal digits of the integral part (truncated toward zero), each written with ChineseDigits;
// a negative number keeps its "-". No place-value characters: 1999 gives u"一九九九", 0 u"零".
// Empty for a value without an integral part in 64 bits (NaN, infinities, |value| >= 9.2e18).
TText NumberToChineseText(double value);

}  // namespace datecalc
