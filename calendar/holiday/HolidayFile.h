#pragma once
// The holiday data file: the official days off (休) and make-up working days (班) of each year,
// grouped under the notices that set them. data/holidays.txt documents the format at its top:
//
//   [2026] 国务院办公厅关于2026年部分节假日安排的通知 2025-11-04
//   2026-01-01 休 元旦
//   2026-01-04 班 元旦
//
//   ParseHolidayFile(text, "holidays.txt")       // THolidayData with Years[2026] holding both lines
//   ParseHolidayFile("2026-01-01 休 元旦\n", "a.txt")   // throws TFailure(u"a.txt:1: 日期行之前缺少“[年份] 通知”标题行")
//   MergeHolidayData(shipped, user)              // shipped with every year of `user` replaced
//
// A year is the year of its header; its lines may fall in that year or in the one before (a
// make-up day for 元旦 on the last Saturday of December). Every header is followed by at least one
// date line: a header with none is malformed, so that a year can never pass for one without days off
//   ParseHolidayFile("[2027] 通知\n", "a.txt")   // throws TFailure(u"a.txt:1: “[2027]”之后没有日期行")
//
// Error policy: parsing is strict. The first malformed line throws TFailure whose message is
// "<file>:<line>: <what is wrong>" (line numbers from 1); nothing is skipped silently. Merging throws
// the same kind of message, naming the user file's line, when a user year lists a date that a
// kept shipped year also lists.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Text.h"

namespace datecalc {

enum class TDayKind : std::uint8_t {
    Off,   // 休: a day off
    Work,  // 班: a Saturday or Sunday worked in exchange
};

struct THolidayEntry {
    std::int64_t Day;  // day number (core/DateTime.h)
    TDayKind Kind;
    TText Name;        // the holiday, e.g. u"国庆节"
    std::int32_t Line; // line in its file, for messages
};

struct THolidayNotice {
    TText Title;
    std::int64_t Issued;  // day number, or 0 when the file gives no date
};

struct THolidayYear {
    std::string File;                     // the file it came from, for messages
    std::vector<THolidayNotice> Notices;  // in file order
    std::vector<THolidayEntry> Entries;   // in date order
};

struct THolidayData {
    std::map<std::int32_t, THolidayYear> Years;
};

THolidayData ParseHolidayFile(std::string_view utf8, std::string_view fileName);
THolidayData MergeHolidayData(THolidayData shipped, THolidayData user);

}  // namespace datecalc
