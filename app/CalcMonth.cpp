// Row 51: the month calendar (万年历) of every month asked for.
#include "app/Calculations.h"
#include "app/Holidays.h"
#include "app/LunarDays.h"
#include "app/MonthCalendar.h"
#include "app/Params.h"
#include "app/StrictInput.h"
#include "app/WesternDates.h"

namespace datecalc {
namespace {

// The year and month a line names: "yyyymm", "yyyy" S "mm" with one separator S of "-", "/", ".", a
// date as ReadDateText reads it, or a Julian date (app/WesternDates.h: the Gregorian month that holds
// it). Refuses the line otherwise.
void ReadMonthLine(std::u16string_view line, std::int32_t& year, std::int32_t& month) {
    std::int32_t monthDigits = 0;
    if (line.size() == 6 && Digits(line.data(), 6) >= 0) {
        monthDigits = 2;
    } else if (line.size() == 7 && (line[4] == u'-' || line[4] == u'/' || line[4] == u'.')) {
        monthDigits = 2;
    }
    if (monthDigits > 0) {
        year = Digits(line.data(), 4);
        month = Digits(line.data() + line.size() - static_cast<std::size_t>(monthDigits),
                       static_cast<std::size_t>(monthDigits));
        if (year < 0 || month < 1 || month > 12) throw TLineRefusal(kBadInputMessage);
        if (year < kMinYear) throw TLineRefusal(kYearRangeMessage);
        return;
    }
    if (IsJulianDateText(line)) {  // 儒略06260702: the Gregorian month that holds the day
        std::int64_t day = 0;
        bool julian = false;
        if (!ReadWesternDay(line, day, julian, false)) throw TLineRefusal(kBadInputMessage);
        if (day < kMinDayNumber) throw TLineRefusal(kYearRangeMessage);
        const TDateParts parts = CivilFromDayNumber(day);
        year = parts.Year;
        month = parts.Month;
        return;
    }
    const TDateReading date = ReadDateText(line, true);
    if (date.Result == TDateRead::OutOfRange) throw TLineRefusal(kYearRangeMessage);
    if (date.Result != TDateRead::Ok) throw TLineRefusal(kBadInputMessage);
    year = date.Day.Parts.Year;
    month = date.Day.Parts.Month;
}

}  // namespace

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
