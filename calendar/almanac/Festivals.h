#pragma once
// The traditional festivals and the public days of a date, on the calendar of ChineseCalendar.h.
//
//   FestivalsOfDay(DayNumberFromCivil(2025, 1, 28))   // bit kNewYearsEve: 除夕, 腊月廿九 of a year
//                                                     // whose last month has 29 days
//   FestivalsOfDay(DayNumberFromCivil(2025, 4, 4))    // bit kQingming: the day 清明 begins
//   FestivalsOfDay(DayNumberFromCivil(2025, 10, 1))   // bit kNationalDay
//   AlmanacDayOf(DayNumberFromCivil(2020, 5, 23))     // {{2020, 4, 1, true}, -1, 0}
//
// Lunar festivals fall in regular months only (闰五月初五 is no 端午). 除夕 is the last day of the
// lunar year: 三十, or 廿九 when its last month has 29 days. 清明 and 冬至 are the days those terms
// begin. 元旦, 劳动节 and 国庆节 are 1 January, 1 May and 1 October.
//
// Error policy: a day outside 0001-01-01..9999-12-31 has no festivals and no almanac day (nullopt).
#include <cstdint>
#include <optional>
#include <string_view>

#include "calendar/almanac/ChineseCalendar.h"

namespace datecalc::almanac {

// Bit numbers of FestivalsOfDay, in the order the full lunar answer lists them.
enum TFestival : std::int32_t {
    kSpringFestival, kLanternFestival, kDragonHead, kDragonBoat, kQixi, kGhostFestival, kMidAutumn,
    kDoubleNinth, kLaba, kLittleNewYear, kNewYearsEve, kQingming, kWinterSolstice, kNewYearsDay,
    kLabourDay, kNationalDay, kFestivalCount
};

// Index = TFestival.
inline constexpr std::u16string_view FestivalNames[kFestivalCount] = {
    u"春节", u"元宵", u"龙抬头", u"端午", u"七夕", u"中元", u"中秋", u"重阳",
    u"腊八", u"小年", u"除夕", u"清明", u"冬至", u"元旦", u"劳动节", u"国庆节"};

struct TAlmanacDay {
    TLunarDate Lunar;
    std::int32_t Term;        // index into SolarTermNames of the term beginning that day, or -1
    std::uint32_t Festivals;  // bit f set for each TFestival f of the day
};

// Everything the almanac says about one civil day.
std::optional<TAlmanacDay> AlmanacDayOf(std::int64_t dayNumber);
// The festivals of a day on another lunar calendar (the months actually issued in history): its
// lunar date there (a month numbered 0 has no lunar festival), whether it ends its lunar year, and the
// term beginning on it (-1 for none).
std::uint32_t FestivalsOn(std::int64_t dayNumber, const TLunarDate& lunar, bool lastOfLunarYear, std::int32_t term);
std::uint32_t FestivalsOn(const TCivilDay& day, const TLunarDate& lunar, bool lastOfLunarYear, std::int32_t term);
// AlmanacDayOf(dayNumber)->Festivals, or 0.
std::uint32_t FestivalsOfDay(std::int64_t dayNumber);

}  // namespace datecalc::almanac
