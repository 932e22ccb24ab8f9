#include "app/AnniversaryLine.h"

#include <array>

#include "app/Calculations.h"
#include "app/LunarDays.h"
#include "app/Params.h"
#include "app/StrictInput.h"
#include "app/WesternDates.h"
#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/gregorian/CalendarQueries.h"
#include "core/JulianDays.h"
#include "core/Utf.h"

namespace datecalc {
namespace {

using almanac::TAnniversary;
using almanac::TOccurrence;

inline constexpr std::u16string_view kLunarPrefix = u"农历";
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

// The settings a line may end with; each sets its field when its value is one of `Values`
// (index 0, 1, 2 in the order of the enumeration), except 提前, a number.
struct TSetting {
    std::u16string_view Key;
    std::array<std::u16string_view, 3> Values;  // empty: no such value
    std::u16string_view Wrong;                  // the message of a value not among them
};
inline constexpr std::array<TSetting, 4> kSettings = {{
    {u"提前", {}, u"提前=应为0至365的天数："},
    {u"闰月", {u"按本月", u"只在闰年", {}}, u"闰月=应为按本月或只在闰年："},
    {u"三十", {u"廿九", u"次月初一", {}}, u"三十=应为廿九或次月初一："},
    {u"岁", {u"周年", u"周岁", u"虚岁"}, u"岁=应为周年、周岁或虚岁："},
}};

// Applies one "key=value" word; false with the reason when it is refused.
bool ApplySetting(std::u16string_view word, TAnniversaryLine& out, std::uint32_t& seen, TText& reason) {
    const std::size_t equals = word.find(u'=');
    const std::u16string_view key = word.substr(0, equals);
    const std::u16string_view value = word.substr(equals + 1);
    for (std::size_t k = 0; k < kSettings.size(); ++k) {
        const TSetting& setting = kSettings[k];
        if (key != setting.Key) continue;
        if ((seen & (1u << k)) != 0) {
            reason = TText(u"设置重复：").append(key).append(u"=");
            return false;
        }
        seen |= 1u << k;
        std::size_t index = setting.Values.size();
        for (std::size_t v = 0; v < setting.Values.size(); ++v) {
            if (!setting.Values[v].empty() && value == setting.Values[v]) index = v;
        }
        if (k == 0) {
            const std::optional<std::int32_t> days = ReadIntegerText(value);
            const bool digitsOnly = !value.empty() && value.find_first_not_of(u"0123456789") == std::u16string_view::npos;
            if (!days || !digitsOnly || *days > kMaxAheadDays) {
                reason = TText(setting.Wrong).append(value);
                return false;
            }
            out.Ahead = *days;
            return true;
        }
        if (index == setting.Values.size()) {
            reason = TText(setting.Wrong).append(value);
            return false;
        }
        if (k == 1) out.Date.LeapRule = static_cast<almanac::TLeapMonthRule>(index);
        if (k == 2) out.Date.Day30Rule = static_cast<almanac::TDay30Rule>(index);
        if (k == 3) out.Years = static_cast<TYearsWording>(index);
        return true;
    }
    reason = TText(u"未知的设置：").append(word).append(u"（可用提前=、闰月=、三十=、岁=）");
    return false;
}

// Splits the text after the date into the name and the settings (the last words holding "=").
bool ReadNameAndSettings(std::u16string_view rest, TAnniversaryLine& out, TText& reason) {
    rest = TrimBlanks(rest);
    std::uint32_t seen = 0;
    while (!rest.empty()) {
        std::size_t start = rest.size();
        while (start > 0 && !IsBlank(rest[start - 1])) --start;
        const std::u16string_view word = rest.substr(start);
        if (word.find(u'=') == std::u16string_view::npos) break;
        if (!ApplySetting(word, out, seen, reason)) return false;
        rest = TrimBlanks(rest.substr(0, start));
    }
    out.Name = TText(rest);
    if ((seen & 2u) != 0 && !out.Date.IsLeap) {
        reason = u"闰月=只用于农历闰月的日期";
        return false;
    }
    if ((seen & 4u) != 0 && !(out.Date.Lunar && out.Date.Day == 30)) {
        reason = u"三十=只用于农历三十的日期";
        return false;
    }
    return true;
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

// The date is the text up to the first blank: after 农历 a lunar date (ReadLunarDateText), else a
// Western one (ReadDateLine, without a time: 儒略 before a Julian date); then the name and the settings.
std::optional<TAnniversaryLine> ReadAnniversaryLine(std::u16string_view line, TText& reason) {
    reason = kBadInputMessage;
    line = TrimBlanks(line);
    TAnniversaryLine out;
    std::size_t dateEnd = 0;
    while (dateEnd < line.size() && !IsBlank(line[dateEnd])) ++dateEnd;
    std::u16string_view date = line.substr(0, dateEnd);
    out.DateText = TText(date);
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
        TDateReading western;
        try {
            western = ReadDateLine(date, false);  // 儒略 read, the reform's gap refused
        } catch (const TLineRefusal& refusal) {
            reason = refusal.Reason();
            return std::nullopt;
        }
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
    if (!ReadNameAndSettings(line.substr(dateEnd), out, reason)) return std::nullopt;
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

TText AnniversaryDateText(const TAnniversary& date) {
    TText text(date.Lunar ? kLunarPrefix : date.Julian ? std::u16string_view(u"儒略") : std::u16string_view());
    const TText year = IntText(date.Year);
    text.append(year.size() < 4 ? 4 - year.size() : 0, u'0').append(year);
    if (date.IsLeap) text.push_back(u'闰');
    text.append(FormatText(u"%-.2d%-.2d", {std::int64_t{date.Month}, std::int64_t{date.Day}}));
    return text;
}

TText AnniversaryLineText(const TAnniversaryLine& line) {
    TText text = line.DateText;
    if (!line.Name.empty()) text.append(u" ").append(line.Name);
    const auto setting = [&text](std::size_t k, std::size_t value) {
        if (value != 0) text.append(u" ").append(kSettings[k].Key).append(u"=").append(kSettings[k].Values[value]);
    };
    if (line.Ahead != 0) {
        text.append(u" 提前=");
        AppendInt(text, line.Ahead);
    }
    setting(1, static_cast<std::size_t>(line.Date.LeapRule));
    setting(2, static_cast<std::size_t>(line.Date.Day30Rule));
    setting(3, static_cast<std::size_t>(line.Years));
    return text;
}

void AppendRules(TText& out, const TAnniversary& date, std::uint32_t rules) {
    if ((rules & almanac::kNoLeapMonth) != 0) {
        const std::u16string_view month = almanac::MonthNames[static_cast<std::size_t>(date.Month)];
        out.append(u"（当年无闰").append(month).append(u"，按").append(month).append(u"）");
    }
    if ((rules & almanac::kNoDay30) != 0) out.append(u"（当月无三十，按廿九）");
    if ((rules & almanac::kDay30NextMonth) != 0) out.append(u"（当月无三十，按次月初一）");
    if ((rules & almanac::kCommonYear) != 0) out.append(u"（平年按2月28日）");
}

void AppendYears(TText& out, const TAnniversaryLine& line, const TOccurrence& occurrence) {
    if (occurrence.Years == 0) {
        out.append(u"当天");
        return;
    }
    switch (line.Years) {
        case TYearsWording::Anniversary:
            out.append(u"满");
            AppendInt(out, occurrence.Years);
            out.append(u"周年");
            return;
        case TYearsWording::Age:
            AppendInt(out, occurrence.Years);
            out.append(u"岁");
            return;
        case TYearsWording::NominalAge:
            out.append(u"虚岁");
            AppendInt(out, occurrence.Years + 1);
            out.append(u"岁");
            return;
    }
}

void AppendOccurrenceLine(TText& out, const TAnniversaryLine& line, const TOccurrence& occurrence, std::int64_t today) {
    const TCivilDay day{occurrence.Day, CivilFromDayNumber(occurrence.Day)};
    out.append(line.Label()).push_back(u'\t');
    // a Julian anniversary in its calendar, a lunar one's days before the reform in the Julian
    AppendTypedDate(out, occurrence.Day, line.Date.Julian || (line.Date.Lunar && occurrence.Day < kGregorianReformDay));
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
    AppendYears(out, line, occurrence);
    if (occurrence.Rules != almanac::kNoRule) {
        out.push_back(u'\t');
        AppendRules(out, line.Date, occurrence.Rules);
    }
}

std::string AnniversaryUid(const TAnniversaryLine& line, std::int32_t year) {
    TText identity = AnniversaryDateText(line.Date);
    if (!line.Name.empty()) identity.append(u" ").append(line.Name);
    return "anniversary-" + TextKey(identity) + "-" + std::to_string(year) + "@datecalc";
}

TIcsEvent AnniversaryEvent(const TAnniversaryLine& line, const TOccurrence& occurrence) {
    TIcsEvent e = IcsAllDay(AnniversaryUid(line, occurrence.Year), Utf16ToUtf8(line.Label()), occurrence.Day);
    TText description(line.DateText);
    description.append(u"，");
    AppendYears(description, line, occurrence);
    AppendRules(description, line.Date, occurrence.Rules);
    e.Description = Utf16ToUtf8(description);
    e.Category = "纪念日";
    return e;
}

}  // namespace datecalc
