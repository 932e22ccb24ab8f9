#include "app/Patterns.h"

#include <cmath>

#include "app/WesternDates.h"
#include "calendar/almanac/ChineseCalendar.h"

namespace datecalc {

TDateTime ReadSingle(TCalcFrame& frame) { return getdt(frame, 1, 0); }

TDatePair ReadPair(TCalcFrame& frame) {
    const TDateTime first = getdt(frame, 1, 0);
    const TDateTime second = getdt(frame, 2, 0);
    return {first, second};
}

std::int32_t ReadInteger(TCalcFrame& frame) { return ParseInt(frame.Param2.Line(0)); }

std::int32_t ReadYear(TCalcFrame& frame) { return ParseInt(frame.Param1.Line(0).substr(0, 4)); }

void AppendBeijingTime(TText& out, double jdUt) {
    const double seconds = std::round((jdUt - almanac::kJdOfDayNumberZero) * 86'400.0 + 8.0 * 3600.0);
    AppendWesternDateTime(out, FromLinearDays(seconds / 86'400.0));  // Julian before 1582-10-15, marked
}

void RefuseBatchLine(TCalcFrame& frame, std::int64_t i, const TLineHead& head) {
    std::u16string& out = frame.Memo1.BeginLine();
    out.append(head.Text);
    if (head.Cut) frame.Param1.StreamRest(i, [&frame](std::u16string_view part) { frame.Memo1.AppendToLine(part); });
    out.push_back(u'\t');
    out.append(kBadInputMessage);
    frame.Memo1.EndLine();
    frame.Memo1.NoteRefusedInput();
}

}  // namespace datecalc
