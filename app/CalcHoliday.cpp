// Rows 43 to 45: working days under the official holidays and make-up days, and a year's
// arrangement, over the shared holiday data of app/Holidays.h.
//
// Every line of parameter one is answered (app/StrictInput.h); a line that does not read, or whose
// answer would leave the years 1..9999 or the holiday data, is refused on its own line. An answer
// that relied on a year without a notice ends with a tab and the note of StatutoryNote; row 45 writes
// that note as its first line. When the user's holiday file was not used, a note beside the answer
// says why (under it in the window, on standard error from the command line).
#include "app/Calculations.h"
#include "app/Holidays.h"
#include "app/IcsYear.h"
#include "app/Patterns.h"
#include "app/StrictInput.h"
#include "app/WesternDates.h"
#include "calendar/gregorian/CalendarQueries.h"
#include "calendar/gregorian/Intervals.h"
#include "core/Failure.h"

namespace datecalc {
namespace {

// The shared data; without it the row fails with the data's message (HolidayCalendarOf).
std::shared_ptr<const THolidaySetup> Setup() {
    std::shared_ptr<const THolidaySetup> setup = CurrentHolidays();
    HolidayCalendarOf(*setup);
    return setup;
}

void AppendNote(TText& line, const std::vector<std::int32_t>& statutoryYears) {
    if (statutoryYears.empty()) return;
    line.push_back(u'\t');
    line.append(StatutoryNote(statutoryYears));
}

// A user file left aside: a note beside the answer (app/Press.h).
void AddWarning(TCalcFrame& frame, const THolidaySetup& setup) {
    if (const TText note = UserFileNote(setup); !note.empty()) frame.Memo1.AddNote(note);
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
    // The partner of a line, or the reason it has none; with one partner for all, its refusal fails
    // the whole press.
    const auto partnerOf = [&frame](std::int64_t index) -> TDateReading {
        try {
            return ReadDateLine(frame.Param2.Line(index), true);
        } catch (const TLineRefusal& refusal) {
            if (refusal.Reason() == kBadInputMessage) throw TLineRefusal(u"参数二没有对应的日期");
            throw;
        }
    };
    TDateReading partner;
    if (onePartner) {
        try {
            partner = partnerOf(0);
        } catch (const TLineRefusal& refusal) {
            if (refusal.Reason() == kYearRangeMessage || refusal.Reason() == kReformGapMessage)
                throw TFailure(TText(u"参数二：").append(refusal.Reason()));
            TText message(u"参数二应为日期：");
            message.append(frame.Param2.Line(0));
            throw TFailure(std::move(message));
        }
    }
    std::int64_t index = -1;
    ForEachLine(frame, [&](const TParamLine& line) {
        ++index;
        const TDateReading first = ReadDateLine(line.Trimmed, true);
        if (!onePartner) partner = partnerOf(index);
        const TWorkingCount count = setup->Calendar->WorkingDaysBetween(first.Day.Number, partner.Day.Number);
        TText answer;
        AppendTypedDate(answer, first.Day.Number, first.Julian);
        answer.append(u"至");
        AppendTypedDate(answer, partner.Day.Number, partner.Julian);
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

// The same days off and make-up days of every year as all-day events, with the UIDs of
// `datecalc-cli --ics YEAR`.
void EventsHolidayArrangement(TCalcFrame& frame, TCalendarEvents& events) {
    const auto setup = Setup();
    ForEachYearLine(frame, [&setup, &events](std::int32_t year) {
        AddArrangementEvents(year, *setup->Calendar, kMinDayNumber, kMaxDayNumber, events);
    });
}

}  // namespace datecalc
