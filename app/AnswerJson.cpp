#include "app/AnswerJson.h"

#include <algorithm>
#include <array>
#include <optional>

#include "app/Catalogue.h"
#include "calendar/almanac/ChineseCalendar.h"
#include "core/DateTime.h"

namespace datecalc {
namespace {

using almanac::DayNames;
using almanac::MonthNames;
using almanac::SolarTermNames;
using TFields = std::vector<std::u16string_view>;

TFields SplitFields(std::u16string_view line) {
    TFields fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find(u'\t', start);
        fields.push_back(line.substr(start, tab == std::u16string_view::npos ? tab : tab - start));
        if (tab == std::u16string_view::npos) return fields;
        start = tab + 1;
    }
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A plain decimal number as JSON writes it: -?(0|[1-9][0-9]{0,11})(.[0-9]+)?
bool IsPlainNumber(std::u16string_view s) {
    std::size_t i = s.starts_with(u'-') ? 1 : 0, digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (digits == 0 || digits > 12 || (digits > 1 && s[i - digits] == u'0')) return false;
    if (i < s.size() && s[i] == u'.') {
        const std::size_t point = i++;
        while (i < s.size() && IsDigit(s[i])) ++i;
        if (i == point + 1) return false;
    }
    return i == s.size();
}

// The first run of decimal digits in s ("放假3天" → 3), up to 12 digits; nullopt when none.
std::optional<std::int64_t> FirstNumber(std::u16string_view s) {
    std::size_t i = 0;
    while (i < s.size() && !IsDigit(s[i])) ++i;
    if (i == s.size()) return std::nullopt;
    std::int64_t v = 0;
    for (std::size_t n = 0; i < s.size() && IsDigit(s[i]); ++i, ++n) {
        if (n == 12) return std::nullopt;
        v = v * 10 + (s[i] - u'0');
    }
    return v;
}

// "yyyy-mm-dd" of a real date.
std::optional<TDateParts> IsoDate(std::u16string_view s) {
    if (s.size() != 10 || s[4] != u'-' || s[7] != u'-') return std::nullopt;
    for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (!IsDigit(s[i])) return std::nullopt;
    }
    auto number = [&](std::size_t at, std::size_t n) {
        std::int32_t v = 0;
        for (std::size_t i = at; i < at + n; ++i) v = v * 10 + (s[i] - u'0');
        return v;
    };
    const TDateParts parts{number(0, 4), number(5, 2), number(8, 2)};
    if (parts.Year < 1 || parts.Month < 1 || parts.Month > 12 || parts.Day < 1 ||
        parts.Day > DaysInMonth(parts.Year, parts.Month)) {
        return std::nullopt;
    }
    return parts;
}

// "yyyy-mm-dd hh:nn:ss" (China time) as ISO 8601 with its offset: "yyyy-mm-ddThh:nn:ss+08:00".
std::optional<TText> ChinaInstant(std::u16string_view s) {
    if (s.size() != 19 || !IsoDate(s.substr(0, 10)) || s[10] != u' ' || s[13] != u':' || s[16] != u':') return std::nullopt;
    for (const std::size_t i : {11, 12, 14, 15, 17, 18}) {
        if (!IsDigit(s[i])) return std::nullopt;
    }
    TText iso(s);
    iso[10] = u'T';
    iso += u"+08:00";
    return iso;
}

// "A至B" of two ISO dates.
std::optional<std::array<std::u16string_view, 2>> DateRange(std::u16string_view s) {
    const std::size_t to = s.find(u'至');
    if (to == std::u16string_view::npos) return std::nullopt;
    const std::u16string_view from = s.substr(0, to), until = s.substr(to + 1);
    if (!IsoDate(from) || !IsoDate(until)) return std::nullopt;
    return std::array{from, until};
}

// The dates from..until (ISO, until not before from) as an array.
void WriteDates(TJsonWriter& json, std::u16string_view from, std::u16string_view until) {
    const TDateParts a = *IsoDate(from), b = *IsoDate(until);
    json.BeginArray();
    for (std::int64_t d = DayNumberFromCivil(a.Year, a.Month, a.Day); d <= DayNumberFromCivil(b.Year, b.Month, b.Day); ++d) {
        TText text;
        AppendIsoDate(text, CivilFromDayNumber(d));
        json.String(text);
    }
    json.EndArray();
}

// "年" headings of the year rows: "2027年" → 2027.
bool WriteYearHeading(TJsonWriter& json, const TFields& f) {
    if (f.size() != 1 || !f[0].ends_with(u'年') || !IsPlainNumber(f[0].substr(0, f[0].size() - 1))) return false;
    json.Key("year").Int(*FirstNumber(f[0]));
    return true;
}

// The lunar month and day of "正月初一", "闰六月初八", "腊月廿三": month 1..12, leap, day 1..30.
struct TLunarMonthDay {
    std::int32_t Month = 0;
    bool Leap = false;
    std::int32_t Day = 0;
};
std::optional<TLunarMonthDay> ReadLunarMonthDay(std::u16string_view s) {
    TLunarMonthDay md;
    if (s.starts_with(u'闰')) {
        md.Leap = true;
        s.remove_prefix(1);
    }
    for (std::int32_t m = 1; m <= 12 && md.Month == 0; ++m) {
        if (s.starts_with(MonthNames[m])) md.Month = m;
    }
    if (md.Month == 0) return std::nullopt;
    s.remove_prefix(MonthNames[md.Month].size());
    for (std::int32_t d = 1; d <= 30; ++d) {
        if (s == DayNames[d]) md.Day = d;
    }
    if (md.Day == 0) return std::nullopt;
    return md;
}

// Row 49: date, "丁未年正月初一", then the day's term, festivals, season markers and moon phase.
void WriteFullLunar(TJsonWriter& json, const TFields& f) {
    const std::optional<TDateParts> date = f.size() >= 2 ? IsoDate(f[0]) : std::nullopt;
    const std::size_t yearMark = f.size() >= 2 ? f[1].find(u'年') : std::u16string_view::npos;
    const std::optional<TLunarMonthDay> md =
        yearMark == 2 ? ReadLunarMonthDay(f[1].substr(3)) : std::nullopt;
    if (!date || !md) return;
    json.Key("date").String(f[0]);
    // The lunar year is the Gregorian year of its 正月; months 11 and 12 may run into January and February.
    const std::int32_t lunarYear = date->Year - (md->Month >= 11 && date->Month <= 6 ? 1 : 0);
    json.Key("lunar").BeginObject().Key("year").Int(lunarYear).Key("month").Int(md->Month);
    json.Key("leap").Bool(md->Leap).Key("day").Int(md->Day).Key("text").String(f[1].substr(3)).EndObject();
    json.Key("ganzhi").String(f[1].substr(0, 2));
    std::optional<std::u16string_view> term;
    std::vector<std::u16string_view> festivals, seasons;
    std::optional<std::array<std::u16string_view, 2>> phase;
    for (std::size_t i = 2; i < f.size(); ++i) {
        const std::u16string_view v = f[i];
        bool isTerm = false;
        for (const std::u16string_view name : SolarTermNames) isTerm |= v == name;
        const std::size_t blank = v.find(u' ');
        const std::u16string_view head = v.substr(0, blank);
        if (isTerm && !term) {
            term = v;
        } else if (blank != std::u16string_view::npos && (head == u"朔" || head == u"望" || head == u"上弦" || head == u"下弦")) {
            phase = std::array{head, v.substr(blank + 1)};
        } else if (v.ends_with(u'伏') || v.ends_with(u'梅') || v.ends_with(u'九')) {  // 初伏, 入梅, 一九 …
            seasons.push_back(v);
        } else {
            festivals.push_back(v);
        }
    }
    json.Key("term");
    if (term) json.String(*term);
    else json.Null();
    json.Key("festivals").BeginArray();
    for (const std::u16string_view v : festivals) json.String(v);
    json.EndArray().Key("seasons").BeginArray();
    for (const std::u16string_view v : seasons) json.String(v);
    json.EndArray().Key("moonPhase");
    if (phase) json.BeginObject().Key("name").String((*phase)[0]).Key("time").String((*phase)[1]).EndObject();
    else json.Null();
}

// The named fields of rows 43 and after, where the line has the row's usual shape.
void WriteNamedFields(TJsonWriter& json, std::int32_t row, const TFields& f) {
    const std::size_t n = f.size();
    switch (row) {
    case 43:  // 2026-09-30	2026-10-20
        if (n == 2 && IsoDate(f[1])) json.Key("start").String(f[0]).Key("date").String(f[1]);
        break;
    case 44:  // 2026-10-01至2026-10-31	18个工作日
        if (const auto range = n == 2 ? DateRange(f[0]) : std::nullopt; range && FirstNumber(f[1])) {
            json.Key("from").String((*range)[0]).Key("to").String((*range)[1]);
            json.Key("workingDays").Int(*FirstNumber(f[1]));
        }
        break;
    case 45:  // 2027年 / 元旦	2027-01-01至2027-01-03	放假3天 / 春节调休上班	2027-01-31	星期日
        if (WriteYearHeading(json, f)) break;
        if (const auto range = n == 3 ? DateRange(f[1]) : std::nullopt; range && f[2].starts_with(u"放假")) {
            json.Key("name").String(f[0]).Key("type").Utf8String("off");
            json.Key("from").String((*range)[0]).Key("to").String((*range)[1]);
            json.Key("days").Int(FirstNumber(f[2]).value_or(0)).Key("dates");
            WriteDates(json, (*range)[0], (*range)[1]);
        } else if (n == 3 && f[0].ends_with(u"调休上班") && IsoDate(f[1])) {
            json.Key("name").String(f[0].substr(0, f[0].size() - 4)).Key("type").Utf8String("work");
            json.Key("date").String(f[1]).Key("weekday").String(f[2]).Key("dates");
            WriteDates(json, f[1], f[1]);
        }
        break;
    case 46:  // 小寒	2027-01-05 22:09:58
    case 54:  // 朔	2027-01-08 04:24:23
        if (WriteYearHeading(json, f)) break;
        if (const auto instant = n == 2 ? ChinaInstant(f[1]) : std::nullopt) {
            json.Key(row == 46 ? "term" : "phase").String(f[0]).Key("instant").String(*instant);
        }
        break;
    case 47:  // 正月	2027-02-06	大	朔 2027-02-06 23:56:07
        if (const auto md = n == 4 ? ReadLunarMonthDay(TText(f[0]) + u"初一") : std::nullopt;
            md && IsoDate(f[1]) && f[3].starts_with(u"朔 ") && ChinaInstant(f[3].substr(2))) {
            json.Key("name").String(f[0]).Key("month").Int(md->Month).Key("leap").Bool(md->Leap);
            json.Key("firstDay").String(f[1]).Key("days").Int(f[2] == u"大" ? 30 : 29);
            json.Key("newMoon").String(*ChinaInstant(f[3].substr(2)));
        }
        break;
    case 48:  // 2020闰0401	2020-05-23
    case 56:  // 崇祯三年四月初三	1630-05-14	明思宗
        if (n >= 2 && IsoDate(f[1])) {
            json.Key("input").String(f[0]).Key("date").String(f[1]);
            if (row == 56 && n >= 3) json.Key("ruler").String(f[2]);
        }
        break;
    case 49:
        WriteFullLunar(json, f);
        break;
    case 50:  // 2024-02-04 16:27:00	癸卯年 乙丑月 戊戌日 庚申时
        if (n == 2 && f[0].size() == 19 && ChinaInstant(f[0]) && f[1].size() == 15) {
            TText clock(f[0]);
            clock[10] = u'T';
            json.Key("clock").String(clock).Key("pillars").BeginObject();
            json.Key("year").String(f[1].substr(0, 2)).Key("month").String(f[1].substr(4, 2));
            json.Key("day").String(f[1].substr(8, 2)).Key("hour").String(f[1].substr(12, 2)).EndObject();
        }
        break;
    case 52:  // 春节	2027-02-06	星期六	还有50天	当天
        if (n >= 4 && IsoDate(f[1]) && (f[3] == u"今天" || (f[3].starts_with(u"还有") && FirstNumber(f[3])))) {
            json.Key("name").String(f[0]).Key("date").String(f[1]).Key("weekday").String(f[2]);
            json.Key("daysLeft").Int(f[3] == u"今天" ? 0 : *FirstNumber(f[3]));
            json.Key("detail");
            if (n >= 5) json.String(f[4]);
            else json.Null();
        }
        break;
    case 53:  // 中伏	2027-07-30	10天
        if (n >= 2 && IsoDate(f[1])) {
            json.Key("name").String(f[0]).Key("date").String(f[1]);
            if (n >= 3 && FirstNumber(f[2])) json.Key("days").Int(*FirstNumber(f[2]));
        }
        break;
    case 55:  // 水泉动	2027-01-01	冬至末候
        if (n == 3 && IsoDate(f[1]) && f[2].size() == 4) {
            json.Key("pentad").String(f[0]).Key("date").String(f[1]);
            json.Key("term").String(f[2].substr(0, 2)).Key("part").String(f[2].substr(2));
        }
        break;
    case 57:  // 1630-05-14	明崇祯三年四月初三（明思宗）；…
        if (n == 2 && IsoDate(f[0])) json.Key("date").String(f[0]).Key("eras").String(f[1]);
        break;
    case 58:  // 2024-09-18	甲辰年八月十六 / 月建	酉月
        if (n == 2 && IsoDate(f[0])) json.Key("date").String(f[0]).Key("lunarDate").String(f[1]);
        else if (n == 2) json.Key("name").String(f[0]).Key("value").String(f[1]);
        break;
    case 59:  // 2027-05-03	星期一	休
        if (n == 3 && IsoDate(f[0]) && (f[2] == u"休" || f[2] == u"班")) {
            json.Key("date").String(f[0]).Key("weekday").String(f[1]).Key("off").Bool(f[2] == u"休");
        }
        break;
    default:
        break;
    }
}

}  // namespace

std::u16string_view TAnswerRecorder::Line(std::int64_t i) {
    const std::u16string_view line = inner_.Line(i);
    Saw(i, {line, false});
    return line;
}

TLineHead TAnswerRecorder::Head(std::int64_t i) {
    const TLineHead head = inner_.Head(i);
    Saw(i, head);
    return head;
}

bool TAnswerRecorder::ReadHead(std::int64_t i, TLineHead& head) {
    if (!inner_.ReadHead(i, head)) return false;
    Saw(i, head);
    return true;
}

void TAnswerRecorder::Saw(std::int64_t i, TLineHead head) {
    if (!blocks_.empty() && i <= blocks_.back().Line) return;
    const std::size_t at = memo_.Text().size();
    CloseBlock();
    TAnswerBlock block;
    block.Line = i;
    block.Input = head.Text;
    block.Cut = head.Cut;
    block.Begin = blocks_.empty() ? 0 : at;  // what came before the first line read goes with it
    blocks_.push_back(std::move(block));
}

void TAnswerRecorder::CloseBlock() {
    if (blocks_.empty()) return;
    blocks_.back().End = memo_.Text().size();
    blocks_.back().Refused = memo_.HasRefusedInput();
    memo_.ForgetRefusedInput();
}

const std::vector<TAnswerBlock>& TAnswerRecorder::Finish() {
    if (blocks_.empty() && !memo_.Text().empty()) blocks_.emplace_back();
    const bool refused = memo_.HasRefusedInput();
    CloseBlock();
    // The press reads the flag once the row has run: leave it as the row left it.
    if (refused) memo_.NoteRefusedInput();
    return blocks_;
}

void WriteRowRef(TJsonWriter& json, std::int32_t row) {
    json.BeginObject().Key("index").Int(row).Key("text");
    if (row >= 0 && row < kCatalogueSize) json.String(CatalogueRow(row).ListText);
    else json.Null();
    json.EndObject();
}

void WriteAnswerLine(TJsonWriter& json, std::int32_t row, std::u16string_view line) {
    const TFields fields = SplitFields(line);
    json.BeginObject().Key("text").String(line).Key("fields").BeginArray();
    for (const std::u16string_view f : fields) {
        if (IsPlainNumber(f)) json.Raw(Utf16ToUtf8(f));
        else json.String(f);
    }
    json.EndArray();
    WriteNamedFields(json, row, fields);
    json.EndObject();
}

void WriteAnswerLines(TJsonWriter& json, std::int32_t row, std::u16string_view text) {
    json.BeginArray();
    while (text.starts_with(u'\n')) text.remove_prefix(1);
    while (text.ends_with(u'\n')) text.remove_suffix(1);
    for (std::size_t start = 0; !text.empty();) {
        const std::size_t end = text.find(u'\n', start);
        WriteAnswerLine(json, row, text.substr(start, end == std::u16string_view::npos ? end : end - start));
        if (end == std::u16string_view::npos) break;
        start = end + 1;
    }
    json.EndArray();
}

void WriteAnswerBlocks(TJsonWriter& json, std::int32_t row, const std::vector<TAnswerBlock>& blocks,
                       std::u16string_view text) {
    json.BeginArray();
    for (const TAnswerBlock& b : blocks) {
        const std::size_t begin = std::min(b.Begin, text.size());
        const std::size_t end = std::max(begin, std::min(b.End, text.size()));
        const std::u16string_view answer = text.substr(begin, end - begin);
        json.BeginObject().Key("line").Int(b.Line + 1).Key("input").String(b.Input).Key("cut").Bool(b.Cut);
        json.Key("refused").Bool(b.Refused).Key("reason");
        std::u16string_view last = answer;
        while (last.ends_with(u'\n')) last.remove_suffix(1);
        last = last.substr(last.rfind(u'\n') + 1);  // npos + 1 == 0
        last = last.substr(last.rfind(u'\t') + 1);
        if (b.Refused && !last.empty()) json.String(last);
        else json.Null();
        json.Key("answers");
        WriteAnswerLines(json, row, answer);
        json.EndObject();
    }
    json.EndArray();
}

}  // namespace datecalc
