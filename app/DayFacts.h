#pragma once
// What the month calendar needs to know of one day: its lunar date, the solar term that begins on
// it, its festival, the seasonal marker that begins on it (calendar/seasons), whether it holds the
// full moon, and whether it is an official day off (休) or a make-up working day (班).
//
//   DayFacts(DayNumberFromCivil(2020, 5, 23))  // lunar 2020 闰4-1, no term, no festival, no mark
//   DayFacts(DayNumberFromCivil(2020, 5, 5))   // lunar 2020 4-13, Term u"立夏"
//   DayFacts(DayNumberFromCivil(2020, 6, 25))  // lunar 2020 5-5, Festival u"端午"
//   DayFacts(DayNumberFromCivil(2020, 10, 1))  // Festival u"中秋" (the lunar festival comes first),
//                                              // Mark DayOff
//   DayFacts(DayNumberFromCivil(2020, 5, 9))   // Mark WorkDay: a Saturday worked for 劳动节
//   DayFacts(DayNumberFromCivil(2020, 7, 16))  // Marker u"初伏"
//   DayFacts(DayNumberFromCivil(2020, 5, 7))   // FullMoon: 望 at 18:45 Beijing time
//
// The marks are those of the holiday data (app/Holidays.h): the official notices, and for a year
// from 2000 on without a notice its statutory days off, computed (Computed set; no make-up days), as
// rows 43 to 45 count them. A year before 2000, or the data not loaded: no marks.
//   DayFacts(DayNumberFromCivil(2027, 10, 1))  // Festival u"国庆节", Mark DayOff, Computed
// The lunar date and the lunar festivals are those of the calendar the lunar rows show (app/LunarDays.h:
// the months actually issued before 1912, the computed calendar after), the terms those of
// calendar/almanac, for every day of 0001-01-01..9999-12-31.
// Day numbers count days from 1899-12-30 (core/DateTime.h). Nothing fails: a day outside the range
// gives LunarMonth 0 and empty texts.
#include <cstdint>
#include <string_view>

namespace datecalc {

enum class TDayMark : std::uint8_t {
    None,
    DayOff,   // 休: an official day off
    WorkDay,  // 班: a make-up working day
};

struct TDayFacts {
    std::int32_t LunarYear = 0;   // the lunar year the day lies in (numbered by its Gregorian start)
    std::int32_t LunarMonth = 0;  // [1, 12]; 0 when the lunar date is not known or its month has no number
    std::int32_t LunarDay = 0;    // [1, 30]
    bool LeapMonth = false;       // the leap month that follows LunarMonth
    std::u16string_view Term;      // the solar term that begins on the day, or empty
    std::u16string_view Festival;  // the day's first festival (lunar ones first), or empty
    TDayMark Mark = TDayMark::None;
    std::u16string_view Marker;    // 初伏/中伏/末伏, 一九 … 九九, 入梅 or 出梅 beginning that day, or empty
    bool FullMoon = false;         // the instant of 望 falls on the day
    bool Computed = false;  // the day's year has no notice: its marks are the statutory days off
    bool Issued = false;    // the lunar date is that of the months actually issued
    std::u16string_view MonthName{};  // 正月 … 腊月, 闰四月, also a month without a number (一月 of 武周);
                                      // empty: the name of LunarMonth and LeapMonth
};

TDayFacts DayFacts(std::int64_t dayNumber);

}  // namespace datecalc
