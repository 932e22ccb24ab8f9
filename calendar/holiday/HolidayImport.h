#pragma once
// Published holiday arrangements read for `datecalc-cli --import-holidays`: the per-year JSON of the
// open data sets and iCalendar files of days off and make-up working days; what they change against
// the arrangement in force; the user's holiday file with the imported years put in.
//
//   ReadHolidayImport(R"({"year": 2027, "papers": [], "days": [
//       {"name": "元旦", "date": "2027-01-01", "isOffDay": true}]})", "2027.json")
//                          // one year, 2027, with one day off named 元旦
//   ReadHolidayImport("BEGIN:VCALENDAR\r\n…", "2027.ics")
//                          // the years of its days off and make-up days (see below)
//   DiffArrangement(calendar, imported.Years[0])   // the days added, removed or changed
//   ReplaceYears(userFileText, imported.Years, "2026-12-16")   // the new text of the user file
//
// JSON (RFC 8259, read strictly: no comments, no trailing commas, no repeated keys, UTF-8): an
// object with "year" (an integer) and "days", an array of objects each with "name" (a string),
// "date" ("yyyy-mm-dd") and "isOffDay" (true: 休, false: 班); "papers" (an array of strings, the
// notices' addresses) is kept for the file's comment; other keys are ignored.
//
// iCalendar (RFC 5545: lines ended by CRLF or LF, folded lines joined, BEGIN and END matched): each
// VEVENT of whole days (DTSTART;VALUE=DATE, DTEND exclusive or one day) that is a day off or a
// make-up day; other events (solar terms, festivals) are passed over. Two forms are known:
//   - `datecalc-cli --ics`: the UID "<year>-off-<name in hex>-<n>@datecalc" or "…-work-…" gives the
//     year, the kind and the name; days marked （推算） are computed, not published, and passed over;
//   - subscriptions: SUMMARY "春节假期", "春节放假", "春节休" is a day off, "上班(补春节假期)",
//     "春节调休上班", "春节补班" a make-up day; the holiday's name is what is left. The year is that
//     of the event's first day, or the next one for 元旦 in December.
// A year of an iCalendar file whose days all lie in the December before is passed over: it is the
// beginning of the next year's arrangement, which that year's own file holds.
//
// Every year read is checked: 2000..9999; each day in the year or in the December before (元旦 may
// begin, and its make-up day fall, in December), and at least one in the year itself; a make-up day
// on a Saturday or Sunday; no date twice with different marks (twice with the same mark is kept
// once); at least one day; names without blanks and without "#", "[" or "]" (which the data file
// reads as a comment or a header). The days come out in date order. An iCalendar day off or make-up
// day at a time of day (not a whole day) is not imported and is named in Notes.
//
// A character of the file that a message names is shown whole: control characters (a NUL in a
// JSON name) are written "\u0000".
//
// Error policy: every refusal throws TFailure naming the file and the entry, in Chinese:
//   "2027.json:3:17: JSON格式有误：应为“,”或“}”"
//   "2027.json: days第4项（2027-02-30）：日期应为有效的“yyyy-mm-dd”"
//   "2027.ics:41: 事件“春节假期”：DTEND应在DTSTART之后"
//   "2027.json: 2025-12-31 休 元旦：日期不在2027年或2026年12月"
//   "2027.json: 2027年没有一天在该年之内（只有2026年12月的日期）"
//   "2027.json: 2027-10-01：节日名称“国庆[节]”为空、含有空白或含有“#”“[”“]”"
// Nothing is read past kMaxImportBytes; the caller refuses a larger file before reading it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/holiday/HolidayCalendar.h"
#include "calendar/holiday/HolidayFile.h"

namespace datecalc {

inline constexpr std::uint64_t kMaxImportBytes = 10u << 20;  // 10 MiB
inline constexpr std::int32_t kFirstImportYear = 2000;
inline constexpr std::int32_t kLastImportYear = 9999;

struct TImportedYear {
    std::int32_t Year = 0;
    std::vector<THolidayEntry> Entries;  // date order; Line: the entry's place in its file
    std::vector<std::string> Papers;     // the notices' addresses, UTF-8 (JSON only)
    std::string Source;                  // the file's own name, blanks made "_": one field of the data file
};

struct TImportedFile {
    std::string File;                  // as given, for messages
    std::vector<TImportedYear> Years;  // in year order
    // What was passed over and should be said (UTF-8, "<file>:<line>: …", no line break): an
    // iCalendar day off or make-up day given at a time of day rather than as a whole day.
    std::vector<std::string> Notes;
};

TImportedFile ReadHolidayJson(std::string_view bytes, std::string_view fileName);
TImportedFile ReadHolidayIcs(std::string_view bytes, std::string_view fileName);
// By the first characters: "{" JSON, "BEGIN:VCALENDAR" iCalendar (a byte-order mark and blanks
// before them are skipped); anything else is refused.
TImportedFile ReadHolidayImport(std::string_view bytes, std::string_view fileName);

enum class TChangeKind : std::uint8_t { Added, Removed, Changed };

struct TDayChange {
    TChangeKind Kind;
    std::int64_t Day;
    TDayKind OldKind = TDayKind::Off;  // Removed, Changed
    TText OldName;
    TDayKind NewKind = TDayKind::Off;  // Added, Changed
    TText NewName;
};

struct TYearDiff {
    std::int32_t Year = 0;
    TText Before;  // what was in force: the notices' titles, u"按放假办法推算", or u"没有数据"
    std::vector<TDayChange> Changes;  // date order
};

// The imported year against the arrangement `calendar` holds for it (its notices' days, or the
// statutory days of a year without a notice).
TYearDiff DiffArrangement(const THolidayCalendar& calendar, const TImportedYear& imported);

// The days off of the year that fall on Monday to Friday: 5 to 40 in any published year, so a
// count outside that range is more likely a wrong file than a real arrangement.
std::int32_t WeekdaysOff(const TImportedYear& year);

// The diff as the command line shows it: a line "2027年（此前：…）" then one line per change,
// "新增\t2027-01-31\t星期日\t班\t春节", "删除\t…", "改动\t2027-02-13\t星期六\t休 春节 → 班 春节", and
// a count "共新增1天、删除0天、改动1天"; or the single line "2027年：与现有安排相同".
std::vector<TText> DiffLines(const TYearDiff& diff);

// The user file `text` (UTF-8, possibly empty) with every section of the imported years replaced by
// the imported days: a year's first header is replaced by the new section, its other headers and
// date lines are dropped, and so is the "# 导入自…" comment an earlier import wrote right above
// them; other comments, blank lines and every other year stay byte for byte. A year the file did
// not hold goes before the first section of a later year (and the comment lines right above it),
// else at the end, so that sections in year order stay in year order. Each new section is a comment naming the source, `today`
// ("yyyy-mm-dd") and the notices' addresses, the header "[2027] 导入自2027.json" and the date
// lines. `text` must be a valid holiday file (ParseHolidayFile accepts it); a later year of
// `years` replaces an earlier one of the same year.
std::string ReplaceYears(std::string_view text, const std::vector<TImportedYear>& years, std::string_view today);

}  // namespace datecalc
