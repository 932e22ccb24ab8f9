// Rows 43 to 45: working days under the official holidays and make-up days, and a year's
// arrangement, over the shared holiday data of app/Holidays.h.
//
// Every line of parameter one is answered (app/StrictInput.h); a line that does not read, or whose
// answer would leave the years 1..9999 or the holiday data, is refused on its own line. An answer
// that relied on a year without a notice ends with a tab and the note of StatutoryNote; row 45 writes
// that note as its first line. When the user's holiday file was not used, a last line says why.
#include "app/Calculations.h"
#include "app/Holidays.h"
#include "app/Patterns.h"
#include "app/StrictInput.h"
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

// The arrangement of one year: its note when computed, then its runs of days off and make-up days.
void AddArrangement(TCalcFrame& frame, const THolidaySetup& setup, std::int32_t year) {
    const TArrangement arrangement = setup.Calendar->Arrangement(year);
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
}

}  // namespace

// 法定工作日后日期: with more than one line, each answer follows its start date and a tab.
void CalcOfficialWorkingDaysLater(TCalcFrame& frame) {
    const std::int32_t count = ReadParam2Integer(frame);
    const auto setup = Setup();
    ForEachDateLine(frame, true, [&frame, &setup, count](const TParamLine& line, const TDateReading& start) {
        const TWorkingShift shift = setup->Calendar->WorkingDaysLater(start.Day.Number, count);
        if (shift.Day < 1 || shift.Day > kMaxDayNumber) throw TLineRefusal(kYearRangeMessage);
        TText answer;
        if (line.Several) {
            AppendIsoDate(answer, start.Day.Parts);
            answer.push_back(u'\t');
        }
        AppendIsoDate(answer, AddDays(start.Value, shift.Day - start.Day.Number));
        AppendNote(answer, shift.StatutoryYears);
        frame.Memo1.AddLine(answer);
    });
    AddWarning(frame, *setup);
}

// 两日期间工作日数: parameter two holds one date for every line of parameter one, or a date for each
// line in the same place.
void CalcOfficialWorkingDaysBetween(TCalcFrame& frame) {
    const auto setup = Setup();
    const bool onePartner = !frame.Param2.HasLine(1);
    TDateReading partner = ReadDateText(frame.Param2.Line(0), true);
    if (onePartner && partner.Result != TDateRead::Ok) {
        TText message(u"参数二应为日期：");
        message.append(frame.Param2.Line(0));
        throw TFailure(std::move(message));
    }
    std::int64_t index = -1;
    ForEachLine(frame, [&](const TParamLine& line) {
        const TDateReading first = ReadDateText(line.Trimmed, true);
        ++index;
        if (!onePartner) partner = ReadDateText(frame.Param2.Line(index), true);
        if (first.Result == TDateRead::BadForm) throw TLineRefusal(kBadInputMessage);
        if (first.Result == TDateRead::OutOfRange) throw TLineRefusal(kYearRangeMessage);
        if (partner.Result != TDateRead::Ok) throw TLineRefusal(u"参数二没有对应的日期");
        const TWorkingCount count = setup->Calendar->WorkingDaysBetween(first.Day.Number, partner.Day.Number);
        TText answer;
        AppendIsoDate(answer, first.Day.Parts);
        answer.append(u"至");
        AppendIsoDate(answer, partner.Day.Parts);
        answer.push_back(u'\t');
        AppendInt(answer, count.Count);
        answer.append(u"个工作日");
        AppendNote(answer, count.StatutoryYears);
        frame.Memo1.AddLine(answer);
    });
    AddWarning(frame, *setup);
}

// 某年法定节假安排
void CalcHolidayArrangement(TCalcFrame& frame) {
    const auto setup = Setup();
    ForEachYearLine(frame, [&frame, &setup](std::int32_t year) { AddArrangement(frame, *setup, year); });
    AddWarning(frame, *setup);
}

}  // namespace datecalc
