// Rows 43 to 45: working days under the official holidays and make-up days, and a year's
// arrangement, over the shared holiday data of app/Holidays.h.
//
// A date line that does not parse stops the row with the parser's message, as in the other single
// and two-value rows. An answer that relied on a year without a notice ends with a tab and the note
// of StatutoryNote; row 45 writes that note as its first line. When the user's holiday file was not
// used, a last line says why.
#include "app/Calculations.h"
#include "app/Holidays.h"
#include "app/IcsYear.h"
#include "app/Patterns.h"
#include "calendar/gregorian/CalendarQueries.h"
#include "calendar/gregorian/Intervals.h"
#include "core/Failure.h"

namespace datecalc {
namespace {

std::shared_ptr<const THolidaySetup> Setup() {
    std::shared_ptr<const THolidaySetup> setup = CurrentHolidays();
    if (!setup->Calendar) throw TFailure(setup->Failure);
    return setup;
}

void AppendNote(TText& line, const std::vector<std::int32_t>& statutoryYears) {
    if (statutoryYears.empty()) return;
    line.push_back(u'\t');
    line.append(StatutoryNote(statutoryYears));
}

void AddWarning(TCalcFrame& frame, const THolidaySetup& setup) {
    if (setup.Warning.empty()) return;
    TText line(kUserFileIgnoredPrefix);
    line.append(setup.Warning);
    frame.Memo1.AddLine(line);
}

void AppendDay(TText& out, std::int64_t day) { AppendIsoDate(out, static_cast<TDateTime>(day)); }

}  // namespace

// 法定工作日后日期
void CalcOfficialWorkingDaysLater(TCalcFrame& frame) {
    const TDateTime start = ReadSingle(frame);
    if (start == 0) return;
    const std::int32_t count = ReadInteger(frame);
    const auto setup = Setup();
    const std::int64_t startDay = DayNumberOf(start);
    const TWorkingShift shift = setup->Calendar->WorkingDaysLater(startDay, count);
    TText line;
    AppendIsoDate(line, AddDays(start, shift.Day - startDay));
    AppendNote(line, shift.StatutoryYears);
    frame.Memo1.AddLine(line);
    AddWarning(frame, *setup);
}

// 两日期间工作日数
void CalcOfficialWorkingDaysBetween(TCalcFrame& frame) {
    const TDatePair pair = ReadPair(frame);
    if (pair.First == 0 || pair.Second == 0) return;
    const auto setup = Setup();
    const TWorkingCount count = setup->Calendar->WorkingDaysBetween(DayNumberOf(pair.First), DayNumberOf(pair.Second));
    TText line;
    AppendIsoDate(line, pair.First);
    line.append(u"至");
    AppendIsoDate(line, pair.Second);
    line.push_back(u'\t');
    AppendInt(line, count.Count);
    line.append(u"个工作日");
    AppendNote(line, count.StatutoryYears);
    frame.Memo1.AddLine(line);
    AddWarning(frame, *setup);
}

// 某年法定节假安排
void CalcHolidayArrangement(TCalcFrame& frame) {
    const std::int32_t year = ReadYear(frame);
    const auto setup = Setup();
    const TArrangement arrangement = setup->Calendar->Arrangement(year);
    if (arrangement.Statutory) frame.Memo1.AddLine(StatutoryNote({year}));
    for (const TArrangementItem& item : arrangement.Items) {
        TText line = item.Name;
        if (item.Kind == TDayKind::Off) {
            line.push_back(u'\t');
            AppendDay(line, item.First);
            line.append(u"至");
            AppendDay(line, item.Last);
            line.append(u"\t放假");
            AppendInt(line, item.Last - item.First + 1);
            line.append(u"天");
        } else {
            line.append(u"调休上班\t");
            AppendDay(line, item.First);
            line.push_back(u'\t');
            line.append(WeekdayName(static_cast<TDateTime>(item.First)));
        }
        frame.Memo1.AddLine(line);
    }
    AddWarning(frame, *setup);
}

// The same days off and make-up days as all-day events, with the UIDs of `datecalc-cli --ics YEAR`.
void EventsHolidayArrangement(TCalcFrame& frame, TCalendarEvents& events) {
    const std::int32_t year = ReadYear(frame);
    const auto setup = Setup();
    AddArrangementEvents(year, *setup->Calendar, kMinDayNumber, kMaxDayNumber, events);
}

}  // namespace datecalc
