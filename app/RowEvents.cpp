#include "app/RowEvents.h"

#include <new>
#include <set>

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

namespace {

// The lines "line<TAB>reason" of what the row refused; the headings between answers ("2027年") are
// no refusals and are left out.
std::string RefusedLines(std::u16string_view text) {
    std::string refused;
    while (!text.empty()) {
        const std::size_t end = text.find(u'\n');
        const std::u16string_view line = text.substr(0, end);
        if (line.find(u'\t') != std::u16string_view::npos) refused += Utf16ToUtf8(line) + "\n";
        if (end == std::u16string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return refused;
}

// Each UID once, the first event that has it kept: a repeated line or year adds nothing.
void DropRepeatedUids(TCalendarEvents& events) {
    std::set<std::string> seen;
    std::erase_if(events, [&seen](const TIcsEvent& e) { return !seen.insert(e.Uid).second; });
}

}  // namespace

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
    if (calendar.Outcome.RefusedInput) calendar.Refused = RefusedLines(frame.Memo1.Text());
    DropRepeatedUids(events);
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
