#pragma once
// The events of one Gregorian year for `datecalc-cli --ics YEAR`: the 24 solar terms at their
// instants (as row 46 gives them, to the second), the festivals of the full lunar answer (row 49) as
// all-day events, and the official days off and make-up working days (rows 43 to 45), in date order.
//
//   IcsYearEvents(2026, &holidays).Events   // 元旦 and 元旦放假 on 2026-01-01 (3 days), …, 立春 at
//                                           // 2026-02-03T20:02:08Z, 春节 on 2026-02-17, …,
//                                           // 国庆节调休上班 2026-09-20, 国庆节放假 2026-10-01 for 7 days, …
//   IcsYearEvents(2030, &holidays)          // days off computed from the statutory holidays, each
//                                           // labelled "（推算）" and noted "2030年按放假办法推算（含补假，未含调休）"
//   IcsYearEvents(1990, &holidays).Note     // u8"没有1990年的法定节假日数据": terms and festivals only
//
// UIDs stay the same from one run and one program version to the next, so that importing a
// corrected year updates its events instead of doubling them; they name the year and what the event
// is, never its date:
//   <year>-term-<00..23, 小寒 first>@datecalc
//   <year>-festival-<the name's UTF-8 octets in hex>-<1, 2: its occurrence in the year>@datecalc
//   <year of the notice>-off-<the holiday's name in hex>-<n>@datecalc and
//   …-work-…: the n-th run of days off or make-up day of that holiday in that year's arrangement. A
//   day that falls in this year but belongs to the next year's arrangement (a make-up day for 元旦 on
//   the last Saturday of December) is in this year's file with the next year's UID, so both agree.
//
// Error policy: a year outside 1..9999 throws TFailure(kDateEncodeMessage). A year that has no
// holiday data (before 2000), or no holiday calendar at all, still gets its terms and festivals,
// and Note says why the days off are missing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Ics.h"

namespace datecalc {

class THolidayCalendar;

struct TIcsYear {
    std::vector<TIcsEvent> Events;
    std::string Note;  // UTF-8; empty when the year is complete
};

TIcsYear IcsYearEvents(std::int32_t year, const THolidayCalendar* holidays);

// The calendar's name: u8"2026年节气、节日与法定节假日（日期计算器）".
std::string IcsYearCalendarName(std::int32_t year);

// YEAR of --ics: decimal digits naming a year 1..9999, else nullopt.
std::optional<std::int32_t> ParseIcsYear(std::string_view text);

// Seconds since 1970-01-01 UTC of a local date and time, by the C library's time zone (TZ).
std::int64_t LocalToUnixSeconds(TDateTime local);

// The whole file of `datecalc-cli --ics YEAR`, stamped with the local time `now`, over the holiday
// data the holiday rows use (app/Holidays.h). Notes: why days off are missing, a user holiday file
// that was not used; UTF-8 lines, each "datecalc-cli: ..." and ended by a line break, empty when
// there is nothing to say.
struct TIcsFile {
    std::string Text;
    std::string Notes;
};
TIcsFile IcsYearFile(std::int32_t year, TDateTime now);

}  // namespace datecalc
