#pragma once
// A row's answer as a calendar file: the events function of the row table's fourth column
// (app/Rows.h) run over the same parameters and clock as the press, written by the iCalendar
// writer (app/Ics.h). The window's 导  出 and `datecalc-cli --ics CALC` both come here.
//
//   TTextLines p1(u"农历19600815 妈妈生日"), p2(u"30");
//   TResultArea memo1;
//   TFixedClock clock(MakeDate(2026, 1, 1));
//   TCalcFrame frame{p1, p2, memo1, clock};
//   RowHasEvents(52)                          // true; RowHasEvents(12): false
//   TRowCalendar c = ExportRow(52, frame);    // c.Outcome.End == TPressEnd::Answered, c.EventCount == 30,
//                                             // c.Text == "BEGIN:VCALENDAR\r\n…" (30 all-day events)
//   RowCalendarName(52)                       // "纪念日倒计时天数（日期计算器）"
//   RowExportFileName(52)                     // u"纪念日倒计时天数.ics"
//
// Error policy: the events function runs under the press's policy (app/Press.h): a TFailure ends
// it as Failed with the failure's message, as the row's own press would; input it refused is
// written to the result area as the row writes it, and RefusedInput is set (the events of the
// other lines are kept), RefusedInput is set and Refused holds those lines. A UID is written once:
// the events of a repeated line or year are left out. A row without events, or an answer that holds
// no dated event, ends as Failed with kNoEventsMessage and no text (Refused still says why, line by
// line). Only TPressStop passes through.
#include <cstdint>
#include <optional>
#include <string>

#include "app/Frame.h"
#include "app/Press.h"
#include "core/Text.h"

namespace datecalc {

inline constexpr std::u16string_view kNoEventsMessage = u"没有可导出的日期";

struct TRowCalendar {
    TPressOutcome Outcome;
    std::string Text;  // the iCalendar file (UTF-8, CRLF), empty unless answered with events
    // What the row refused, "line<TAB>reason" a line (UTF-8, each ended by "\n"), also when no event
    // is left; the headings the row writes between its answers ("2027年") are not among them.
    std::string Refused;
    std::size_t EventCount = 0;
};

bool RowHasEvents(std::int32_t index) noexcept;
std::string RowCalendarName(std::int32_t index);   // UTF-8; index must have events
TText RowExportFileName(std::int32_t index);       // the list text and ".ics"

// Stamped with the frame's clock (its local time, in UTC); remindDays as WriteIcs takes it.
TRowCalendar ExportRow(std::int32_t index, TCalcFrame& frame, std::optional<std::int32_t> remindDays = std::nullopt);

}  // namespace datecalc
