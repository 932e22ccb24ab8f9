#include "app/RowEvents.h"

#include <new>

#include "app/Ics.h"
#include "app/Rows.h"
#include "core/Clock.h"
#include "core/Utf.h"

namespace datecalc {

bool RowHasEvents(std::int32_t index) noexcept {
    return index >= 0 && index < kRowCount && kRows[index].Events != nullptr;
}

std::string RowCalendarName(std::int32_t index) {
    std::string name = RowHasEvents(index) ? Utf16ToUtf8(kRows[index].ListText) : std::string();
    return name + "（日期计算器）";
}

TText RowExportFileName(std::int32_t index) {
    TText name = RowHasEvents(index) ? TText(kRows[index].ListText) : TText(u"日期计算器");
    return name.append(u".ics");
}

TRowCalendar ExportRow(std::int32_t index, TCalcFrame& frame, std::optional<std::int32_t> remindDays) {
    TRowCalendar calendar;
    if (!RowHasEvents(index)) {
        calendar.Outcome.End = TPressEnd::Failed;
        calendar.Outcome.Message = TText(kNoEventsMessage);
        return calendar;
    }
    TCalendarEvents events;
    calendar.Outcome = PressWith(
        [&events](std::int32_t row, TCalcFrame& f) { kRows[row].Events(f, events); }, index, frame);
    if (calendar.Outcome.End != TPressEnd::Answered) return calendar;
    if (events.empty()) {
        calendar.Outcome.End = TPressEnd::Failed;
        calendar.Outcome.Message = TText(kNoEventsMessage);
        return calendar;
    }
    try {
        calendar.Text = WriteIcs(events, LocalToUnixSeconds(NowDateTime(frame.Clock)), RowCalendarName(index), remindDays);
    } catch (const std::bad_alloc&) {
        calendar.Outcome.End = TPressEnd::OutOfMemory;
        calendar.Outcome.Message = TText(kOutOfMemoryMessage);
        return calendar;
    }
    calendar.EventCount = events.size();
    return calendar;
}

}  // namespace datecalc
