#pragma once
// The lunar conversions worked step by step, the plain way: year by year from the anchor, month by
// month through a run, recursion into the previous year, texts searched for month names. The
// library derives look-up tables from the same two tables; the tests hold the two equal.
//
//   reference::LunarToSolar({2020, 4, 1, true})          // 2020-05-23
//   reference::SolarToLunarCode(MakeDate(2034, 1, 1))    // -1111
//   reference::LunarYear(MakeDate(2000, 1, 1))           // 1999
#include <cstdint>

#include "calendar/lunar/LunarToSolar.h"
#include "core/DateTime.h"

namespace datecalc::reference {

// LunarMonthInfo, years 1900..2100.
std::int32_t LeapMonth(std::int32_t year);
std::int32_t MonthDays(std::int32_t year, std::int32_t month);  // month <= 12
std::int32_t LeapMonthDays(std::int32_t year);
std::int32_t YearDays(std::int32_t year);
bool IsValidLunarDate(const TLunarDate& date);
TDateTime LunarToSolar(const TLunarDate& date);

// LunarYearCode, Gregorian years 1901..2050.
std::int32_t SolarDayOfYear(TDateTime date);
std::int32_t SolarToLunarCode(TDateTime date);
TText LunarMonthText(TDateTime date);
TText LunarDayText(TDateTime date);
std::int32_t LunarYear(TDateTime date);  // by searching the month text for a month name
TText LunarYearText(TDateTime date);
TText SolarToLunarText(TDateTime date);
TText NumberToChineseText(double value);  // whole numbers from 0 up

}  // namespace datecalc::reference
