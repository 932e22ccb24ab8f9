#pragma once
// The kept list of anniversaries (纪念日本): a plain UTF-8 file, one anniversary a line as row 52
// reads it with its settings (app/AnniversaryLine.h), e.g.
//
//   # 纪念日本
//   农历19600815 妈妈生日 提前=3
//   19900503 结婚纪念日
//   农历1990闰0501 小明生日 闰月=只在闰年 岁=周岁
//
// at $XDG_CONFIG_HOME/datecalc/anniversaries.txt (~/.config/… when unset), beside holidays.txt.
// Blank lines and lines beginning with # are passed over.
//
//   const TAnniversaryList list = ParseAnniversaryList(bytes, "/home/u/.config/datecalc/anniversaries.txt");
//   list.Problems          // {u"/home/u/.config/datecalc/anniversaries.txt:4: 农历无此日：农历20250230 x"}
//   UpcomingOf(list, DayNumberFromCivil(2026, 1, 1))    // every entry's next occurrence, soonest first
//   DueOf(list, today, std::nullopt)                    // those due within their own 提前 days
//   DueOf(list, today, 30)                              // those due within 30 days
//   AddAnniversary(text, u"19900503 结婚纪念日")       // the text with the line added, or why not
//
// Error policy: reading never throws: a line that does not read is a problem ("<file>:<line>:
// <reason>：<line>") and the other entries still count. The edits refuse with a Chinese reason
// and leave the text as it was; RewriteAnniversaryFile writes safely (app/SafeWrite.h).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AnniversaryLine.h"
#include "app/SafeWrite.h"
#include "core/Text.h"

namespace datecalc {

struct TAnniversaryEntry {
    TAnniversaryLine Line;
    std::int32_t FileLine = 0;  // [1, …]
};

struct TAnniversaryList {
    std::vector<TAnniversaryEntry> Entries;  // in the file's order
    std::vector<TText> Problems;
};

TAnniversaryList ParseAnniversaryList(std::string_view bytes, std::string_view fileName);

// The file's place: empty when neither XDG_CONFIG_HOME nor HOME is set.
std::string AnniversaryFilePath();
// The list in the file (an empty list when it does not exist); Failure set when it cannot be read.
struct TAnniversaryFile {
    std::string Path;
    TAnniversaryList List;
    TText Failure;  // u"<path>: 无法读取：没有权限", u"<path>: 文件过大"
};
inline constexpr std::uint64_t kMaxAnniversaryFileBytes = 4u << 20;
TAnniversaryFile LoadAnniversaryFile(const std::string& path, TFileSteps& files);

struct TUpcoming {
    const TAnniversaryEntry* Entry;
    std::optional<almanac::TOccurrence> Next;  // nullopt: none left before 9999-12-31
    std::int64_t DaysLeft = 0;
};
// Every entry with its next occurrence on or after `today`, soonest first (the file's order among
// equals); those with none left last.
std::vector<TUpcoming> UpcomingOf(const TAnniversaryList& list, std::int64_t today);
// Those whose next occurrence is at most `days` days away, or, without `days`, at most the entry's
// own 提前 days.
std::vector<TUpcoming> DueOf(const TAnniversaryList& list, std::int64_t today, std::optional<std::int32_t> days);
// The row-52 line of one (u"妈妈生日\t2026-09-25\t星期五\t还有267天\t满66周年"); for one with none
// left, "<name>\t9999年以前已无此纪念日".
TText UpcomingLine(const TUpcoming& upcoming, std::int64_t today);
// The days first..last (day numbers) on which entries fall, with their names joined by "、": what the
// month calendar marks.
std::map<std::int64_t, TText> AnniversaryDays(const TAnniversaryList& list, std::int64_t first, std::int64_t last);
// The entry of that name, if any.
const TAnniversaryEntry* FindAnniversary(const TAnniversaryList& list, std::u16string_view name);

// The next `years` occurrences of every entry as one iCalendar file (UTF-8, CRLF) stamped `now`
// (local time), each UID once (an entry written twice gives its events once); empty when no entry
// has an occurrence left.
inline constexpr std::int32_t kDefaultIcsYears = 5;
inline constexpr std::int32_t kMaxIcsYears = 200;
inline constexpr std::string_view kAnniversaryCalendarName = "纪念日本（日期计算器）";
std::string AnniversaryListIcs(const TAnniversaryList& list, TDateTime now, std::int32_t years,
                               std::optional<std::int32_t> remindDays);

// Edits of the file's text (UTF-8); each gives an empty text when done, else why not. Other lines,
// comments and lines that do not read stay as they are.
//   AddAnniversary: the line must read, have a name, and no entry may have that name already.
//   RemoveAnniversary: drops the entries of that name (there must be one).
//   ReplaceAnniversary: puts `line` in place of the entry named `name`, checked as AddAnniversary.
TText AddAnniversary(std::string& text, std::u16string_view line);
TText RemoveAnniversary(std::string& text, std::u16string_view name);
TText ReplaceAnniversary(std::string& text, std::u16string_view name, std::u16string_view line);

// One edit of the file under its lock, written safely (RewriteLocked).
TText EditAnniversaryFile(const std::string& path, TFileSteps& files,
                          const std::function<TText(std::string& text)>& edit);

}  // namespace datecalc
