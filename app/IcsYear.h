#pragma once
// The events of one Gregorian year for `datecalc-cli --ics YEAR`: the solar terms that fall in it, at
// their instants (as row 46 gives them, to the second), the festivals of the full lunar answer (row
// 49) as all-day events, 初伏, 中伏 and 末伏 as all-day events of their days, 入梅, 出梅 and the first
// day of 数九 (row 53), the full moons at their instants (row 54), and the official days off and
// make-up working days (rows 43 to 45), in date order.
//
// The terms are those whose instants fall in the year (almanac::SolarTermsInYear): far from the
// present a year's file holds the 小寒 of 31 December, numbered by the next year.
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
//   <year>-term-<00..23, 小寒 first>@datecalc (the year the term is numbered by)
//   <year>-festival-<the name's UTF-8 octets in hex>-<1, 2: its occurrence in the year>@datecalc
//   <year>-dogdays-<1, 2, 3: 初伏, 中伏, 末伏>@datecalc, <year>-plumrain-in and -out (入梅, 出梅),
//   <year>-nines-1 (一九, on 冬至), <year>-fullmoon-<01..13: the full moons of the year in order>@datecalc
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

#include "app/Ics.h"
#include "calendar/almanac/Festivals.h"

namespace datecalc {

class THolidayCalendar;

struct TIcsYear {
    std::vector<TIcsEvent> Events;
    std::string Note;  // UTF-8; empty when the year is complete
};

TIcsYear IcsYearEvents(std::int32_t year, const THolidayCalendar* holidays);

// The parts of a year's events that rows export too (app/RowEvents.h), with the same UIDs: the 24
// terms of `year` (row 46), and the days off and make-up days of the arrangement of `noticeYear`
// that overlap the days first..last (row 45 takes them all). The latter throws TFailure where the
// holiday calendar's Arrangement does.
void AddSolarTermEvents(std::int32_t year, std::vector<TIcsEvent>& events);
// The first event of `festival` in the year, as the year's file has it (same day, summary, UID):
// what rows 34 to 40 export. nullopt when the year has none. Throws TFailure(kDateEncodeMessage)
// for a year outside 1..9999.
std::optional<TIcsEvent> IcsFestivalEvent(std::int32_t year, almanac::TFestival festival);
// Rows 53 and 54, and the year's file with everyNine / everyQuarter false: the three 伏 over their
// days, 入梅, 出梅 and the 九 over their nine days (UIDs "2026-dogdays-1", "2026-plumrain-in",
// "2026-nines-3"); the quarters of the Moon at their instants, numbered by kind within the year
// ("2026-fullmoon-01", "2026-newmoon-12", "2026-firstquarter-03", "2026-lastquarter-07").
void AddSeasonalMarkerEvents(std::int32_t year, bool everyNine, std::vector<TIcsEvent>& events);
void AddMoonPhaseEvents(std::int32_t year, bool everyQuarter, std::vector<TIcsEvent>& events);
void AddArrangementEvents(std::int32_t noticeYear, const THolidayCalendar& holidays, std::int64_t first,
                          std::int64_t last, std::vector<TIcsEvent>& events);

// The calendar's name: u8"2026年节气、节日与法定节假日（日期计算器）".
std::string IcsYearCalendarName(std::int32_t year);

// YEAR of --ics: decimal digits naming a year 1..9999, else nullopt.
std::optional<std::int32_t> ParseIcsYear(std::string_view text);

// The whole file of `datecalc-cli --ics YEAR`, stamped with the local time `now`, over the holiday
// data the holiday rows use (app/Holidays.h), with alarms when remindDays is given (WriteIcs). Notes:
// why days off are missing (a year before 2000), a user holiday file that was not used; UTF-8 lines,
// each "datecalc-cli: ..." and ended by a line break, empty when there is nothing to say. When the
// holiday data could not be had at all (the shipped file missing or malformed) there is no file:
// throws TFailure with the holiday rows' message, and the command line exits 1 rather than publish a
// year without its days off.
struct TIcsFile {
    std::string Text;
    std::string Notes;
};
TIcsFile IcsYearFile(std::int32_t year, TDateTime now, std::optional<std::int32_t> remindDays = std::nullopt);

}  // namespace datecalc
