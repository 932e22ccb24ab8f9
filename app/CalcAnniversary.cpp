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
// a name; blanks around the line are dropped. A line of another form, a Gregorian date that does
// not exist or a month or day out of range is refused with 输入格式有误, one of the days the Gregorian
// reform dropped with kReformGapMessage, a lunar date that does not
// exist with 农历无此日, the year 0 or a lunar date after 9999-12-31 with the range message, a name of
// more than 200 characters with 名称过长, a name holding a tab with 名称中不能有制表符; the batch goes
// on. Occurrences stop at 9999-12-31: an anniversary with none left says so on its line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Calculations.h"
#include "app/LunarDays.h"
#include "app/Params.h"
#include "app/StrictInput.h"
#include "app/WesternDates.h"
#include "calendar/almanac/Anniversary.h"
#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/gregorian/CalendarQueries.h"
#include "core/Clock.h"
#include "core/Failure.h"
#include "core/JulianDays.h"
#include "core/Utf.h"

namespace datecalc {
namespace {

using almanac::TAnniversary;
using almanac::TOccurrence;

inline constexpr std::int32_t kMaxOccurrences = 200;
inline constexpr std::u16string_view kLunarPrefix = u"农历";
inline constexpr std::u16string_view kNoneLeft = u"9999年以前已无此纪念日";
// A name is written on every occurrence's line: bounded, so that 200 occurrences of a pasted
// megabyte cannot fill the memory.
inline constexpr std::size_t kMaxNameCharacters = 200;
inline constexpr std::u16string_view kNameTooLong = u"名称过长，最多200个字";
inline constexpr std::u16string_view kTabInName = u"名称中不能有制表符";

// Characters, not UTF-16 units: a character beyond the BMP (Extension B) counts once.
std::size_t CharacterCount(std::u16string_view text) {
    std::size_t count = 0;
    for (const char16_t c : text) count += (c & 0xFC00) == 0xDC00 ? 0 : 1;
    return count;
}

constexpr bool IsBlank(char16_t c) noexcept { return c == u' ' || c == u'\t' || c == u'\u3000'; }

struct TAnniversaryLine {
    TAnniversary Date;
    std::u16string_view DateText;  // "农历19600815" as typed
    std::u16string_view Name;      // may be empty
    std::u16string_view Label() const { return Name.empty() ? DateText : Name; }
};

// Reads one trimmed, non-empty line; gives the reason it is refused otherwise. The date is the text
// up to the first blank: after 农历 a lunar date (ReadLunarDateText), else a Gregorian one
// (ReadDateText, without a time); the rest, blanks dropped, is the name.
std::optional<TAnniversaryLine> ReadAnniversaryLine(std::u16string_view line, std::u16string_view& reason) {
    reason = kBadInputMessage;
    TAnniversaryLine out;
    std::size_t dateEnd = 0;
    while (dateEnd < line.size() && !IsBlank(line[dateEnd])) ++dateEnd;
    out.DateText = line.substr(0, dateEnd);
    out.Name = TrimBlanks(line.substr(dateEnd));
    std::u16string_view date = out.DateText;
    out.Date.Lunar = date.starts_with(kLunarPrefix);
    if (out.Date.Lunar) {
        date.remove_prefix(kLunarPrefix.size());
        const std::optional<TLunarDate> lunar = ReadLunarDateText(date);
        if (!lunar) return std::nullopt;
        out.Date.Year = lunar->Year;
        out.Date.Month = lunar->Month;
        out.Date.Day = lunar->Day;
        out.Date.IsLeap = lunar->IsLeap;
    } else {
        const TDateReading western = ReadDateLine(date, false);  // throws TLineRefusal for a date it refuses
        out.Date.Julian = western.Julian;
        if (western.Julian) {
            const TYmd julian = JulianFromDay(western.Day.Number);
            out.Date.Year = static_cast<std::int32_t>(julian.Year);
            out.Date.Month = julian.Month;
            out.Date.Day = julian.Day;
        } else {
            out.Date.Year = western.Day.Parts.Year;
            out.Date.Month = western.Day.Parts.Month;
            out.Date.Day = western.Day.Parts.Day;
        }
    }
    if (CharacterCount(out.Name) > kMaxNameCharacters) {
        reason = kNameTooLong;
        return std::nullopt;
    }
    if (out.Name.find(u'\t') != std::u16string_view::npos) {  // it would read as another column
        reason = kTabInName;
        return std::nullopt;
    }
    if (out.Date.Year < kMinYear) {
        reason = kYearRangeMessage;
        return std::nullopt;
    }
    if (!almanac::FirstDayOf(out.Date, kShownLunarCalendar)) {
        const std::optional<std::int64_t> day =
            ShownDayOfLunarDate({out.Date.Year, out.Date.Month, out.Date.Day, out.Date.IsLeap});
        reason = day ? kYearRangeMessage : kNoSuchLunarDayMessage;  // a day of the year 10000, or none
        return std::nullopt;
    }
    return out;
}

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
        std::u16string_view reason;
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

// "（当年无闰五月，按五月）（当月无三十，按廿九）", "（平年按2月28日）" or nothing.
void AppendRules(TText& out, const TAnniversary& date, std::uint32_t rules) {
    if ((rules & almanac::kNoLeapMonth) != 0) {
        const std::u16string_view month = almanac::MonthNames[static_cast<std::size_t>(date.Month)];
        out.append(u"（当年无闰").append(month).append(u"，按").append(month).append(u"）");
    }
    if ((rules & almanac::kNoDay30) != 0) out.append(u"（当月无三十，按廿九）");
    if ((rules & almanac::kCommonYear) != 0) out.append(u"（平年按2月28日）");
}

void AppendYears(TText& out, const TOccurrence& occurrence) {
    if (occurrence.Years == 0) {
        out.append(u"当天");
        return;
    }
    out.append(u"满");
    AppendInt(out, occurrence.Years);
    out.append(u"周年");
}

// "19900503", "农历19600815", "农历1990闰0501": the date as the UID names it, however it was typed.
TText CanonicalDateText(const TAnniversary& date) {
    TText text(date.Lunar ? kLunarPrefix : date.Julian ? std::u16string_view(u"儒略") : std::u16string_view());
    text.append(FormatText(u"%-.4d", {std::int64_t{date.Year}}));
    if (date.IsLeap) text.push_back(u'闰');
    text.append(FormatText(u"%-.2d%-.2d", {std::int64_t{date.Month}, std::int64_t{date.Day}}));
    return text;
}

// FNV-1a, 64 bits, of the text's UTF-8: a short key that names the text on every run.
std::string TextKey(std::u16string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : Utf16ToUtf8(text)) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string key(16, '0');
    for (std::size_t k = 16; k-- > 0; hash >>= 4) key[k] = kDigits[hash & 0xF];
    return key;
}

}  // namespace

void CalcAnniversaries(TCalcFrame& frame) {
    ForEachAnniversary(frame, [&frame](const TAnniversaryLine& line, const std::vector<TOccurrence>& occurrences,
                                       std::int64_t today) {
        for (const TOccurrence& occurrence : occurrences) {
            const TCivilDay day{occurrence.Day, CivilFromDayNumber(occurrence.Day)};
            std::u16string& out = frame.Memo1.BeginLine();
            out.append(line.Label()).push_back(u'\t');
            // a Julian anniversary in its calendar, a lunar one's days before the reform in the Julian
            AppendTypedDate(out, occurrence.Day,
                            line.Date.Julian || (line.Date.Lunar && occurrence.Day < kGregorianReformDay));
            out.push_back(u'\t');
            out.append(WeekdayName(day)).push_back(u'\t');
            if (occurrence.Day == today) {
                out.append(u"今天");
            } else {
                out.append(u"还有");
                AppendInt(out, occurrence.Day - today);
                out.append(u"天");
            }
            out.push_back(u'\t');
            AppendYears(out, occurrence);
            if (occurrence.Rules != almanac::kNoRule) {
                out.push_back(u'\t');
                AppendRules(out, line.Date, occurrence.Rules);
            }
            frame.Memo1.EndLine();
        }
    });
}

// One all-day event per occurrence: the label as its summary; the UID names the anniversary (its
// date text and name) and the year of the occurrence, never the day it fell on.
void EventsAnniversaries(TCalcFrame& frame, TCalendarEvents& events) {
    ForEachAnniversary(frame, [&events](const TAnniversaryLine& line, const std::vector<TOccurrence>& occurrences,
                                        std::int64_t) {
        TText identity = CanonicalDateText(line.Date);
        if (!line.Name.empty()) identity.append(u" ").append(line.Name);
        const std::string key = TextKey(identity);
        for (const TOccurrence& occurrence : occurrences) {
            TIcsEvent e = IcsAllDay("anniversary-" + key + "-" + std::to_string(occurrence.Year) + "@datecalc",
                                    Utf16ToUtf8(line.Label()), occurrence.Day);
            TText description(line.DateText);
            description.append(u"，");
            AppendYears(description, occurrence);
            AppendRules(description, line.Date, occurrence.Rules);
            e.Description = Utf16ToUtf8(description);
            e.Category = "纪念日";
            events.push_back(std::move(e));
        }
    });
}

}  // namespace datecalc
