#include "calendar/holiday/HolidayFile.h"

#include <algorithm>
#include <unordered_map>

#include "core/DataLines.h"
#include "core/DateTime.h"
#include "core/Failure.h"
#include "core/Utf.h"

namespace datecalc {
namespace {


bool IsBlank(char16_t c) noexcept { return c == u' ' || c == u'\t' || c == u'\u3000'; }

std::vector<std::u16string_view> Fields(std::u16string_view line) {
    std::vector<std::u16string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

bool Digits(std::u16string_view s) noexcept {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

std::int32_t DigitsValue(std::u16string_view s) noexcept {
    std::int32_t v = 0;
    for (const char16_t c : s) v = v * 10 + (c - u'0');
    return v;
}

// "yyyy-mm-dd" of a real date in the years 1..9999, as a day number.
bool ParseIsoDay(std::u16string_view s, std::int64_t& day) noexcept {
    if (s.size() != 10 || s[4] != u'-' || s[7] != u'-') return false;
    const auto y = s.substr(0, 4), m = s.substr(5, 2), d = s.substr(8, 2);
    if (!Digits(y) || !Digits(m) || !Digits(d)) return false;
    const std::int32_t year = DigitsValue(y), month = DigitsValue(m), dayOfMonth = DigitsValue(d);
    if (year < kMinYear || month < 1 || month > 12 || dayOfMonth < 1 || dayOfMonth > DaysInMonth(year, month))
        return false;
    day = DayNumberFromCivil(year, month, dayOfMonth);
    return true;
}

TText Quoted(std::u16string_view s) {
    TText t(u"“");
    t.append(s);
    t.append(u"”");
    return t;
}

}  // namespace

THolidayData ParseHolidayFile(std::string_view utf8, std::string_view fileName) {
    THolidayData data;
    std::unordered_map<std::int64_t, std::int32_t> lineOfDay;
    THolidayYear* current = nullptr;
    std::int32_t currentYear = 0;
    std::int64_t lastDay = 0;
    bool sectionHasEntry = false;
    std::int32_t headerLine = 0;  // the line of the current header
    TText header;                 // its "[YYYY]"
    // A header must be followed by at least one date line before the next header or the end.
    auto closeSection = [&] {
        if (current != nullptr && !sectionHasEntry) FailAtLine(fileName, headerLine, Quoted(header) + u"之后没有日期行");
    };
    TDataLines lines(utf8, fileName);
    std::int32_t lineNumber = 0;
    while (lines.Next()) {
        lineNumber = lines.Number();
        const TText& line = lines.Text();
        const std::vector<std::u16string_view> f = Fields(line);
        if (f.empty() || f[0].front() == u'#') continue;

        if (f[0].front() == u'[') {
            closeSection();
            const std::u16string_view head = f[0];
            if (head.size() != 6 || head.back() != u']' || !Digits(head.substr(1, 4)) || DigitsValue(head.substr(1, 4)) < 1)
                FailAtLine(fileName, lineNumber, TText(u"年份应写作“[YYYY]”：") + Quoted(head));
            if (f.size() < 2) FailAtLine(fileName, lineNumber, u"年份之后缺少通知标题");
            if (f.size() > 3) FailAtLine(fileName, lineNumber, TText(u"多余的内容：") + Quoted(f[3]));
            std::int64_t issued = 0;
            if (f.size() == 3 && !ParseIsoDay(f[2], issued))
                FailAtLine(fileName, lineNumber, TText(u"通知日期应为有效的“yyyy-mm-dd”：") + Quoted(f[2]));
            headerLine = lineNumber;
            header = TText(head);
            currentYear = DigitsValue(head.substr(1, 4));
            current = &data.Years[currentYear];
            if (current->File.empty()) current->File = std::string(fileName);
            current->Notices.push_back({TText(f[1]), issued});
            sectionHasEntry = false;
            continue;
        }

        if (current == nullptr) FailAtLine(fileName, lineNumber, u"日期行之前缺少“[年份] 通知”标题行");
        std::int64_t day = 0;
        if (!ParseIsoDay(f[0], day)) FailAtLine(fileName, lineNumber, TText(u"日期应为有效的“yyyy-mm-dd”：") + Quoted(f[0]));
        if (f.size() < 2 || (f[1] != u"休" && f[1] != u"班"))
            FailAtLine(fileName, lineNumber, u"日期之后应为“休”或“班”");
        if (f.size() < 3) FailAtLine(fileName, lineNumber, u"缺少节日名称");
        if (f.size() > 3) FailAtLine(fileName, lineNumber, TText(u"多余的内容：") + Quoted(f[3]));
        const std::int32_t year = CivilFromDayNumber(day).Year;
        if (year != currentYear && year != currentYear - 1)
            FailAtLine(fileName, lineNumber, FormatText(u"日期不在%d年或%d年", {std::int64_t{currentYear - 1}, std::int64_t{currentYear}}));
        const TDayKind kind = f[1] == u"休" ? TDayKind::Off : TDayKind::Work;
        if (kind == TDayKind::Work) {
            const std::int32_t weekday = WeekdayNumber(static_cast<TDateTime>(day));
            if (weekday != 1 && weekday != 7) FailAtLine(fileName, lineNumber, u"调休上班日应为星期六或星期日");
        }
        if (const auto seen = lineOfDay.find(day); seen != lineOfDay.end())
            FailAtLine(fileName, lineNumber, FormatText(u"日期与第%d行重复", {std::int64_t{seen->second}}));
        if (sectionHasEntry && day < lastDay) FailAtLine(fileName, lineNumber, u"日期应按先后顺序排列");
        lineOfDay.emplace(day, lineNumber);
        lastDay = day;
        sectionHasEntry = true;
        current->Entries.push_back({day, kind, TText(f[2]), lineNumber});
    }
    closeSection();
    for (auto& [year, y] : data.Years) {
        std::stable_sort(y.Entries.begin(), y.Entries.end(),
                         [](const THolidayEntry& a, const THolidayEntry& b) { return a.Day < b.Day; });
    }
    return data;
}

THolidayData MergeHolidayData(THolidayData shipped, THolidayData user) {
    for (auto& [year, y] : user.Years) shipped.Years.erase(year);
    std::unordered_map<std::int64_t, std::int32_t> keptDays;
    for (const auto& [year, y] : shipped.Years) {
        for (const THolidayEntry& e : y.Entries) keptDays.emplace(e.Day, year);
    }
    for (const auto& [year, y] : user.Years) {
        for (const THolidayEntry& e : y.Entries) {
            if (const auto hit = keptDays.find(e.Day); hit != keptDays.end())
                FailAtLine(y.File, e.Line, FormatText(u"日期已在%d年的安排中", {std::int64_t{hit->second}}));
        }
    }
    for (auto& [year, y] : user.Years) shipped.Years.emplace(year, std::move(y));
    return shipped;
}

}  // namespace datecalc
