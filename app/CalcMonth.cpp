// Row 51: the month calendar (万年历) of every month asked for.
#include "app/Calculations.h"
#include "app/Holidays.h"
#include "app/LunarDays.h"
#include "app/MonthCalendar.h"
#include "app/Params.h"
#include "app/StrictInput.h"

namespace datecalc {

// 指定月份农历月历: per line of parameter one, the month's calendar; a line that names no month is
// refused on its own line. A month whose marks are computed (a year without a notice) notes it on
// its title line.
void CalcMonthCalendar(TCalcFrame& frame) {
    bool early = false;
    ForEachLine(frame, [&](const TParamLine& line) {
        std::int32_t year = 0;
        std::int32_t month = 0;
        ReadMonthLine(line.Trimmed, year, month);
        early |= DayNumberFromCivil(year, month, 1) < kFirstComputedLunarDay;
        for (const TText& text : MonthSheetLines(MonthSheet(year, month))) frame.Memo1.AddLine(text);
    });
    // The marks 休 and 班 come from the holiday data: say when it was not all used, as rows 43 to 45
    // do. Without the data the months stand unmarked and the press fails with the data's message.
    if (const TText note = early ? EraDataNote() : TText(); !note.empty()) frame.Memo1.AddNote(note);
    const std::shared_ptr<const THolidaySetup> holidays = CurrentHolidays();
    if (const TText note = UserFileNote(*holidays); !note.empty()) frame.Memo1.AddNote(note);
    HolidayCalendarOf(*holidays);
}

}  // namespace datecalc
