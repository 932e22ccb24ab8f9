#pragma once
// The month view of a wall calendar (万年历): for a Gregorian month, its title, the lunar years it
// lies in, and six weeks of day cells, Monday first, each with the Gregorian day and the text below
// it. The window's date pickers draw these cells; the command line writes them as text.
//
//   const TMonthSheet may = MonthSheet(2020, 5);
//   may.Title                  // u"2020年5月"
//   may.LunarYears             // u"庚子鼠年"
//   may.Weeks                  // 5: the weeks holding a day of May
//   may.Cells[0].Day           // 27: Monday 2020-04-27 opens the first week (InMonth false)
//   may.Cells[4].Below         // u"劳动节" (Special), Mark u"休", Rest true
//   may.Cells[12].Mark         // u"班": Saturday 2020-05-09 is a make-up working day (MakeUp)
//   may.Cells[26].Below        // u"闰四月": 2020-05-23 begins the leap fourth month
//   may.Cells[27].Below        // u"初二"
//   may.Cells[10].FullMoon     // true: 望 on 2020-05-07; its line cell is u"7 十五○"
//   MonthSheet(2023, 1).LunarYears   // u"壬寅虎年 癸卯兔年": the lunar new year falls in the month
//   MonthSheetLines(may)[2]    // u"\t\t\t\t1 劳动节休\t2 初十休\t3 十一休": the command line's lines
//
// The text below a day: its festival, else the solar term that begins on it, else, on the first day
// of a lunar month, the month's name (正月 … 十月, 冬月, 腊月; 闰四月 for a leap month), else the
// seasonal marker that begins on it (初伏, 中伏, 末伏, 一九 … 九九, 入梅, 出梅), else the lunar day. A day the lunar calendar does not cover has no text below it. The day of the full moon
// (望) is marked: FullMoon, and "○" after the text in the command line's lines.
// The marks 休 and 班 are the holiday data's (app/DayFacts.h): a year from 2000 on without a notice
// has its statutory days off marked 休 and no 班, and its months carry the note:
//   MonthSheetLines(MonthSheet(2028, 10))[0]   // u"2028年10月 戊申猴年\t2028年按放假办法推算（含补假，未含调休）"
// Before 1912 the lunar dates are those of the months actually issued (app/LunarDays.h), noted:
//   MonthSheetLines(MonthSheet(1673, 11))[0]   // u"1673年11月 癸丑牛年\t农历按当时颁行的历书"

// Nothing here fails for a month of the years 1..9999; a year or month outside them throws TFailure
// (kDateEncodeMessage), as building a date does.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/DayFacts.h"
#include "core/Text.h"

namespace datecalc {

// Index 0..6: Monday .. Sunday, the order of the columns.
inline constexpr std::u16string_view WeekdayHeads[7] = {u"一", u"二", u"三", u"四", u"五", u"六", u"日"};

struct TMonthCell {
    std::int64_t DayNumber = 0;  // days from 1899-12-30
    std::int32_t Day = 0;        // the Gregorian day of its month, [1, 31]
    bool InMonth = false;        // false for the days of the months before and after
    TText Below;                 // the text under the day (see above); may be empty
    bool Special = false;        // Below names a festival, a solar term or a seasonal marker
    bool FullMoon = false;       // the day of the full moon (望)
    std::u16string_view Mark;    // u"休", u"班" or empty
    bool Rest = false;           // an official day off, or a Saturday or Sunday that is not a make-up day
    bool MakeUp = false;         // a make-up working day (班)
    bool Computed = false;       // its year has no notice: the marks are the statutory days off
    bool Issued = false;         // its lunar date is that of the months actually issued (before 1912)
};

// The note of a month whose lunar dates are those actually issued.
inline constexpr std::u16string_view kIssuedSheetNote = u"农历按当时颁行的历书";

inline constexpr std::int32_t kSheetCells = 42;  // six weeks of seven days

struct TMonthSheet {
    std::int32_t Year = 0;   // [1, 9999]
    std::int32_t Month = 0;  // [1, 12]
    TText Title;             // u"2020年5月": the year with four digits, the month without a leading zero;
                             // before November 1582 marked u"（格里历外推）" (proleptic Gregorian)
    TText LunarYears;        // u"庚子鼠年", two names with a blank between when a lunar year begins in
                             // the month; empty where the lunar calendar does not reach
    TText Note;              // u"2028年按放假办法推算（含补假，未含调休）" when the month's marks are computed (a
                             // year without a notice, as rows 43 to 45 note it); kIssuedSheetNote for a
                             // month before 1912 (its lunar dates are those issued); else empty
    std::int32_t Weeks = 0;  // [4, 6]: the first rows that hold days of the month
    std::array<TMonthCell, kSheetCells> Cells{};  // row by row; the first row holds day 1
};

// Where the facts of a day come from; tests put their own in.
using TDayFactsSource = TDayFacts (*)(std::int64_t dayNumber);

// The cell of any day in 0001-01-01 .. 9999-12-31, InMonth left false.
TMonthCell MonthCell(std::int64_t dayNumber, TDayFactsSource facts = DayFacts);
TMonthSheet MonthSheet(std::int32_t year, std::int32_t month, TDayFactsSource facts = DayFacts);

// The lines of the month as the command line writes it: the title and the lunar years separated
// by a blank, then a tab and the note when there is one; the weekday heads 一 … 日 separated by
// tabs; then one line per week of the month, each cell "d 初一" (the day, a blank, the text below,
// "○" on the day of the full moon, then 休 or 班 when marked; only the day when there is no text
// below), cells separated by tabs, the days of other months empty.
std::vector<TText> MonthSheetLines(const TMonthSheet& sheet);

}  // namespace datecalc
