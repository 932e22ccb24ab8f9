#pragma once
// An iCalendar (RFC 5545) writer over a plain list of events: CRLF line ends, content lines folded at
// 75 octets without splitting a UTF-8 sequence, TEXT values escaped, instants in UTC. Text is UTF-8
// here, at the edge of the program, because the format counts octets.
//
//   IcsAllDay("2026-festival-chunjie@datecalc", "春节", DayNumberFromCivil(2026, 2, 17))
//       // DTSTART;VALUE=DATE:20260217, DTEND;VALUE=DATE:20260218
//   IcsInstant("2026-term-02@datecalc", "立春", IcsUnixSeconds(DayNumberFromCivil(2026, 2, 3), 72'000))
//       // DTSTART:20260203T200000Z
//   IcsEscapeText("a,b;c\\d\ne")            // "a\\,b\\;c\\\\d\\ne"
//   FoldIcsLine("SUMMARY:" + 80 × "x")     // "SUMMARY:xxx…(75 octets)\r\n xxx…\r\n"
//   WriteIcs(events, stamp, "日期计算器 2026")  // "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n…END:VCALENDAR\r\n"
//   WriteIcs(events, stamp, "…", 3)         // each event with a display alarm at 09:00 three days
//                                           // before its day (all-day: TRIGGER:-P2DT15H, local time;
//                                           // an instant: 09:00 China time, UTC+8)
//
// Every event is TRANSP:TRANSPARENT: a festival, a solar term or a day off takes no time from the
// user's own calendar (a day off is free time), so none shows the user as busy.
//
// Error policy: none raised. Text that is not valid UTF-8 is written as given (the folding then cuts
// only between whole sequences as far as they are well formed); control characters other than line
// breaks are dropped from TEXT values, line breaks become "\n". The caller keeps UIDs stable: the same
// event of the same year gets the same UID on every run, so a corrected year replaces its events.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/DateTime.h"

namespace datecalc {

struct TIcsEvent {
    std::string Uid;
    std::string Summary;      // UTF-8
    std::string Description;  // UTF-8, may be empty
    std::string Category;     // UTF-8, may be empty
    bool AllDay = false;
    // All-day: the first day (a day number, days since 1899-12-30) and the count of days, DTEND being
    // the day after the last (DURATION:PnD instead for an event that ends on 9999-12-31). Timed: an instant of no duration, in seconds since 1970-01-01 UTC.
    std::int64_t FirstDay = 0;
    std::int32_t DayCount = 1;  // [1, …]
    std::int64_t UnixSeconds = 0;
};

TIcsEvent IcsAllDay(std::string uid, std::string summary, std::int64_t firstDay, std::int32_t dayCount = 1);
TIcsEvent IcsInstant(std::string uid, std::string summary, std::int64_t unixSeconds);

// Seconds since 1970-01-01 00:00 UTC of a UTC day number (days since 1899-12-30) and second of day.
constexpr std::int64_t IcsUnixSeconds(std::int64_t dayNumber, std::int64_t secondOfDay) {
    return (dayNumber - kUnixEpochDayNumber) * 86'400 + secondOfDay;
}

std::string IcsEscapeText(std::string_view text);
// The content line folded to lines of at most 75 octets, each ended by CRLF; continuation lines
// begin with one space.
std::string FoldIcsLine(std::string_view line);
// "20260203T200207Z"
std::string IcsUtcText(std::int64_t unixSeconds);
// "20260217"
std::string IcsDateText(std::int64_t dayNumber);

// Seconds since 1970-01-01 UTC of a local date and time, by the C library's time zone (TZ).
std::int64_t LocalToUnixSeconds(TDateTime local);

// The alarm's trigger for remindDays >= 0: of an all-day event, relative to its start (local
// midnight of its day): "PT9H" on the day, "-PT15H" the day before, "-P{n-1}DT15H" n days before;
// of a timed event, the UTC instant of 09:00 China time (UTC+8) n days before the day the instant
// falls on in China, whatever the machine's zone ("20260202T010000Z" for 立春 2026-02-04 04:02 +08
// with n = 2). nullopt when that would be before 0001-01-01: no alarm is written then.
std::optional<std::string> IcsAlarmTrigger(const TIcsEvent& event, std::int32_t remindDays);

// The whole calendar: VCALENDAR with VERSION, PRODID, CALSCALE, METHOD:PUBLISH and the calendar's
// name (X-WR-CALNAME), then one VEVENT per event in the given order, each with DTSTAMP = stamp and,
// when remindDays is given (>= 0) and the alarm falls in the year 1 or later, a VALARM with
// ACTION:DISPLAY, the summary and its trigger.
std::string WriteIcs(std::span<const TIcsEvent> events, std::int64_t stampUnixSeconds, std::string_view calendarName,
                     std::optional<std::int32_t> remindDays = std::nullopt);

}  // namespace datecalc
