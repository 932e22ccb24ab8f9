// Row 52, 纪念日倒计时天数: for each anniversary of parameter one, its next occurrences from today on
// (parameter two of them, 1 by default, at most 200), with the days left and the years since the
// first date; and the same occurrences as calendar events.
//
//   P1 "农历19600815 妈妈生日", P2 "2", today 2026-01-01:
//     妈妈生日	2026-09-25	星期五	还有267天	满66周年
//     妈妈生日	2027-09-15	星期三	还有622天	满67周年
//   P1 "农历1990闰0501", today 2026-01-01:
//     农历1990闰0501	2026-06-15	星期一	还有165天	满36周年	（当年无闰五月，按五月）
//
// A line: a Gregorian date ("yyyymmdd", "yyyy-mm-dd", "yyyy/mm/dd", "yyyy.mm.dd"), a Julian one
// (儒略 before it: its occurrences keep the Julian month and day and are written in it), or 农历 and a
// lunar date ("农历yyyymmdd", "农历yyyy闰mmdd", "农历yyyy-mm-dd", "农历yyyy-闰mm-dd": the lunar
// calendar the lunar rows show, before 1912 the months actually issued), then nothing or blanks and
// a name, then the settings 提前=, 闰月=, 三十=, 岁= (app/AnniversaryLine.h; 提前 matters only to the
// kept list); blanks around the line are dropped. A line of another form, a Gregorian date that does
// not exist or a month or day out of range is refused with 输入格式有误, one of the days the Gregorian
// reform dropped with kReformGapMessage, a lunar date that does not
// exist with 农历无此日, the year 0 or a lunar date after 9999-12-31 with the range message, a name of
// more than 200 characters with 名称过长, a name holding a tab with 名称中不能有制表符; the batch goes
// on. Occurrences stop at 9999-12-31: an anniversary with none left says so on its line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/AnniversaryLine.h"
#include "app/Calculations.h"
#include "app/LunarDays.h"
#include "app/Params.h"
#include "app/StrictInput.h"
#include "calendar/almanac/Anniversary.h"
#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/gregorian/CalendarQueries.h"
#include "core/Clock.h"
#include "core/Failure.h"
#include "core/Utf.h"

namespace datecalc {
namespace {

using almanac::TOccurrence;

inline constexpr std::int32_t kMaxOccurrences = 200;
inline constexpr std::u16string_view kNoneLeft = u"9999年以前已无此纪念日";

// Parameter two: blank for 1, else a whole number 1..200.
std::int32_t ReadOccurrenceCount(TCalcFrame& frame) {
    if (TrimBlanks(frame.Param2.Line(0)).empty()) return 1;
    const std::int32_t count = ReadParam2Integer(frame);  // TFailure for a text that is no integer
    if (count < 1 || count > kMaxOccurrences) {
        throw TFailure(TText(u"参数二应为1至200之间的次数：").append(TrimBlanks(frame.Param2.Line(0))));
    }
    return count;
}

// Calls answer(line, occurrences) for every non-empty line of parameter one that reads; refuses
// the others; writes the line that has no occurrence left.
// Lunar dates follow the calendar the lunar rows show: before 1912 the months actually issued, which
// the answer's notes say.
template <class TAnswer>
void ForEachAnniversary(TCalcFrame& frame, TAnswer&& answer) {
    const std::int32_t count = ReadOccurrenceCount(frame);
    const std::int64_t today = DayNumberOf(Today(frame.Clock));
    bool early = false;  // a lunar date of a year the issued months cover
    ForEachLine(frame, [&frame, &answer, &early, count, today](const TParamLine& line) {
        TText reason;
        const std::optional<TAnniversaryLine> read = ReadAnniversaryLine(line.Trimmed, reason);
        if (read && read->Date.Lunar && read->Date.Year < kFirstComputedLunarYear) early = true;
        if (!read) throw TLineRefusal(reason);
        const std::vector<TOccurrence> occurrences =
            almanac::OccurrencesFrom(read->Date, today, count, kShownLunarCalendar);
        if (occurrences.empty()) {
            std::u16string& out = frame.Memo1.BeginLine();
            out.append(line.Trimmed).push_back(u'\t');
            out.append(kNoneLeft);
            frame.Memo1.EndLine();
            return;
        }
        answer(*read, occurrences, today);
    });
    NoteLunarCalendar(frame.Memo1, early && EraDataNote().empty(), early);
}

}  // namespace

void CalcAnniversaries(TCalcFrame& frame) {
    ForEachAnniversary(frame, [&frame](const TAnniversaryLine& line, const std::vector<TOccurrence>& occurrences,
                                       std::int64_t today) {
        for (const TOccurrence& occurrence : occurrences) {
            AppendOccurrenceLine(frame.Memo1.BeginLine(), line, occurrence, today);
            frame.Memo1.EndLine();
        }
    });
}

// One all-day event per occurrence: the label as its summary; the UID names the anniversary (its
// date text and name) and the year of the occurrence, never the day it fell on.
void EventsAnniversaries(TCalcFrame& frame, TCalendarEvents& events) {
    ForEachAnniversary(frame, [&events](const TAnniversaryLine& line, const std::vector<TOccurrence>& occurrences,
                                        std::int64_t) {
        for (const TOccurrence& occurrence : occurrences) events.push_back(AnniversaryEvent(line, occurrence));
    });
}

}  // namespace datecalc
