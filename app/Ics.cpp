#include "app/Ics.h"

#include <ctime>
#include <utility>

namespace datecalc {
namespace {

constexpr std::size_t kMaxLineOctets = 75;  // RFC 5545 3.1, without the CRLF
constexpr std::string_view kCrLf = "\r\n";

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

void AppendDigits(std::string& out, std::int64_t value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    if (digits.size() < static_cast<std::size_t>(width)) out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    out += digits;
}

void AppendProperty(std::string& out, std::string_view name, std::string_view value) {
    std::string line(name);
    line += ':';
    line += value;
    out += FoldIcsLine(line);
}

}  // namespace

TIcsEvent IcsAllDay(std::string uid, std::string summary, std::int64_t firstDay, std::int32_t dayCount) {
    TIcsEvent e;
    e.Uid = std::move(uid);
    e.Summary = std::move(summary);
    e.AllDay = true;
    e.FirstDay = firstDay;
    e.DayCount = dayCount < 1 ? 1 : dayCount;
    return e;
}

TIcsEvent IcsInstant(std::string uid, std::string summary, std::int64_t unixSeconds) {
    TIcsEvent e;
    e.Uid = std::move(uid);
    e.Summary = std::move(summary);
    e.UnixSeconds = unixSeconds;
    return e;
}

std::string IcsEscapeText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '\\': out += "\\\\"; break;
            case ';': out += "\\;"; break;
            case ',': out += "\\,"; break;
            case '\r':
                if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
                out += "\\n";
                break;
            case '\n': out += "\\n"; break;
            default:
                // TEXT allows no control characters but HTAB (RFC 5545 3.3.11).
                if ((static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) || c == '\t') out += c;
        }
    }
    return out;
}

std::string FoldIcsLine(std::string_view line) {
    std::string out;
    out.reserve(line.size() + line.size() / 70 * 3 + 2);
    std::size_t room = kMaxLineOctets;  // the first line holds 75 octets, the others a space and 74
    while (line.size() > room) {
        std::size_t cut = room;
        // Back up to the start of a UTF-8 sequence (at most 3 bytes for well-formed text).
        while (cut > 0 && IsContinuationByte(line[cut]) && room - cut < 3) --cut;
        if (cut == 0 || IsContinuationByte(line[cut])) cut = room;  // not UTF-8: cut where it falls
        out.append(line.substr(0, cut));
        out += kCrLf;
        out += ' ';
        line.remove_prefix(cut);
        room = kMaxLineOctets - 1;
    }
    out.append(line);
    out += kCrLf;
    return out;
}

std::string IcsDateText(std::int64_t dayNumber) {
    const TDateParts d = CivilFromDayNumber(dayNumber);
    std::string out;
    AppendDigits(out, d.Year, 4);
    AppendDigits(out, d.Month, 2);
    AppendDigits(out, d.Day, 2);
    return out;
}

std::string IcsUtcText(std::int64_t unixSeconds) {
    const std::int64_t day = FloorDiv(unixSeconds, 86'400);
    const std::int64_t second = unixSeconds - day * 86'400;  // [0, 86399]
    std::string out = IcsDateText(day + kUnixEpochDayNumber);
    out += 'T';
    AppendDigits(out, second / 3600, 2);
    AppendDigits(out, second / 60 % 60, 2);
    AppendDigits(out, second % 60, 2);
    out += 'Z';
    return out;
}

std::int64_t LocalToUnixSeconds(TDateTime local) {
    const TDateParts d = SplitDate(local);
    const TTimeParts t = SplitTime(local);
    std::tm fields{};
    fields.tm_year = d.Year - 1900;
    fields.tm_mon = d.Month - 1;
    fields.tm_mday = d.Day;
    fields.tm_hour = t.Hour;
    fields.tm_min = t.Minute;
    fields.tm_sec = t.Second;
    fields.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&fields);
    // No answer from the C library (a time it cannot represent): take the local time as UTC.
    if (seconds == static_cast<std::time_t>(-1)) {
        return IcsUnixSeconds(DayNumberFromCivil(d.Year, d.Month, d.Day), (t.Hour * 60 + t.Minute) * 60 + t.Second);
    }
    return static_cast<std::int64_t>(seconds);
}

std::optional<std::string> IcsAlarmTrigger(const TIcsEvent& event, std::int32_t remindDays) {
    constexpr std::int32_t kRemindHour = 9;
    const std::int32_t before = remindDays < 0 ? 0 : remindDays;
    if (event.AllDay) {
        if (event.FirstDay - before < kMinDayNumber) return std::nullopt;
        if (before == 0) return "PT" + std::to_string(kRemindHour) + "H";
        std::string trigger = "-P";
        if (before > 1) trigger += std::to_string(before - 1) + "D";
        return trigger + "T" + std::to_string(24 - kRemindHour) + "H";
    }
    // The day of the instant in China (UTC+8), whatever the machine's zone.
    constexpr std::int64_t kChinaOffsetSeconds = 8 * 3600;
    const std::int64_t remindDay = FloorDiv(event.UnixSeconds + kChinaOffsetSeconds, 86'400) + kUnixEpochDayNumber - before;
    if (remindDay < kMinDayNumber) return std::nullopt;
    return IcsUtcText(IcsUnixSeconds(remindDay, kRemindHour * 3600) - kChinaOffsetSeconds);
}

std::string WriteIcs(std::span<const TIcsEvent> events, std::int64_t stampUnixSeconds, std::string_view calendarName,
                     std::optional<std::int32_t> remindDays) {
    std::string out;
    AppendProperty(out, "BEGIN", "VCALENDAR");
    AppendProperty(out, "VERSION", "2.0");
    AppendProperty(out, "PRODID", "-//datecalc//日期计算器//ZH");
    AppendProperty(out, "CALSCALE", "GREGORIAN");
    AppendProperty(out, "METHOD", "PUBLISH");
    AppendProperty(out, "X-WR-CALNAME", IcsEscapeText(calendarName));
    const std::string stamp = IcsUtcText(stampUnixSeconds);
    for (const TIcsEvent& e : events) {
        AppendProperty(out, "BEGIN", "VEVENT");
        AppendProperty(out, "UID", IcsEscapeText(e.Uid));
        AppendProperty(out, "DTSTAMP", stamp);
        if (e.AllDay) {
            AppendProperty(out, "DTSTART;VALUE=DATE", IcsDateText(e.FirstDay));
            const std::int32_t days = e.DayCount < 1 ? 1 : e.DayCount;
            if (e.FirstDay + days <= kMaxDayNumber) {
                AppendProperty(out, "DTEND;VALUE=DATE", IcsDateText(e.FirstDay + days));
            } else {
                // An event up to 9999-12-31 ends on a day no DATE value can write: its length instead.
                std::string length = std::to_string(days);
                length.insert(length.begin(), 'P');
                length.push_back('D');
                AppendProperty(out, "DURATION", length);
            }
        } else {
            AppendProperty(out, "DTSTART", IcsUtcText(e.UnixSeconds));
        }
        AppendProperty(out, "SUMMARY", IcsEscapeText(e.Summary));
        if (!e.Description.empty()) AppendProperty(out, "DESCRIPTION", IcsEscapeText(e.Description));
        if (!e.Category.empty()) AppendProperty(out, "CATEGORIES", IcsEscapeText(e.Category));
        AppendProperty(out, "TRANSP", "TRANSPARENT");
        const std::optional<std::string> trigger =
            remindDays && *remindDays >= 0 ? IcsAlarmTrigger(e, *remindDays) : std::nullopt;
        if (trigger) {
            AppendProperty(out, "BEGIN", "VALARM");
            AppendProperty(out, "ACTION", "DISPLAY");
            AppendProperty(out, "DESCRIPTION", IcsEscapeText(e.Summary));
            AppendProperty(out, e.AllDay ? "TRIGGER" : "TRIGGER;VALUE=DATE-TIME", *trigger);
            AppendProperty(out, "END", "VALARM");
        }
        AppendProperty(out, "END", "VEVENT");
    }
    AppendProperty(out, "END", "VCALENDAR");
    return out;
}

}  // namespace datecalc
