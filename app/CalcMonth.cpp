// Row 51: the month calendar (万年历) of every month asked for.
#include <algorithm>

#include "app/Calculations.h"
#include "app/Holidays.h"
#include "app/MonthCalendar.h"
#include "app/Params.h"

namespace datecalc {
namespace {

// The year and month a line names: "yyyymm" (with "-", "/" or "." allowed between), or a date
// line as the other rows read it. False when it names none in the years 1..9999.
bool ReadMonthLine(std::u16string_view line, std::int32_t& year, std::int32_t& month) {
    TText digits;
    for (const char16_t c : line) {
        if (c != u'-' && c != u'/' && c != u'.') digits.push_back(c);
    }
    if (digits.size() == 6) {
        if (!std::all_of(digits.begin(), digits.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; })) {
            return false;
        }
        const auto number = [&digits](std::size_t from, std::size_t count) {
            std::int32_t n = 0;
            for (std::size_t i = from; i < from + count; ++i) n = 10 * n + (digits[i] - u'0');
            return n;
        };
        year = number(0, 4);
        month = number(4, 2);
        return year >= kMinYear && month >= 1 && month <= 12;
    }
    TDateTime value = 0;
    if (!ParseDateTimeLine(line, value)) return false;
    const TDateParts parts = SplitDate(value);
    year = parts.Year;
    month = parts.Month;
    return true;
}

}  // namespace

// 指定月份农历月历: per line of parameter one, the month's calendar; a line that names no month
// answers the line, a tab and "输入格式有误", as a batch does. A month whose marks are computed (a
// year without a notice) notes it on its title line.
void CalcMonthCalendar(TCalcFrame& frame) {
    for (std::int64_t i = 0; frame.Param1.HasLine(i); ++i) {
        const std::u16string_view line = frame.Param1.Line(i);
        std::int32_t year = 0;
        std::int32_t month = 0;
        if (!ReadMonthLine(line, year, month)) {
            std::u16string& out = frame.Memo1.BeginLine();
            out.append(line);
            out.push_back(u'\t');
            out.append(kBadInputMessage);
            frame.Memo1.EndLine();
            frame.Memo1.NoteRefusedInput();
            continue;
        }
        for (const TText& text : MonthSheetLines(MonthSheet(year, month))) frame.Memo1.AddLine(text);
    }
    // The marks 休 and 班 come from the holiday data: say when it was not all used, as rows 43 to 45
    // do. Without the data the months stand unmarked and the press fails with the data's message.
    const std::shared_ptr<const THolidaySetup> holidays = CurrentHolidays();
    if (const TText note = UserFileNote(*holidays); !note.empty()) frame.Memo1.AddNote(note);
    HolidayCalendarOf(*holidays);
}

}  // namespace datecalc
