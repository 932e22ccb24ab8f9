// The holiday data file: the shipped file parses line by line and holds every year 2004-2026; each
// kind of malformed line is refused with its file and line; a user year replaces a shipped year.
#include <gtest/gtest.h>

#include <string>

#include "calendar/holiday/HolidayFile.h"
#include "core/DateTime.h"
#include "core/Failure.h"
#include "tests/holiday/ShippedData.h"

namespace datecalc {
namespace {

std::string Message(std::string_view text, std::string_view file = "u.txt") {
    try {
        ParseHolidayFile(text, file);
    } catch (const TFailure& f) {
        return Utf16ToUtf8(f.Message());
    }
    return "(accepted)";
}

TEST(HolidayFile, ShippedFileHoldsEveryYearFrom2004To2027) {
    const THolidayData data = ParseHolidayFile(ShippedHolidayText(), "holidays.txt");
    for (std::int32_t year = 2004; year <= 2027; ++year) {
        ASSERT_TRUE(data.Years.count(year)) << year;
        const THolidayYear& y = data.Years.at(year);
        EXPECT_FALSE(y.Notices.empty()) << year;
        EXPECT_GE(y.Entries.size(), 20u) << year;
        EXPECT_NE(Utf16ToUtf8(y.Notices.front().Title).find(std::to_string(year) + "年"), std::string::npos) << year;
    }
    EXPECT_EQ(data.Years.size(), 24u);
}

TEST(HolidayFile, EveryDataLineOfTheShippedFileParsesOnItsOwn) {
    // Each data line, alone under its year's header, is accepted and read back unchanged.
    const std::string& text = ShippedHolidayText();
    std::string header;
    std::size_t lines = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            header = line;
            continue;
        }
        const THolidayData one = ParseHolidayFile(header + "\n" + line + "\n", "holidays.txt");
        ASSERT_EQ(one.Years.size(), 1u) << line;
        const THolidayEntry& e = one.Years.begin()->second.Entries.at(0);
        const TText back = DateTimeText(u"yyyy-mm-dd", static_cast<TDateTime>(e.Day)) +
                           (e.Kind == TDayKind::Off ? u" 休 " : u" 班 ") + e.Name;
        EXPECT_EQ(Utf16ToUtf8(back), line);
        ++lines;
    }
    std::size_t entries = 0;
    for (const auto& [year, y] : ParseHolidayFile(text, "holidays.txt").Years) entries += y.Entries.size();
    EXPECT_EQ(lines, entries);
}

struct TBadCase {
    std::string_view Text;
    std::string_view Message;
};

const TBadCase kBadFiles[] = {
    {"2027-01-01 休 元旦\n", "u.txt:1: 日期行之前缺少“[年份] 通知”标题行"},
    {"# c\n[2027] 通知\n2027-02-30 休 春节\n", "u.txt:3: 日期应为有效的“yyyy-mm-dd”：“2027-02-30”"},
    {"[2027] 通知\n2027-1-1 休 元旦\n", "u.txt:2: 日期应为有效的“yyyy-mm-dd”：“2027-1-1”"},
    {"[2027] 通知\n2027-01-01 放 元旦\n", "u.txt:2: 日期之后应为“休”或“班”"},
    {"[2027] 通知\n2027-01-01 休\n", "u.txt:2: 缺少节日名称"},
    {"[2027] 通知\n2027-01-01 休 元旦 # 注\n", "u.txt:2: 多余的内容：“#”"},
    {"[2027] 通知\n2025-12-31 休 元旦\n", "u.txt:2: 日期不在2026年或2027年"},
    {"[2027] 通知\n2027-01-04 班 元旦\n", "u.txt:2: 调休上班日应为星期六或星期日"},
    {"[2027] 通知\n2027-01-01 休 元旦\n2027-01-01 休 元旦\n", "u.txt:3: 日期与第2行重复"},
    {"[2027] 通知\n2027-02-01 休 春节\n2027-01-01 休 元旦\n", "u.txt:3: 日期应按先后顺序排列"},
    {"[27] 通知\n", "u.txt:1: 年份应写作“[YYYY]”：“[27]”"},
    {"[2027]\n", "u.txt:1: 年份之后缺少通知标题"},
    {"[2027] 通知 2026-13-01\n", "u.txt:1: 通知日期应为有效的“yyyy-mm-dd”：“2026-13-01”"},
    {"[2027] 通知 2026-11-01 多余\n", "u.txt:1: 多余的内容：“多余”"},
    {"[2027] 通知\n2027-01-01 休 \xE5\x85\n", "u.txt:2: 不是有效的UTF-8文本"},
    {"[2027] 通知\n\n\n2027-01-01 休 元旦\r\n2027-01-02\n", "u.txt:5: 日期之后应为“休”或“班”"},
};

TEST(HolidayFile, MalformedLinesAreRefusedWithFileAndLine) {
    for (const TBadCase& c : kBadFiles) EXPECT_EQ(Message(c.Text), c.Message) << c.Text;
}

TEST(HolidayFile, AcceptsCommentsBlankLinesCrLfAByteOrderMarkAndAFullWidthSpace) {
    const THolidayData data = ParseHolidayFile(
        "\xEF\xBB\xBF# 注释\r\n\r\n  [2027]\t通知 2026-11-01\r\n2026-12-26 班 元旦\r\n2027-01-01\xE3\x80\x80休 元旦\r\n", "u.txt");
    ASSERT_EQ(data.Years.size(), 1u);
    const THolidayYear& y = data.Years.at(2027);
    EXPECT_EQ(y.Notices.at(0).Issued, DayNumberFromCivil(2026, 11, 1));
    ASSERT_EQ(y.Entries.size(), 2u);
    EXPECT_EQ(y.Entries[0].Kind, TDayKind::Work);
    EXPECT_EQ(y.Entries[1].Day, DayNumberFromCivil(2027, 1, 1));
}

TEST(HolidayFile, AUserYearReplacesTheWholeShippedYear) {
    const THolidayData shipped = ParseHolidayFile(ShippedHolidayText(), "holidays.txt");
    const THolidayData user = ParseHolidayFile("[2026] 更正\n2026-10-01 休 国庆节\n[2027] 通知\n2027-01-01 休 元旦\n", "u.txt");
    const THolidayData merged = MergeHolidayData(shipped, user);
    EXPECT_EQ(merged.Years.at(2026).Entries.size(), 1u);
    EXPECT_EQ(merged.Years.at(2026).File, "u.txt");
    EXPECT_EQ(merged.Years.at(2027).Entries.size(), 1u);
    EXPECT_EQ(merged.Years.at(2025).Entries.size(), shipped.Years.at(2025).Entries.size());
}

TEST(HolidayFile, AUserDateThatAKeptShippedYearListsIsRefused) {
    const THolidayData shipped = ParseHolidayFile(ShippedHolidayText(), "holidays.txt");
    const THolidayData user = ParseHolidayFile("[2027] 通知\n2026-10-01 休 国庆节\n", "u.txt");
    try {
        MergeHolidayData(shipped, user);
        FAIL() << "accepted";
    } catch (const TFailure& f) {
        EXPECT_EQ(Utf16ToUtf8(f.Message()), "u.txt:2: 日期已在2026年的安排中");
    }
}

}  // namespace
}  // namespace datecalc
