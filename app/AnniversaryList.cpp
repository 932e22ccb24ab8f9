#include "app/AnniversaryList.h"

#include <algorithm>
#include <cerrno>
#include <set>

#include "app/Holidays.h"
#include "app/LunarDays.h"
#include "app/StrictInput.h"
#include "core/Utf.h"

namespace datecalc {
namespace {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
inline constexpr std::u16string_view kNoneLeft = u"9999年以前已无此纪念日";

// Calls each(lineText, number, start, end) for every line of the UTF-8 text: its text without
// the line break (and a "\r" before it), its number from 1, and the byte range with the break.
template <class TEach>
void ForEachTextLine(std::string_view text, TEach&& each) {
    std::size_t start = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    for (std::int32_t number = 1; start < text.size(); ++number) {
        std::size_t end = text.find('\n', start);
        end = end == std::string_view::npos ? text.size() : end + 1;
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\n')) line.remove_suffix(1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        each(line, number, start, end);
        start = end;
    }
}

bool IsComment(std::u16string_view trimmed) { return trimmed.empty() || trimmed.front() == u'#'; }

// The entry of one line that must read and carry a name.
std::optional<TAnniversaryLine> ReadNamedLine(std::u16string_view line, TText& reason) {
    std::optional<TAnniversaryLine> read = ReadAnniversaryLine(line, reason);
    if (read && read->Name.empty()) {
        reason = u"缺少名称：日期之后要写名称，如 农历19600815 妈妈生日";
        return std::nullopt;
    }
    return read;
}

TText Quoted(std::u16string_view name) { return TText(u"“").append(name).append(u"”"); }

// The line to add, checked: it reads with a name, and no entry of the list (but `except`) has it.
TText CheckNewLine(const std::string& text, std::u16string_view line, std::u16string_view except,
                   std::optional<TAnniversaryLine>& read) {
    TText reason;
    const std::u16string_view trimmed = TrimBlanks(line);
    if (trimmed.find_first_of(u"\r\n") != std::u16string_view::npos) return u"纪念日只能写一行";
    if (IsComment(trimmed)) return u"缺少日期和名称，如 农历19600815 妈妈生日 提前=3";
    read = ReadNamedLine(trimmed, reason);
    if (!read) return reason.append(u"：").append(trimmed);
    const TAnniversaryList list = ParseAnniversaryList(text, "");
    if (read->Name != except && FindAnniversary(list, read->Name) != nullptr) {
        return TText(u"已有名为").append(Quoted(read->Name)).append(u"的纪念日");
    }
    return {};
}

}  // namespace

TAnniversaryList ParseAnniversaryList(std::string_view bytes, std::string_view fileName) {
    TAnniversaryList list;
    ForEachTextLine(bytes, [&](std::string_view utf8, std::int32_t number, std::size_t, std::size_t) {
        const TText line = Utf8ToUtf16(utf8);
        const std::u16string_view trimmed = TrimBlanks(line);
        if (IsComment(trimmed)) return;
        TText reason;
        std::optional<TAnniversaryLine> read = ReadNamedLine(trimmed, reason);
        if (!read) {
            TText problem = Utf8ToUtf16(fileName);
            problem.append(u":");
            AppendInt(problem, number);
            problem.append(u": ").append(reason).append(u"：").append(trimmed);
            list.Problems.push_back(std::move(problem));
            return;
        }
        list.Entries.push_back({std::move(*read), number});
    });
    return list;
}

std::string AnniversaryFilePath() { return UserConfigFile("anniversaries.txt"); }

TAnniversaryFile LoadAnniversaryFile(const std::string& path, TFileSteps& files) {
    TAnniversaryFile file;
    file.Path = path;
    std::string bytes;
    bool tooLarge = false;
    const int e = files.Read(path, kMaxAnniversaryFileBytes, bytes, tooLarge);
    if (e == ENOENT) return file;
    if (e != 0) file.Failure = Utf8ToUtf16(path + ": 无法读取：" + ErrnoReason(e));
    else if (tooLarge) file.Failure = Utf8ToUtf16(path + ": 文件过大");
    else file.List = ParseAnniversaryList(bytes, path);
    return file;
}

std::vector<TUpcoming> UpcomingOf(const TAnniversaryList& list, std::int64_t today) {
    std::vector<TUpcoming> out;
    out.reserve(list.Entries.size());
    for (const TAnniversaryEntry& entry : list.Entries) {
        TUpcoming upcoming{&entry, std::nullopt, 0};
        const std::vector<almanac::TOccurrence> next =
            almanac::OccurrencesFrom(entry.Line.Date, today, 1, kShownLunarCalendar);
        if (!next.empty()) {
            upcoming.Next = next.front();
            upcoming.DaysLeft = next.front().Day - today;
        }
        out.push_back(upcoming);
    }
    std::stable_sort(out.begin(), out.end(), [](const TUpcoming& a, const TUpcoming& b) {
        if (a.Next.has_value() != b.Next.has_value()) return a.Next.has_value();
        return a.Next && a.DaysLeft < b.DaysLeft;
    });
    return out;
}

std::vector<TUpcoming> DueOf(const TAnniversaryList& list, std::int64_t today, std::optional<std::int32_t> days) {
    std::vector<TUpcoming> due = UpcomingOf(list, today);
    std::erase_if(due, [days](const TUpcoming& u) { return !u.Next || u.DaysLeft > days.value_or(u.Entry->Line.Ahead); });
    return due;
}

TText UpcomingLine(const TUpcoming& upcoming, std::int64_t today) {
    TText out;
    if (!upcoming.Next) return out.append(upcoming.Entry->Line.Label()).append(u"\t").append(kNoneLeft);
    AppendOccurrenceLine(out, upcoming.Entry->Line, *upcoming.Next, today);
    return out;
}

std::map<std::int64_t, TText> AnniversaryDays(const TAnniversaryList& list, std::int64_t first, std::int64_t last) {
    std::map<std::int64_t, TText> days;
    for (const TAnniversaryEntry& entry : list.Entries) {
        // at most two occurrences fall in a span of a few weeks (a 腊月 date and the next one do not)
        for (const almanac::TOccurrence& o : almanac::OccurrencesFrom(entry.Line.Date, first, 2, kShownLunarCalendar)) {
            if (o.Day > last) break;
            TText& names = days[o.Day];
            names.append(names.empty() ? u"" : u"、").append(entry.Line.Label());
        }
    }
    return days;
}

const TAnniversaryEntry* FindAnniversary(const TAnniversaryList& list, std::u16string_view name) {
    for (const TAnniversaryEntry& entry : list.Entries) {
        if (entry.Line.Name == name) return &entry;
    }
    return nullptr;
}

std::string AnniversaryListIcs(const TAnniversaryList& list, TDateTime now, std::int32_t years,
                               std::optional<std::int32_t> remindDays) {
    const std::int64_t today = DayNumberOf(now);
    std::vector<TIcsEvent> events;
    std::set<std::string> uids;
    for (const TAnniversaryEntry& entry : list.Entries) {
        for (const almanac::TOccurrence& o : almanac::OccurrencesFrom(entry.Line.Date, today, years, kShownLunarCalendar)) {
            TIcsEvent event = AnniversaryEvent(entry.Line, o);
            if (uids.insert(event.Uid).second) events.push_back(std::move(event));
        }
    }
    if (events.empty()) return {};
    return WriteIcs(events, LocalToUnixSeconds(now), kAnniversaryCalendarName, remindDays);
}

TText AddAnniversary(std::string& text, std::u16string_view line) {
    std::optional<TAnniversaryLine> read;
    if (TText refused = CheckNewLine(text, line, {}, read); !refused.empty()) return refused;
    if (!text.empty() && !text.ends_with('\n')) text += '\n';
    text += Utf16ToUtf8(TrimBlanks(line));
    text += '\n';
    return {};
}

TText ReplaceAnniversary(std::string& text, std::u16string_view name, std::u16string_view line) {
    std::optional<TAnniversaryLine> read;
    if (TText refused = CheckNewLine(text, line, name, read); !refused.empty()) return refused;
    std::string out;
    bool found = false;
    ForEachTextLine(text, [&](std::string_view utf8, std::int32_t, std::size_t start, std::size_t end) {
        TText reason;
        const std::optional<TAnniversaryLine> entry = ReadNamedLine(Utf8ToUtf16(utf8), reason);
        if (!found && entry && entry->Name == name) {
            found = true;
            out += Utf16ToUtf8(TrimBlanks(line));
            out += '\n';
            return;
        }
        out.append(text, start, end - start);
    });
    if (!found) return TText(u"没有名为").append(Quoted(name)).append(u"的纪念日");
    text = std::move(out);
    return {};
}

TText RemoveAnniversary(std::string& text, std::u16string_view name) {
    std::string out;
    bool found = false;
    ForEachTextLine(text, [&](std::string_view utf8, std::int32_t, std::size_t start, std::size_t end) {
        TText reason;
        const std::optional<TAnniversaryLine> entry = ReadNamedLine(Utf8ToUtf16(utf8), reason);
        if (entry && entry->Name == name) {
            found = true;
            return;
        }
        out.append(text, start, end - start);
    });
    if (!found) return TText(u"没有名为").append(Quoted(name)).append(u"的纪念日");
    text = std::move(out);
    return {};
}

TText EditAnniversaryFile(const std::string& path, TFileSteps& files,
                          const std::function<TText(std::string& text)>& edit) {
    if (path.empty()) return u"找不到用户配置目录（HOME与XDG_CONFIG_HOME都未设置）";
    return RewriteLocked(files, path, kMaxAnniversaryFileBytes, edit);
}

}  // namespace datecalc
