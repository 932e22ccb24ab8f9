#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <cstdio>
#include <string>
#include <vector>

#include "app/Ics.h"

namespace datecalc {
namespace {

// The physical lines of folded text, each without its CRLF; fails the test on a bare CR or LF.
std::vector<std::string> PhysicalLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find("\r\n", from);
        EXPECT_NE(end, std::string::npos) << "text does not end with CRLF";
        if (end == std::string::npos) break;
        lines.push_back(text.substr(from, end - from));
        EXPECT_EQ(lines.back().find_first_of("\r\n"), std::string::npos) << "bare CR or LF";
        from = end + 2;
    }
    return lines;
}

// Whether s is a sequence of whole, well-formed UTF-8 characters (no sequence cut at either end).
bool WholeUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += n;
    }
    return true;
}

std::string Repeat(std::string_view unit, std::size_t count) {
    std::string s;
    for (std::size_t i = 0; i < count; ++i) s += unit;
    return s;
}

TEST(IcsFold, LinesOfAtMost75OctetsThatUnfoldToTheOriginalAndNeverSplitACharacter) {
    // Lengths around the limits, and characters of 1 to 4 octets at every offset from a fold.
    std::vector<std::string> cases = {"", "X", Repeat("x", 74), Repeat("x", 75), Repeat("x", 76), Repeat("x", 149),
                                      Repeat("x", 150), Repeat("x", 1000)};
    for (const std::string_view unit : {"é", "节", "😀", "节气a"}) {
        for (std::size_t pad = 0; pad < 4; ++pad) {
            cases.push_back("SUMMARY:" + std::string(pad, 'p') + Repeat(unit, 60));
        }
    }
    for (const std::string& line : cases) {
        SCOPED_TRACE(line);
        const std::vector<std::string> lines = PhysicalLines(FoldIcsLine(line));
        ASSERT_FALSE(lines.empty());
        std::string unfolded = lines[0];
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(lines[i].size(), 75u) << "line " << i;
            const std::string content = i == 0 ? lines[i] : lines[i].substr(1);
            if (i > 0) {
                EXPECT_EQ(lines[i][0], ' ') << "line " << i;
                unfolded += content;
            }
            EXPECT_TRUE(WholeUtf8(content)) << "line " << i;
            // A fold comes only where the next character would not fit.
            if (i + 1 < lines.size()) {
                EXPECT_GE(lines[i].size(), 72u) << "line " << i;
            }
        }
        EXPECT_EQ(unfolded, line);
        EXPECT_EQ(lines.size() == 1, line.size() <= 75);
    }
}

TEST(IcsFold, BytesThatAreNotUtf8AreCutWhereTheLimitFalls) {
    const std::string line = "X:" + std::string(100, '\x80');
    const std::vector<std::string> lines = PhysicalLines(FoldIcsLine(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 75u);
    EXPECT_EQ(lines[0] + lines[1].substr(1), line);
}

TEST(IcsText, EscapesTheSpecialCharactersAndDropsControls) {
    const struct {
        std::string_view In, Out;
    } cases[] = {
        {"春节", "春节"},
        {"a,b;c\\d", "a\\,b\\;c\\\\d"},
        {"one\ntwo\r\nthree\rfour", "one\\ntwo\\nthree\\nfour"},
        {"tab\there", "tab\there"},
        {std::string_view("nul\0bell\a del\x7f:", 15), "nulbell del:"},
        {"\\n", "\\\\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(IcsEscapeText(c.In), c.Out) << c.In;
}

TEST(IcsTimes, AgreeWithStdChronoOverTheYears) {
    using namespace std::chrono;
    for (const std::int64_t s : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{951'782'400}, std::int64_t{1'771'286'400},
                                 std::int64_t{-62'135'596'800}, std::int64_t{253'402'300'799}, std::int64_t{86'399}}) {
        SCOPED_TRACE(s);
        const sys_seconds t{seconds{s}};
        const sys_days day = floor<days>(t);
        const year_month_day ymd{day};
        const hh_mm_ss hms{t - day};
        char want[32];
        std::snprintf(want, sizeof want, "%04d%02u%02uT%02d%02d%02lldZ", static_cast<int>(ymd.year()),
                      static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                      static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                      static_cast<long long>(hms.seconds().count()));
        EXPECT_EQ(IcsUtcText(s), want);
        EXPECT_EQ(IcsDateText(day.time_since_epoch().count() + kUnixEpochDayNumber), std::string(want, 8));
    }
    EXPECT_EQ(IcsUnixSeconds(DayNumberFromCivil(2026, 2, 17), 3600), 1'771'290'000);
}

// A whole calendar against its text written out by hand from RFC 5545: the calendar's properties,
// then each event's in the writer's order, CRLF after every line, the description folded before
// the character that would pass 75 octets (12 + 50 + 12 = 74 here) and continued after one blank.
// RFC 5545's DATE has four digits of year: an all-day event up to 9999-12-31 gives its length
// (DURATION, section 3.8.2.5) instead of a DTEND of 10000-01-01; one ending the day before keeps DTEND.
TEST(IcsCalendar, AnEventUpToTheLastDayGivesItsLengthInsteadOfItsEnd) {
    const std::vector<TIcsEvent> events = {IcsAllDay("a@datecalc", "二九", DayNumberFromCivil(9999, 12, 25), 7),
                                           IcsAllDay("b@datecalc", "末候", DayNumberFromCivil(9999, 12, 25), 6)};
    const std::string ics = WriteIcs(events, 0, "x");
    EXPECT_NE(ics.find("DTSTART;VALUE=DATE:99991225\r\nDURATION:P7D\r\n"), std::string::npos) << ics;
    EXPECT_NE(ics.find("DTSTART;VALUE=DATE:99991225\r\nDTEND;VALUE=DATE:99991231\r\n"), std::string::npos) << ics;
    EXPECT_EQ(ics.find("10000"), std::string::npos) << ics;
}

TEST(IcsCalendar, AWholeCalendarIsTheTextTheFormatPrescribes) {
    TIcsEvent term = IcsInstant("2026-term-02@datecalc", "立春", IcsUnixSeconds(DayNumberFromCivil(2026, 2, 3), 72'000));
    term.Category = "节气";
    TIcsEvent off = IcsAllDay("2026-off-guoqing@datecalc", "国庆节、中秋节放假", DayNumberFromCivil(2026, 10, 1), 8);
    off.Description = Repeat("放假调休，共8天。", 3);
    const std::vector<TIcsEvent> events = {term, off};
    const std::string ics = WriteIcs(events, IcsUnixSeconds(DayNumberFromCivil(2026, 1, 1), 0), "日期计算器 2026");
    EXPECT_EQ(ics,
              "BEGIN:VCALENDAR\r\n"
              "VERSION:2.0\r\n"
              "PRODID:-//datecalc//日期计算器//ZH\r\n"
              "CALSCALE:GREGORIAN\r\n"
              "METHOD:PUBLISH\r\n"
              "X-WR-CALNAME:日期计算器 2026\r\n"
              "BEGIN:VEVENT\r\n"
              "UID:2026-term-02@datecalc\r\n"
              "DTSTAMP:20260101T000000Z\r\n"
              "DTSTART:20260203T200000Z\r\n"
              "SUMMARY:立春\r\n"
              "CATEGORIES:节气\r\n"
              "TRANSP:TRANSPARENT\r\n"
              "END:VEVENT\r\n"
              "BEGIN:VEVENT\r\n"
              "UID:2026-off-guoqing@datecalc\r\n"
              "DTSTAMP:20260101T000000Z\r\n"
              "DTSTART;VALUE=DATE:20261001\r\n"
              "DTEND;VALUE=DATE:20261009\r\n"
              "SUMMARY:国庆节、中秋节放假\r\n"
              "DESCRIPTION:放假调休，共8天。放假调休，共8天。放假调休\r\n"
              " ，共8天。\r\n"
              "TRANSP:TRANSPARENT\r\n"
              "END:VEVENT\r\n"
              "END:VCALENDAR\r\n");
    for (const std::string& l : PhysicalLines(ics)) EXPECT_LE(l.size(), 75u) << l;
}

// An all-day event starts at local midnight of its day: 09:00 that day is 9 hours after, 09:00 n
// days before is 24 n - 9 hours before (RFC 5545 3.3.6 durations).
TEST(IcsAlarm, AllDayTriggersAreNineOClockTheGivenDaysBefore) {
    const TIcsEvent day = IcsAllDay("u@datecalc", "生日", DayNumberFromCivil(2026, 9, 25));
    const std::pair<std::int32_t, std::string_view> kCases[] = {
        {0, "PT9H"}, {1, "-PT15H"}, {2, "-P1DT15H"}, {7, "-P6DT15H"}, {365, "-P364DT15H"}};
    for (const auto& [days, trigger] : kCases) EXPECT_EQ(IcsAlarmTrigger(day, days), trigger) << days;
    const std::string text = WriteIcs(std::span(&day, 1), 0, "x", 1);
    EXPECT_NE(text.find("BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:生日\r\nTRIGGER:-PT15H\r\nEND:VALARM\r\nEND:VEVENT"),
              std::string::npos);
    EXPECT_EQ(WriteIcs(std::span(&day, 1), 0, "x").find("VALARM"), std::string::npos);
}

// No alarm falls before 0001-01-01: an all-day event on 0001-01-04 has its alarm 3 days before
// (0001-01-01 09:00) but none 4 or 365 days before; an instant at 0001-01-04 00:00 UTC (08:00 in
// China) rings at 0001-01-01 09:00 China time, 01:00 UTC, 3 days before, and not 4 days before.
TEST(IcsAlarm, NoneBeforeTheYearOne) {
    const TIcsEvent day = IcsAllDay("d@datecalc", "望", DayNumberFromCivil(1, 1, 4));
    EXPECT_EQ(IcsAlarmTrigger(day, 3), std::optional<std::string>("-P2DT15H"));
    EXPECT_EQ(IcsAlarmTrigger(day, 4), std::nullopt);
    EXPECT_EQ(IcsAlarmTrigger(day, 365), std::nullopt);
    const TIcsEvent instant = IcsInstant("i@datecalc", "望", IcsUnixSeconds(DayNumberFromCivil(1, 1, 4), 0));
    EXPECT_EQ(IcsAlarmTrigger(instant, 3), std::optional<std::string>("00010101T010000Z"));
    EXPECT_EQ(IcsAlarmTrigger(instant, 4), std::nullopt);
    const TIcsEvent events[] = {day, instant};
    const std::string text = WriteIcs(events, 0, "x", 365);
    EXPECT_EQ(text.find("VALARM"), std::string::npos) << text;
    EXPECT_EQ(WriteIcs(events, 0, "x", 3).find("TRIGGER;VALUE=DATE-TIME:00010101T010000Z\r\n") != std::string::npos, true);
}

// An instant's alarm is 09:00 China time n days before the day the instant falls on in China:
// 2026-02-03 20:02:08 UTC is 2026-02-04 04:02 in China, so one day before is 2026-02-03 01:00 UTC;
// 2026-02-03 15:59:59 UTC is still 2026-02-03 in China, 16:00 UTC already the 4th.
TEST(IcsAlarm, InstantsRingAtNineChinaTime) {
    const std::int64_t day = DayNumberFromCivil(2026, 2, 3);
    const struct {
        std::int64_t At;
        std::int32_t Days;
        std::string_view Trigger;
    } kCases[] = {{IcsUnixSeconds(day, 72'128), 1, "20260203T010000Z"}, {IcsUnixSeconds(day, 72'128), 0, "20260204T010000Z"},
                  {IcsUnixSeconds(day, 57'599), 0, "20260203T010000Z"}, {IcsUnixSeconds(day, 57'600), 0, "20260204T010000Z"},
                  {IcsUnixSeconds(day, 72'128), 365, "20250204T010000Z"}};
    for (const auto& c : kCases) {
        EXPECT_EQ(IcsAlarmTrigger(IcsInstant("t@datecalc", "立春", c.At), c.Days), std::optional<std::string>(c.Trigger))
            << c.At << " " << c.Days;
    }
}

}  // namespace
}  // namespace datecalc
