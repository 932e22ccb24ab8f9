#pragma once
// One anniversary as row 52 and the kept list (app/AnniversaryList.h) write it: a date, a name and
// optional settings, read by one reader and answered in one form.
//
//   ReadAnniversaryLine(u"农历19600815 妈妈生日 提前=3", reason)
//       // {Lunar 1960-08-15, DateText u"农历19600815", Name u"妈妈生日", Ahead 3}
//   ReadAnniversaryLine(u"农历1990闰0501 小明生日 闰月=只在闰年 岁=周岁", reason)
//   ReadAnniversaryLine(u"19900503 结婚纪念日 提前=400", reason)  // nullopt, reason u"提前=应为0至365的天数：400"
//   AppendOccurrenceLine(out, line, occurrence, today)
//       // u"妈妈生日\t2026-09-25\t星期五\t还有267天\t满66周年"
//
// A line: a Gregorian date ("yyyymmdd", "yyyy-mm-dd", "yyyy/mm/dd", "yyyy.mm.dd"), or 农历 and a
// lunar date ("农历yyyymmdd", "农历yyyy闰mmdd", "农历yyyy-mm-dd", "农历yyyy-闰mm-dd": the lunar
// calendar the lunar rows show, before 1912 the months actually issued), then nothing or blanks and
// a name, then blank-separated settings, each at most once:
//   提前=N         remind N days ahead, 0..365 (default 0)
//   闰月=按本月     a leap-month date, in a year without that leap month, falls in the regular month
//                   (default); 闰月=只在闰年: only in the years that have it
//   三十=廿九       a 三十 in a 29-day month falls on 廿九 (default); 三十=次月初一: on the next day
//   岁=周年         the years since the date are said 满N周年 (default); 岁=周岁: N岁; 岁=虚岁: 虚岁N岁
// A last word holding "=" is a setting: an unknown one is refused, not taken as part of the name.
// 闰月= belongs to a lunar leap-month date and 三十= to a lunar 三十; elsewhere they are refused.
//
// Error policy: the reader never throws; a line it refuses gets nullopt and the reason in Chinese
// (kBadInputMessage, kNoSuchLunarDayMessage, kYearRangeMessage, 名称过长…, 名称中不能有制表符,
// or one of the settings' messages).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/Ics.h"
#include "calendar/almanac/Anniversary.h"
#include "core/Text.h"

namespace datecalc {

// How the years since the date are said.
enum class TYearsWording : std::uint8_t { Anniversary, Age, NominalAge };  // 周年 | 周岁 | 虚岁

struct TAnniversaryLine {
    almanac::TAnniversary Date;
    TText DateText;  // "农历19600815" as typed
    TText Name;      // may be empty
    std::int32_t Ahead = 0;  // 提前=, [0, 365]
    TYearsWording Years = TYearsWording::Anniversary;
    std::u16string_view Label() const { return Name.empty() ? std::u16string_view(DateText) : std::u16string_view(Name); }
};

inline constexpr std::int32_t kMaxAheadDays = 365;

std::optional<TAnniversaryLine> ReadAnniversaryLine(std::u16string_view line, TText& reason);

// "19900503", "农历19600815", "农历1990闰0501", "农历0700闰0101": the date written one way, however
// it was typed.
TText AnniversaryDateText(const almanac::TAnniversary& date);

// The line as the list file keeps it: the date as typed, the name, and the settings that are not
// the default ones (u"农历1990闰0501 小明生日 提前=3 闰月=只在闰年").
TText AnniversaryLineText(const TAnniversaryLine& line);

// The line of one occurrence seen on the day `today`: label, date, weekday, 今天 or 还有N天, the
// years (当天 for the first date itself), and the rules that moved it, tab-separated.
void AppendOccurrenceLine(TText& out, const TAnniversaryLine& line, const almanac::TOccurrence& occurrence,
                          std::int64_t today);
// "满66周年", "66岁", "虚岁67岁", or "当天".
void AppendYears(TText& out, const TAnniversaryLine& line, const almanac::TOccurrence& occurrence);
// "（当年无闰五月，按五月）（当月无三十，按廿九）", "（平年按2月28日）" or nothing.
void AppendRules(TText& out, const almanac::TAnniversary& date, std::uint32_t rules);

// The calendar event's UID of an occurrence: it names the anniversary (its date, however typed, and
// its name) and the year of the occurrence, never the day it fell on, so that a file exported again
// replaces its events: "anniversary-<16 hex digits>-2026@datecalc".
std::string AnniversaryUid(const TAnniversaryLine& line, std::int32_t year);
// The all-day event of an occurrence: the label as its summary, the date as typed and the years as
// its description, category 纪念日.
TIcsEvent AnniversaryEvent(const TAnniversaryLine& line, const almanac::TOccurrence& occurrence);

}  // namespace datecalc
