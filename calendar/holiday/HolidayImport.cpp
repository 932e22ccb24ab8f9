#include "calendar/holiday/HolidayImport.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "core/DateTime.h"
#include "core/Failure.h"

namespace datecalc {
namespace {

constexpr std::int32_t kMaxJsonDepth = 64;

// A message that shows every character it names: a control character (a NUL in a name) is written
// as "\u0000" rather than cutting or bending the line.
std::string Printable(std::string_view utf8) {
    std::string out;
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b != 0x7F) {
            out += c;
            continue;
        }
        static constexpr char kDigits[] = "0123456789ABCDEF";
        out += "\\u00";
        out += kDigits[b >> 4];
        out += kDigits[b & 0xF];
    }
    return out;
}

[[noreturn]] void Fail(std::string_view utf8) { throw TFailure(Utf8ToUtf16(Printable(utf8))); }

std::string Quoted(std::string_view s) { return "“" + std::string(s) + "”"; }

// The file's own name as one field of the data file: blanks and control characters become "_".
std::string SourceName(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    if (!IsUtf8(name)) return "文件";
    for (char& c : name) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) c = '_';
    }
    for (std::size_t at = name.find("\xE3\x80\x80"); at != std::string::npos; at = name.find("\xE3\x80\x80")) name.replace(at, 3, "_");
    return name.empty() ? "文件" : name;
}

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// "yyyy-mm-dd" of a real date in 1..9999, as a day number.
std::optional<std::int64_t> IsoDay(std::string_view s) {
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
    for (const std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
        if (!IsDigit(s[i])) return std::nullopt;
    }
    const auto num = [&](std::size_t at, std::size_t n) {
        std::int32_t v = 0;
        for (std::size_t i = at; i < at + n; ++i) v = v * 10 + (s[i] - '0');
        return v;
    };
    const std::int32_t y = num(0, 4), m = num(5, 2), d = num(8, 2);
    if (y < kMinYear || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return std::nullopt;
    return DayNumberFromCivil(y, m, d);
}

std::string IsoText(std::int64_t day) {
    const TDateParts c = CivilFromDayNumber(day);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", c.Year, c.Month, c.Day);
    return buf;
}

bool IsWeekendDay(std::int64_t day) {
    const std::int32_t w = WeekdayNumber(static_cast<TDateTime>(day));  // 1 = Sunday .. 7 = Saturday
    return w == 1 || w == 7;
}

// A holiday's name as the data file can hold it: one field, no blanks or control characters.
bool IsNameText(std::string_view name) {
    if (name.empty() || name.size() > 200) return false;
    for (const char c : name) {
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    }
    return name.find("\xE3\x80\x80") == std::string_view::npos;  // U+3000, a blank to the file's reader
}

// A holiday's name, which also must not hold what the data file reads as a comment or a header.
bool IsHolidayName(std::string_view name) { return IsNameText(name) && name.find_first_of("#[]") == std::string_view::npos; }

// ---------------------------------------------------------------------------------------------
// JSON

struct TJson {
    enum class TKind : std::uint8_t { Null, Bool, Number, String, Array, Object } Kind = TKind::Null;
    bool Bool = false;
    std::string Text;  // String: the value; Number: the literal
    std::vector<TJson> Items;
    std::vector<std::string> Keys;  // of an object, with its values in Items

    const TJson* Find(std::string_view key) const {
        for (std::size_t i = 0; i < Keys.size(); ++i) {
            if (Keys[i] == key) return &Items[i];
        }
        return nullptr;
    }
};

class TJsonReader {
public:
    TJsonReader(std::string_view text, std::string_view file) : s_(text), file_(file) {}

    TJson Document() {
        SkipBlanks();
        TJson value = Value(0);
        SkipBlanks();
        if (at_ != s_.size()) Error("文件在值之后还有内容");
        return value;
    }

private:
    [[noreturn]] void Error(std::string_view what) const {
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i < at_ && i < s_.size(); ++i) {
            if (s_[i] == '\n') {
                ++line;
                column = 1;
            } else if ((static_cast<unsigned char>(s_[i]) & 0xC0u) != 0x80u) {
                ++column;
            }
        }
        Fail(file_ + ":" + std::to_string(line) + ":" + std::to_string(column) + ": JSON格式有误：" + std::string(what));
    }

    void SkipBlanks() {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\n' || s_[at_] == '\r')) ++at_;
    }

    bool Take(char c) {
        if (at_ < s_.size() && s_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    void Literal(std::string_view word) {
        if (s_.substr(at_, word.size()) != word) Error("无法识别的值");
        at_ += word.size();
    }

    TJson Value(std::int32_t depth) {
        if (depth > kMaxJsonDepth) Error("嵌套过深");
        if (at_ >= s_.size()) Error("文件意外结束");
        TJson v;
        const char c = s_[at_];
        if (c == '{') {
            v.Kind = TJson::TKind::Object;
            ++at_;
            SkipBlanks();
            if (Take('}')) return v;
            while (true) {
                SkipBlanks();
                if (at_ >= s_.size() || s_[at_] != '"') Error("应为带引号的键");
                std::string key = String();
                for (const std::string& k : v.Keys) {
                    if (k == key) Error("键" + Quoted(key) + "重复");
                }
                SkipBlanks();
                if (!Take(':')) Error("应为“:”");
                SkipBlanks();
                TJson item = Value(depth + 1);
                v.Keys.push_back(std::move(key));
                v.Items.push_back(std::move(item));
                SkipBlanks();
                if (Take('}')) return v;
                if (!Take(',')) Error("应为“,”或“}”");
            }
        }
        if (c == '[') {
            v.Kind = TJson::TKind::Array;
            ++at_;
            SkipBlanks();
            if (Take(']')) return v;
            while (true) {
                SkipBlanks();
                v.Items.push_back(Value(depth + 1));
                SkipBlanks();
                if (Take(']')) return v;
                if (!Take(',')) Error("应为“,”或“]”");
            }
        }
        if (c == '"') {
            v.Kind = TJson::TKind::String;
            v.Text = String();
            return v;
        }
        if (c == 't' || c == 'f') {
            v.Kind = TJson::TKind::Bool;
            v.Bool = c == 't';
            Literal(v.Bool ? "true" : "false");
            return v;
        }
        if (c == 'n') {
            Literal("null");
            return v;
        }
        if (c == '-' || IsDigit(c)) {
            v.Kind = TJson::TKind::Number;
            v.Text = Number();
            return v;
        }
        Error("无法识别的值");
    }

    std::string Number() {
        const std::size_t start = at_;
        Take('-');
        if (Take('0')) {
            if (at_ < s_.size() && IsDigit(s_[at_])) Error("数字不能以0开头");
        } else {
            if (at_ >= s_.size() || !IsDigit(s_[at_])) Error("数字格式有误");
            while (at_ < s_.size() && IsDigit(s_[at_])) ++at_;
        }
        if (Take('.')) {
            if (at_ >= s_.size() || !IsDigit(s_[at_])) Error("数字格式有误");
            while (at_ < s_.size() && IsDigit(s_[at_])) ++at_;
        }
        if (at_ < s_.size() && (s_[at_] == 'e' || s_[at_] == 'E')) {
            ++at_;
            if (!Take('+')) Take('-');
            if (at_ >= s_.size() || !IsDigit(s_[at_])) Error("数字格式有误");
            while (at_ < s_.size() && IsDigit(s_[at_])) ++at_;
        }
        return std::string(s_.substr(start, at_ - start));
    }

    std::uint32_t Hex4() {
        if (s_.size() - at_ < 4) Error("“\\u”之后应为4位十六进制数");
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = s_[at_++];
            v <<= 4;
            if (IsDigit(c)) v |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f') v |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= static_cast<std::uint32_t>(c - 'A' + 10);
            else Error("“\\u”之后应为4位十六进制数");
        }
        return v;
    }

    static void PutUtf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    std::string String() {
        ++at_;  // the opening quote
        std::string out;
        while (true) {
            if (at_ >= s_.size()) Error("字符串没有结束");
            const char c = s_[at_];
            if (c == '"') {
                ++at_;
                return out;
            }
            if (static_cast<unsigned char>(c) < 0x20) Error("字符串中有控制字符");
            if (c != '\\') {
                out += c;
                ++at_;
                continue;
            }
            ++at_;
            if (at_ >= s_.size()) Error("字符串没有结束");
            const char e = s_[at_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    std::uint32_t cp = Hex4();
                    if (cp >= 0xDC00 && cp <= 0xDFFF) Error("孤立的代理项");
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        if (!(Take('\\') && Take('u'))) Error("孤立的代理项");
                        const std::uint32_t low = Hex4();
                        if (low < 0xDC00 || low > 0xDFFF) Error("孤立的代理项");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    PutUtf8(out, cp);
                    break;
                }
                default: Error("无效的转义");
            }
        }
    }

    std::string_view s_;
    std::string file_;
    std::size_t at_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Checking a year

struct TRawDay {
    std::int64_t Day;
    TDayKind Kind;
    std::string Name;
    std::int32_t Place;  // the entry in its file: JSON item number, iCalendar line
};

std::string DayText(const TRawDay& d) {
    return IsoText(d.Day) + (d.Kind == TDayKind::Off ? " 休 " : " 班 ") + d.Name;
}

TImportedYear CheckYear(const std::string& file, std::int32_t year, std::vector<TRawDay> days) {
    if (year < kFirstImportYear || year > kLastImportYear)
        Fail(file + ": 年份" + std::to_string(year) + "不在" + std::to_string(kFirstImportYear) + "至" +
             std::to_string(kLastImportYear) + "年之间");
    if (days.empty()) Fail(file + ": " + std::to_string(year) + "年没有任何放假或调休日期（安排可能尚未公布）");
    const std::int64_t first = DayNumberFromCivil(year - 1, 12, 1), last = DayNumberFromCivil(year, 12, 31);
    std::stable_sort(days.begin(), days.end(), [](const TRawDay& a, const TRawDay& b) { return a.Day < b.Day; });
    TImportedYear out;
    out.Year = year;
    out.Source = SourceName(file);
    for (std::size_t i = 0; i < days.size(); ++i) {
        const TRawDay& d = days[i];
        if (d.Day < first || d.Day > last)
            Fail(file + ": " + DayText(d) + "：日期不在" + std::to_string(year) + "年或" + std::to_string(year - 1) + "年12月");
        if (d.Kind == TDayKind::Work && !IsWeekendDay(d.Day)) Fail(file + ": " + DayText(d) + "：调休上班日应为星期六或星期日");
        if (!IsHolidayName(d.Name))
            Fail(file + ": " + IsoText(d.Day) + "：节日名称" + Quoted(d.Name) + "为空、含有空白或含有“#”“[”“]”");
        if (i > 0 && days[i - 1].Day == d.Day) {
            if (days[i - 1].Kind != d.Kind) Fail(file + ": " + IsoText(d.Day) + "：同一日期既标为休又标为班");
            continue;
        }
        out.Entries.push_back({d.Day, d.Kind, Utf8ToUtf16(d.Name), d.Place});
    }
    if (CivilFromDayNumber(out.Entries.back().Day).Year < year)
        Fail(file + ": " + std::to_string(year) + "年没有一天在该年之内（只有" + std::to_string(year - 1) + "年12月的日期）");
    return out;
}

// ---------------------------------------------------------------------------------------------
// iCalendar

struct TIcsLine {
    std::string Name;    // upper case
    std::string Params;  // after the first ';', upper case
    std::string Value;
    std::int32_t Line;
};

std::string Upper(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

// The content lines, unfolded; each keeps the number of its first physical line.
std::vector<TIcsLine> IcsLines(std::string_view s, const std::string& file) {
    std::vector<TIcsLine> lines;
    std::string current;
    std::int32_t currentLine = 0, lineNumber = 0;
    const auto finish = [&] {
        if (currentLine == 0) return;
        const std::size_t colon = current.find(':');
        // A name ends at ';' or ':', and a ':' inside a quoted parameter value does not end it.
        std::size_t end = std::string::npos;
        bool quoted = false;
        for (std::size_t i = 0; i < current.size(); ++i) {
            if (current[i] == '"') quoted = !quoted;
            if (!quoted && current[i] == ':') {
                end = i;
                break;
            }
        }
        if (colon == std::string::npos || end == std::string::npos || end == 0)
            Fail(file + ":" + std::to_string(currentLine) + ": iCalendar格式有误：内容行应为“名称:值”");
        const std::string head = current.substr(0, end);
        const std::size_t semicolon = head.find(';');
        TIcsLine l{Upper(head.substr(0, semicolon)), semicolon == std::string::npos ? "" : Upper(head.substr(semicolon + 1)),
                   current.substr(end + 1), currentLine};
        for (const char c : l.Name) {
            if (!((c >= 'A' && c <= 'Z') || IsDigit(c) || c == '-'))
                Fail(file + ":" + std::to_string(currentLine) + ": iCalendar格式有误：名称" + Quoted(l.Name) + "无效");
        }
        lines.push_back(std::move(l));
        currentLine = 0;
        current.clear();
    };
    std::size_t pos = 0;
    while (pos < s.size()) {
        ++lineNumber;
        std::size_t end = s.find('\n', pos);
        if (end == std::string_view::npos) end = s.size();
        std::string_view raw = s.substr(pos, end - pos);
        pos = end + 1;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        if (raw.find('\0') != std::string_view::npos || raw.find('\r') != std::string_view::npos)
            Fail(file + ":" + std::to_string(lineNumber) + ": iCalendar格式有误：含有控制字符");
        if (!raw.empty() && (raw[0] == ' ' || raw[0] == '\t')) {
            if (currentLine == 0) Fail(file + ":" + std::to_string(lineNumber) + ": iCalendar格式有误：续行之前没有内容行");
            current.append(raw.substr(1));
            continue;
        }
        finish();
        if (raw.empty()) continue;
        current.assign(raw);
        currentLine = lineNumber;
    }
    finish();
    return lines;
}

// TEXT values: \\ \; \, \n \N unescaped.
std::string IcsText(std::string_view v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '\\' && i + 1 < v.size()) {
            const char e = v[++i];
            out += (e == 'n' || e == 'N') ? '\n' : e;
        } else {
            out += v[i];
        }
    }
    return out;
}

struct TIcsEventFields {
    std::int32_t Line = 0;
    std::optional<TIcsLine> Start, End, Duration;
    std::string Summary, Uid;
};

std::optional<std::int64_t> IcsDate(const TIcsLine& l) {
    const bool dateValue = l.Params.find("VALUE=DATE") != std::string::npos && l.Params.find("VALUE=DATE-TIME") == std::string::npos;
    if (!dateValue && l.Value.size() != 8) return std::nullopt;  // a date and time
    if (l.Value.size() != 8) return std::nullopt;
    const std::string iso = l.Value.substr(0, 4) + "-" + l.Value.substr(4, 2) + "-" + l.Value.substr(6, 2);
    return IsoDay(iso);
}

void Replace(std::string& s, std::string_view what, std::string_view with) {
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size())) s.replace(at, what.size(), with);
}

// The kind and name a subscription's summary gives, or nothing for another event.
std::optional<std::pair<TDayKind, std::string>> SummaryDay(std::string summary) {
    const bool work = summary.find("上班") != std::string::npos || summary.find("补班") != std::string::npos ||
                      (summary.size() >= 3 && summary.compare(summary.size() - 3, 3, "班") == 0);
    const bool off = !work && (summary.find("假") != std::string::npos || summary.find("休") != std::string::npos);
    if (!work && !off) return std::nullopt;
    for (const std::string_view part : {"调休上班", "上班", "补班", "调休", "放假", "假期", "假日", "补", "休", "班", "假",
                                        "(", ")", "（", "）", "[", "]", "【", "】", " "}) {
        Replace(summary, part, "");
    }
    return std::make_pair(work ? TDayKind::Work : TDayKind::Off, summary);
}

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "<year>-off-<hex>-<n>@datecalc": the year, kind and name; nothing for another UID.
std::optional<std::tuple<std::int32_t, TDayKind, std::string>> DatecalcUid(std::string_view uid) {
    if (uid.size() < 16 || uid.substr(uid.size() - 9) != "@datecalc") return std::nullopt;
    uid.remove_suffix(9);
    if (!IsDigit(uid[0]) || !IsDigit(uid[1]) || !IsDigit(uid[2]) || !IsDigit(uid[3]) || uid[4] != '-') return std::nullopt;
    const std::int32_t year = (uid[0] - '0') * 1000 + (uid[1] - '0') * 100 + (uid[2] - '0') * 10 + (uid[3] - '0');
    uid.remove_prefix(5);
    TDayKind kind;
    if (uid.starts_with("off-")) kind = TDayKind::Off;
    else if (uid.starts_with("work-")) kind = TDayKind::Work;
    else return std::nullopt;
    uid.remove_prefix(kind == TDayKind::Off ? 4 : 5);
    const std::size_t dash = uid.find('-');
    if (dash == std::string_view::npos || dash % 2 != 0) return std::nullopt;
    std::string name;
    for (std::size_t i = 0; i < dash; i += 2) {
        const int hi = HexValue(uid[i]), lo = HexValue(uid[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        name += static_cast<char>(hi * 16 + lo);
    }
    if (!IsUtf8(name)) return std::nullopt;
    return std::make_tuple(year, kind, name);
}

}  // namespace

TImportedFile ReadHolidayJson(std::string_view bytes, std::string_view fileName) {
    const std::string file(fileName);
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    if (!IsUtf8(bytes)) Fail(file + ": 不是有效的UTF-8文本");
    const TJson doc = TJsonReader(bytes, file).Document();
    if (doc.Kind != TJson::TKind::Object) Fail(file + ": 应为一个JSON对象（含year与days）");
    const TJson* year = doc.Find("year");
    if (year == nullptr) Fail(file + ": 缺少“year”");
    const bool digits = year->Kind == TJson::TKind::Number && !year->Text.empty() && year->Text.size() <= 9 &&
                        std::all_of(year->Text.begin(), year->Text.end(), IsDigit);
    if (!digits) Fail(file + ": “year”应为整数年份");
    const std::int32_t y = std::stoi(year->Text);
    const TJson* days = doc.Find("days");
    if (days == nullptr) Fail(file + ": 缺少“days”");
    if (days->Kind != TJson::TKind::Array) Fail(file + ": “days”应为数组");
    std::vector<TRawDay> raw;
    std::int32_t place = 0;
    for (const TJson& d : days->Items) {
        ++place;
        const std::string where = file + ": days第" + std::to_string(place) + "项";
        if (d.Kind != TJson::TKind::Object) Fail(where + "：应为对象");
        const TJson* name = d.Find("name");
        const TJson* date = d.Find("date");
        const TJson* off = d.Find("isOffDay");
        if (date == nullptr || date->Kind != TJson::TKind::String) Fail(where + "：缺少字符串“date”");
        const std::string at = where + "（" + date->Text + "）";
        const std::optional<std::int64_t> day = IsoDay(date->Text);
        if (!day) Fail(at + "：日期应为有效的“yyyy-mm-dd”");
        if (name == nullptr || name->Kind != TJson::TKind::String) Fail(at + "：缺少字符串“name”");
        if (off == nullptr || off->Kind != TJson::TKind::Bool) Fail(at + "：缺少true或false的“isOffDay”");
        raw.push_back({*day, off->Bool ? TDayKind::Off : TDayKind::Work, name->Text, place});
    }
    TImportedFile result{file, {CheckYear(file, y, std::move(raw))}, {}};
    if (const TJson* papers = doc.Find("papers"); papers != nullptr) {
        if (papers->Kind != TJson::TKind::Array) Fail(file + ": “papers”应为字符串数组");
        for (const TJson& p : papers->Items) {
            if (p.Kind != TJson::TKind::String || !IsNameText(p.Text)) Fail(file + ": “papers”应为不含空白的字符串数组");
            result.Years[0].Papers.push_back(p.Text);
        }
    }
    return result;
}

TImportedFile ReadHolidayIcs(std::string_view bytes, std::string_view fileName) {
    const std::string file(fileName);
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    if (!IsUtf8(bytes)) Fail(file + ": 不是有效的UTF-8文本");
    const std::vector<TIcsLine> lines = IcsLines(bytes, file);
    if (lines.empty() || lines.front().Name != "BEGIN" || Upper(lines.front().Value) != "VCALENDAR")
        Fail(file + ": iCalendar格式有误：应以“BEGIN:VCALENDAR”开始");
    std::vector<std::pair<std::string, std::int32_t>> open;  // components, with their BEGIN lines
    std::optional<TIcsEventFields> event;
    std::map<std::int32_t, std::vector<TRawDay>> years;
    std::vector<std::string> notes;
    bool ended = false;
    for (const TIcsLine& l : lines) {
        const std::string where = file + ":" + std::to_string(l.Line) + ": ";
        if (ended) Fail(where + "iCalendar格式有误：“END:VCALENDAR”之后还有内容");
        if (l.Name == "BEGIN") {
            const std::string component = Upper(l.Value);
            if (component.empty()) Fail(where + "iCalendar格式有误：BEGIN缺少组件名");
            if (open.size() >= 16) Fail(where + "iCalendar格式有误：嵌套过深");
            if (component == "VEVENT") {
                if (event) Fail(where + "iCalendar格式有误：VEVENT中不能再有VEVENT");
                event = TIcsEventFields{l.Line, {}, {}, {}, {}, {}};
            }
            open.emplace_back(component, l.Line);
            continue;
        }
        if (l.Name == "END") {
            const std::string component = Upper(l.Value);
            if (open.empty() || open.back().first != component)
                Fail(where + "iCalendar格式有误：“END:" + l.Value + "”与" + (open.empty() ? std::string("任何BEGIN") : "第" + std::to_string(open.back().second) + "行的BEGIN") + "不配对");
            open.pop_back();
            if (open.empty()) ended = true;
            if (component != "VEVENT") continue;
            const TIcsEventFields e = *event;
            event.reset();
            const std::string what = file + ":" + std::to_string(e.Line) + ": 事件" + Quoted(e.Summary) + "：";
            if (!e.Start) Fail(what + "缺少DTSTART");
            const std::optional<std::int64_t> first = IcsDate(*e.Start);
            const bool allDay = e.Start->Params.find("VALUE=DATE") != std::string::npos &&
                                e.Start->Params.find("VALUE=DATE-TIME") == std::string::npos;
            if (!first) {
                if (allDay) Fail(what + "DTSTART应为有效的日期yyyymmdd");
                // An event at a time of day is no day off; one that reads as a day off is reported.
                const bool ours = e.Uid.find("@datecalc") != std::string::npos;
                if (ours ? DatecalcUid(e.Uid).has_value() : SummaryDay(e.Summary).has_value())
                    notes.push_back(Printable(what + "不是全天事件（有具体时刻），未导入"));
                continue;
            }
            std::int64_t days = 1;
            if (e.End) {
                const std::optional<std::int64_t> end = IcsDate(*e.End);
                if (!end) Fail(what + "DTEND应为有效的日期yyyymmdd");
                if (*end <= *first) Fail(what + "DTEND应在DTSTART之后");
                days = *end - *first;
            } else if (e.Duration) {
                const std::string& v = e.Duration->Value;
                const bool ok = v.size() >= 3 && v.size() <= 5 && v[0] == 'P' && v.back() == 'D' &&
                                std::all_of(v.begin() + 1, v.end() - 1, IsDigit);
                if (!ok) Fail(what + "DURATION应为“PnD”");
                days = std::stoi(v.substr(1, v.size() - 2));
                if (days < 1) Fail(what + "DURATION应至少为1天");
            }
            if (days > 366) Fail(what + "超过366天");
            std::int32_t year = 0;
            TDayKind kind;
            std::string name;
            if (const auto ours = DatecalcUid(e.Uid)) {
                if (e.Summary.find("（推算）") != std::string::npos) continue;  // computed, not published
                std::tie(year, kind, name) = *ours;
            } else if (e.Uid.find("@datecalc") != std::string::npos) {
                continue;  // a solar term or festival of --ics
            } else if (const auto day = SummaryDay(e.Summary)) {
                std::tie(kind, name) = *day;
                const TDateParts c = CivilFromDayNumber(*first);
                year = c.Year + (c.Month == 12 && name == "元旦" ? 1 : 0);
            } else {
                continue;
            }
            if (name.empty()) Fail(what + "没有节日名称");
            for (std::int64_t d = 0; d < days; ++d) years[year].push_back({*first + d, kind, name, e.Line});
            continue;
        }
        if (open.empty()) Fail(where + "iCalendar格式有误：内容行不在BEGIN与END之间");
        if (event && open.back().first == "VEVENT") {
            if (l.Name == "DTSTART" || l.Name == "DTEND" || l.Name == "DURATION" || l.Name == "SUMMARY" || l.Name == "UID") {
                const bool repeated = (l.Name == "DTSTART" && event->Start) || (l.Name == "DTEND" && event->End) ||
                                      (l.Name == "DURATION" && event->Duration) || (l.Name == "SUMMARY" && !event->Summary.empty()) ||
                                      (l.Name == "UID" && !event->Uid.empty());
                if (repeated) Fail(where + "iCalendar格式有误：事件中" + l.Name + "重复");
            }
            if (l.Name == "DTSTART") event->Start = l;
            else if (l.Name == "DTEND") event->End = l;
            else if (l.Name == "DURATION") event->Duration = l;
            else if (l.Name == "SUMMARY") event->Summary = IcsText(l.Value);
            else if (l.Name == "UID") event->Uid = l.Value;
        }
    }
    if (!ended) Fail(file + ": iCalendar格式有误：缺少“END:VCALENDAR”");
    TImportedFile result{file, {}, std::move(notes)};
    for (auto& entry : years) {
        const std::int32_t year = entry.first;
        std::vector<TRawDay>& days = entry.second;
        const bool onlyDecemberBefore = std::all_of(days.begin(), days.end(), [year](const TRawDay& d) {
            return CivilFromDayNumber(d.Day).Year < year;
        });
        if (onlyDecemberBefore) continue;
        result.Years.push_back(CheckYear(file, year, std::move(days)));
    }
    if (result.Years.empty()) Fail(file + ": 没有可导入的放假或调休日期（推算的日期不导入）");
    std::map<std::int64_t, std::int32_t> yearOfDay;
    for (const TImportedYear& y : result.Years) {
        for (const THolidayEntry& e : y.Entries) {
            const auto [at, fresh] = yearOfDay.emplace(e.Day, y.Year);
            if (!fresh) Fail(file + ": " + IsoText(e.Day) + "：同时列在" + std::to_string(at->second) + "年与" + std::to_string(y.Year) + "年的安排中");
        }
    }
    return result;
}

TImportedFile ReadHolidayImport(std::string_view bytes, std::string_view fileName) {
    std::string_view head = bytes;
    if (head.substr(0, 3) == "\xEF\xBB\xBF") head.remove_prefix(3);
    while (!head.empty() && (head[0] == ' ' || head[0] == '\t' || head[0] == '\r' || head[0] == '\n')) head.remove_prefix(1);
    if (head.starts_with('{')) return ReadHolidayJson(bytes, fileName);
    if (Upper(std::string(head.substr(0, 15))) == "BEGIN:VCALENDAR") return ReadHolidayIcs(bytes, fileName);
    Fail(std::string(fileName) + ": 无法识别的文件：应为放假安排的JSON（{\"year\": …, \"days\": […]}）或iCalendar（BEGIN:VCALENDAR）");
}

TYearDiff DiffArrangement(const THolidayCalendar& calendar, const TImportedYear& imported) {
    TYearDiff diff;
    diff.Year = imported.Year;
    std::vector<THolidayEntry> before;
    if (const auto y = calendar.Data().Years.find(imported.Year); y != calendar.Data().Years.end()) {
        for (const THolidayNotice& n : y->second.Notices) {
            if (!diff.Before.empty()) diff.Before.append(u"、");
            diff.Before.append(n.Title);
        }
        before = y->second.Entries;
    } else {
        try {
            before = StatutoryDays(imported.Year);
            diff.Before = u"按放假办法推算";
        } catch (const TFailure&) {
            diff.Before = u"没有数据";
        }
    }
    std::map<std::int64_t, const THolidayEntry*> old, now;
    for (const THolidayEntry& e : before) old.emplace(e.Day, &e);
    for (const THolidayEntry& e : imported.Entries) now.emplace(e.Day, &e);
    std::map<std::int64_t, TDayChange> changes;
    for (const auto& [day, e] : old) {
        const auto hit = now.find(day);
        if (hit == now.end()) {
            changes.emplace(day, TDayChange{TChangeKind::Removed, day, e->Kind, e->Name, TDayKind::Off, {}});
        } else if (hit->second->Kind != e->Kind || hit->second->Name != e->Name) {
            changes.emplace(day, TDayChange{TChangeKind::Changed, day, e->Kind, e->Name, hit->second->Kind, hit->second->Name});
        }
    }
    for (const auto& [day, e] : now) {
        if (!old.count(day)) changes.emplace(day, TDayChange{TChangeKind::Added, day, TDayKind::Off, {}, e->Kind, e->Name});
    }
    for (auto& [day, c] : changes) diff.Changes.push_back(std::move(c));
    return diff;
}

std::int32_t WeekdaysOff(const TImportedYear& year) {
    std::int32_t count = 0;
    for (const THolidayEntry& e : year.Entries) count += e.Kind == TDayKind::Off && !IsWeekendDay(e.Day) ? 1 : 0;
    return count;
}

std::vector<TText> DiffLines(const TYearDiff& diff) {
    std::vector<TText> lines;
    TText year;
    AppendInt(year, diff.Year);
    year.append(u"年");
    if (diff.Changes.empty()) {
        lines.push_back(year + u"：与现有安排相同");
        return lines;
    }
    lines.push_back(year + u"（此前：" + diff.Before + u"）");
    std::int64_t added = 0, removed = 0, changed = 0;
    const auto mark = [](TDayKind k) { return TText(k == TDayKind::Off ? u"休" : u"班"); };
    for (const TDayChange& c : diff.Changes) {
        TText line = c.Kind == TChangeKind::Added ? u"新增\t" : c.Kind == TChangeKind::Removed ? u"删除\t" : u"改动\t";
        AppendIsoDate(line, static_cast<TDateTime>(c.Day));
        static constexpr std::u16string_view kWeekdays[] = {u"星期日", u"星期一", u"星期二", u"星期三", u"星期四", u"星期五", u"星期六"};
        line.push_back(u'\t');
        line.append(kWeekdays[WeekdayNumber(static_cast<TDateTime>(c.Day)) - 1]);
        line.push_back(u'\t');
        if (c.Kind == TChangeKind::Added) {
            line += mark(c.NewKind) + u"\t" + c.NewName;
            ++added;
        } else if (c.Kind == TChangeKind::Removed) {
            line += mark(c.OldKind) + u"\t" + c.OldName;
            ++removed;
        } else {
            line += mark(c.OldKind) + u" " + c.OldName + u" → " + mark(c.NewKind) + u" " + c.NewName;
            ++changed;
        }
        lines.push_back(std::move(line));
    }
    lines.push_back(FormatText(u"共新增%d天、删除%d天、改动%d天", {added, removed, changed}));
    return lines;
}

std::string ReplaceYears(std::string_view text, const std::vector<TImportedYear>& years, std::string_view today) {
    std::map<std::int32_t, const TImportedYear*> byYear;
    for (const TImportedYear& y : years) byYear[y.Year] = &y;
    const auto section = [&](const TImportedYear& y) {
        std::string s = "# 导入自" + y.Source + "（" + std::string(today) + "）";
        for (const std::string& p : y.Papers) s += "；" + p;
        s += "\n[" + std::to_string(y.Year) + "] 导入自" + y.Source + "\n";
        for (const THolidayEntry& e : y.Entries)
            s += IsoText(e.Day) + (e.Kind == TDayKind::Off ? " 休 " : " 班 ") + Utf16ToUtf8(e.Name) + "\n";
        return s;
    };
    std::string out;
    std::map<std::int32_t, bool> written;
    // An imported year the text does not hold goes before the first section of a later year (and
    // the comment lines right above it), so the sections stay in year order.
    std::map<std::int32_t, bool> held;
    for (std::size_t at = text.starts_with("\xEF\xBB\xBF") ? 3 : 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(at, end - at);
        const std::size_t lead = line.find_first_not_of(" \t");
        if (lead != std::string_view::npos && line[lead] == '[') held[std::stoi(std::string(line.substr(lead + 1, 4)))] = true;
        at = end + 1;
    }
    const auto insertBefore = [&](std::int32_t later) {
        std::string pending;
        for (const auto& [year, y] : byYear) {
            if (year >= later || held[year] || written[year]) continue;
            pending += section(*y) + "\n";
            written[year] = true;
        }
        if (pending.empty()) return;
        std::size_t cut = out.size();
        while (cut > 0) {
            const std::size_t lineStart = cut >= 2 ? out.rfind('\n', cut - 2) : std::string::npos;
            const std::size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
            if (out.compare(from, 1, "#") != 0) break;
            cut = from;
        }
        out.insert(cut, pending);
    };
    bool dropping = false;  // inside a section of an imported year
    std::size_t pos = 0;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        out += text.substr(0, 3);
        pos = 3;
    }
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view line = text.substr(pos, next - pos);
        pos = next;
        std::size_t first = 0;
        while (first < line.size() && (line[first] == ' ' || line[first] == '\t')) ++first;
        const char lead = first < line.size() ? line[first] : '\0';
        if (lead == '[') {
            const std::int32_t year = std::stoi(std::string(line.substr(first + 1, 4)));
            dropping = byYear.count(year) != 0;
            if (!dropping) insertBefore(year);
            if (dropping) {
                // The comment an earlier import wrote above this header goes with its section.
                const std::size_t lineStart = out.empty() ? 0 : out.rfind('\n', out.size() - 2);
                const std::size_t from = lineStart == std::string::npos || out.empty() ? 0 : lineStart + 1;
                if (!out.empty() && out.back() == '\n' && out.compare(from, std::string_view("# 导入自").size(), "# 导入自") == 0)
                    out.erase(from);
            }
            if (dropping && !written[year]) {
                if (!out.empty() && out.back() != '\n') out += '\n';
                out += section(*byYear[year]);
                written[year] = true;
            }
            if (dropping) continue;
        } else if (dropping && IsDigit(lead)) {
            continue;
        }
        out += line;
    }
    for (const auto& [year, y] : byYear) {
        if (written[year]) continue;
        if (!out.empty() && out.back() != '\n') out += '\n';
        if (!out.empty()) out += '\n';
        out += section(*y);
    }
    return out;
}

}  // namespace datecalc
