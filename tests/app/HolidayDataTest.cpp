// Every user of the holiday data says the same about it: rows 43 to 45, the month calendar of row 51
// and `datecalc-cli --ics`. Missing or malformed shipped data fails them (the month calendar after
// writing its months unmarked, --ics without writing a file), a user file left aside is a note beside
// the answer (on standard error from the command line), and a year without a notice is marked from
// its statutory days with the statutory note. Expected days are those of the State Council's notices
// and of the 全国年节及纪念日放假办法 (2024 revision: 春节 除夕至初三, 劳动节 2 days, 国庆节 3 days).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/Holidays.h"
#include "core/Utf.h"
#include "tests/support/CliRun.h"
#include "tests/support/TestPress.h"

namespace datecalc {
namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kLater = 43, kBetween = 44, kArrangement = 45, kMonth = 51;
constexpr std::string_view kMissing = "/nonexistent/share/datecalc/holidays.txt";

std::string U8(std::u16string_view s) { return Utf16ToUtf8(s); }

// A holiday file of the given text in a folder of its own, removed at the end.
struct TDataFile {
    fs::path Dir;
    std::string Path;
    TDataFile(std::string_view name, std::string_view text)
        : Dir(fs::temp_directory_path() / ("datecalc-data-" + std::string(name))) {
        fs::remove_all(Dir);
        fs::create_directories(Dir);
        Path = (Dir / "holidays.txt").string();
        std::ofstream(Path, std::ios::binary) << text;
    }
    ~TDataFile() { fs::remove_all(Dir); }
};

void UseFiles(std::string shipped, std::string user) {
    ReplaceHolidays(std::make_shared<const THolidaySetup>(LoadHolidays({std::move(shipped), std::move(user)})));
}

class HolidayData : public ::testing::Test {
protected:
    void SetUp() override { UseFiles(DATECALC_SHIPPED_HOLIDAYS, ""); }
    void TearDown() override { UseFiles(DATECALC_SHIPPED_HOLIDAYS, ""); }
};

// The VEVENT blocks of an iCalendar text, each as its unfolded lines.
std::vector<std::vector<std::string>> Events(const std::string& ics) {
    std::vector<std::vector<std::string>> events;
    std::vector<std::string> lines;
    for (std::size_t from = 0; from < ics.size();) {
        const std::size_t end = ics.find("\r\n", from);
        if (end == std::string::npos) break;
        std::string line = ics.substr(from, end - from);
        if (!line.empty() && line[0] == ' ' && !lines.empty()) lines.back() += line.substr(1);
        else lines.push_back(std::move(line));
        from = end + 2;
    }
    for (const std::string& l : lines) {
        if (l == "BEGIN:VEVENT") events.emplace_back();
        else if (!events.empty() && l != "END:VEVENT") events.back().push_back(l);
    }
    return events;
}

bool Has(const std::vector<std::string>& event, std::string_view line) {
    return std::find(event.begin(), event.end(), line) != event.end();
}

TEST_F(HolidayData, AMissingOrMalformedShippedFileFailsEveryUserWithTheSameMessage) {
    const TDataFile empty("empty-year", "[2027] 国务院办公厅关于2027年部分节假日安排的通知\n");
    struct TCase {
        std::string Shipped;
        std::string Message;
    };
    const TCase kCases[] = {
        {std::string(kMissing), "找不到节假日数据文件" + std::string(kMissing)},
        {empty.Path, empty.Path + ":1: “[2027]”之后没有日期行"},  // a year without days off is no data
    };
    for (const TCase& c : kCases) {
        SCOPED_TRACE(c.Shipped);
        UseFiles(c.Shipped, "");
        for (const auto& [row, p1, p2] : {std::tuple{kLater, u"20270101", u"1"}, {kBetween, u"20270101", u"20270110"},
                                          {kArrangement, u"2027", u""}}) {
            TTestPress press{TText(p1), TText(p2)};
            press.Run(row);
            EXPECT_EQ(press.Outcome.End, TPressEnd::Failed) << row;
            EXPECT_EQ(U8(press.Failure()), c.Message) << row;
            EXPECT_EQ(press.Text(), u"") << row;
        }
        // The month calendar still shows its months, without 休 or 班, then fails alike.
        TTestPress month{u"202605"};
        const std::string text = U8(month.Run(kMonth));
        EXPECT_EQ(SplitLines(text).at(0), "2026年5月 丙午马年");
        EXPECT_NE(text.find("\t1 劳动节\t"), std::string::npos) << text;
        EXPECT_EQ(text.find("休"), std::string::npos) << text;
        EXPECT_EQ(U8(month.Failure()), c.Message);

        const TCliRun cli = RunCli({"51", "202605"});
        EXPECT_EQ(cli.Status, 1);
        EXPECT_EQ(cli.Out, text);
        EXPECT_EQ(cli.Err, c.Message + "\n");
        // --ics writes no file at all rather than one without the days off, for any year.
        for (const std::string_view year : {"2026", "1999"}) {
            const TCliRun ics = RunCli({"--now", "20260101", "--ics", year});
            EXPECT_EQ(ics.Status, 1) << year;
            EXPECT_EQ(ics.Out, "") << year;
            EXPECT_EQ(ics.Err, "datecalc-cli: " + c.Message + "\n") << year;
        }
    }
}

TEST_F(HolidayData, AUserFileLeftAsideIsANoteBesideTheAnswerOfEveryUser) {
    struct TCase {
        std::string_view Text;
        std::string_view Reason;
    };
    const TCase kBadFiles[] = {
        {"[0000] 通知\n2000-01-01 休 元旦\n", ":1: 年份应写作“[YYYY]”：“[0000]”"},
        {"[2027] 通知\n", ":1: “[2027]”之后没有日期行"},
        {"[2026] 更正\n2026-10-32 休 国庆节\n", ":2: 日期应为有效的“yyyy-mm-dd”：“2026-10-32”"},
    };
    for (const TCase& bad : kBadFiles) {
        const TDataFile user("user-bad", bad.Text);
        UseFiles(DATECALC_SHIPPED_HOLIDAYS, user.Path);
        const std::string note = "用户节假日文件有误，仍用内置数据：" + user.Path + std::string(bad.Reason);
        SCOPED_TRACE(note);
        // The answers are those of the shipped data (2026-10-08 after 国庆节 2026); the note is apart.
        const struct {
            std::int32_t Row;
            std::u16string_view P1, P2;
            std::string_view Answer;
        } kAnswers[] = {
            {kLater, u"20260930", u"1", "2026-10-08\n"},
            {kBetween, u"20261001", u"20261010", "2026-10-01至2026-10-10\t3个工作日\n"},
            {kArrangement, u"2026", u"", "国庆节\t2026-10-01至2026-10-07\t放假7天\n"},
            {kMonth, u"202610", u"", "\t\t\t1 国庆节休\t2 廿二休\t3 廿三休\t4 廿四休\n"},
        };
        for (const auto& a : kAnswers) {
            TTestPress press{TText(a.P1), TText(a.P2)};
            const std::string text = U8(press.Run(a.Row));
            EXPECT_EQ(press.Outcome.End, TPressEnd::Answered) << a.Row;
            EXPECT_NE(text.find(a.Answer), std::string::npos) << a.Row << "\n" << text;
            EXPECT_EQ(text.find("用户节假日文件"), std::string::npos) << a.Row;
            ASSERT_EQ(press.Outcome.Notes.size(), 1u) << a.Row;
            EXPECT_EQ(U8(press.Outcome.Notes[0]), note) << a.Row;
        }
        // The command line: the answer on standard output, the note on standard error, status 0.
        const TCliRun between = RunCli({"44", "20261001", "20261010"});
        EXPECT_EQ(between.Status, 0);
        EXPECT_EQ(between.Out, "2026-10-01至2026-10-10\t3个工作日\n");
        EXPECT_EQ(between.Err, "datecalc-cli: " + note + "\n");  // as --ics says it
        const TCliRun ics = RunCli({"--now", "20260101", "--ics", "2026"});
        EXPECT_EQ(ics.Status, 0);
        EXPECT_EQ(ics.Err, "datecalc-cli: " + note + "\n");
    }
}

// A year without a notice: the month calendar marks its statutory days off, no make-up days, and
// says so on the title line in the words of rows 43 to 45.
TEST_F(HolidayData, TheMonthCalendarMarksComputedDaysOffWithTheStatutoryNote) {
    TTestPress press{u"202810\n202605"};
    const std::vector<std::string> lines = SplitLines(U8(press.Run(kMonth)));
    EXPECT_EQ(press.Outcome.End, TPressEnd::Answered);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], "2028年10月 戊申猴年\t2028年按放假办法推算（含补假，未含调休）");
    // Sunday 1 October: 国庆节 1 to 3 October, 中秋 on the 3rd, so two days made up (补假) on the
    // next weekdays, 4 and 5 October; no make-up working day is computed.
    EXPECT_EQ(lines[2], "\t\t\t\t\t\t1 国庆节休");
    std::vector<std::string> week;
    for (std::size_t from = 0, at; from <= lines[3].size(); from = at + 1) {
        at = lines[3].find('\t', from);
        if (at == std::string::npos) at = lines[3].size();
        week.push_back(lines[3].substr(from, at - from));
    }
    ASSERT_EQ(week.size(), 7u) << lines[3];
    for (std::size_t d = 0; d < 7; ++d) EXPECT_EQ(week[d].ends_with("休"), d < 4) << week[d];
    EXPECT_EQ(week[1], "3 中秋休");
    std::string rest;
    for (std::size_t k = 4; k < 8; ++k) rest += lines[k];
    EXPECT_EQ(rest.find("休"), std::string::npos);
    EXPECT_EQ((lines[2] + lines[3] + rest).find("班"), std::string::npos);
    // A year with a notice has no note.
    std::size_t may = 0;
    while (may < lines.size() && !lines[may].starts_with("2026年5月")) ++may;
    ASSERT_LT(may, lines.size());
    EXPECT_EQ(lines[may], "2026年5月 丙午马年");
}

// The State Council's notice for 2006 made Saturday 2005-12-31 a working day for 元旦: December
// 2005's calendar shows it; and 2020-10-01 was both 国庆节 and 中秋: the lunar festival shows.
TEST_F(HolidayData, TheMonthCalendarShowsNextYearsMakeUpDayAndTheLunarFestivalFirst) {
    TTestPress press{u"200512\n202010"};
    const std::vector<std::string> lines = SplitLines(U8(press.Run(kMonth)));
    ASSERT_GE(lines.size(), 14u);
    EXPECT_EQ(lines[0], "2005年12月 乙酉鸡年");
    EXPECT_TRUE(lines[6].ends_with("\t31 腊月班\t")) << lines[6];  // Saturday 31, the lunar 12th month's first day
    std::size_t oct = 0;
    while (oct < lines.size() && !lines[oct].starts_with("2020年10月")) ++oct;
    ASSERT_LT(oct + 2, lines.size());
    EXPECT_EQ(lines[oct + 2], "\t\t\t1 中秋休\t2 十六○休\t3 十七休\t4 十八休");  // full moon on the 2nd, 05:05
}

// 中秋 2028 is 2028-10-03, within the three days of 国庆节: one run of days off for both, the
// day they share and the Sunday 1 October made up on the next weekdays (as the 放假办法 says).
TEST_F(HolidayData, NationalDayAndMidAutumnOnOneOfItsDaysAreOneRun) {
    TTestPress press{u"2028"};
    const std::string text = U8(press.Run(kArrangement));
    EXPECT_TRUE(text.starts_with("2028年按放假办法推算（含补假，未含调休）\n")) << text;
    EXPECT_NE(text.find("\n国庆节、中秋节\t2028-10-01至2028-10-05\t放假5天\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("\n中秋节\t"), std::string::npos) << text;
    EXPECT_EQ(text.find("\n国庆节\t"), std::string::npos) << text;
}

// --ics: the 2023 notice's 元旦 began on 2022-12-31 and the 2023 file keeps the whole run; a year
// before the data says so on standard error and still answers; a far year lists its terms.
TEST_F(HolidayData, IcsKeepsARunThatBeganTheYearBeforeAndNotesAYearWithoutData) {
    const TCliRun y2023 = RunCli({"--now", "20230101", "--ics", "2023"});
    EXPECT_EQ(y2023.Status, 0);
    EXPECT_EQ(y2023.Err, "");
    bool newYear = false;
    for (const auto& e : Events(y2023.Out)) {
        if (Has(e, "SUMMARY:元旦放假")) {
            newYear = true;
            EXPECT_TRUE(Has(e, "DTSTART;VALUE=DATE:20221231"));
            EXPECT_TRUE(Has(e, "DTEND;VALUE=DATE:20230103"));
        }
    }
    EXPECT_TRUE(newYear);

    const TCliRun y1999 = RunCli({"--now", "20230101", "--ics", "1999"});
    EXPECT_EQ(y1999.Status, 0);
    EXPECT_EQ(y1999.Err, "datecalc-cli: 没有1999年的法定节假日数据\n");
    EXPECT_TRUE(y1999.Out.starts_with("BEGIN:VCALENDAR\r\n"));
    EXPECT_EQ(y1999.Out.find("法定节假日\r\n"), std::string::npos);
    EXPECT_NE(y1999.Out.find("SUMMARY:国庆节\r\n"), std::string::npos) << "the festivals stay";

    // 9999: the 小寒 of 9999-12-31 (18:47 Beijing time), numbered by the year 10000, not that of
    // 9998-12-31; the 9998 file has the latter under the same kind of UID.
    for (const auto& [year, start, uid] : {std::tuple{"9999", "DTSTART:99991231T", "UID:10000-term-00@datecalc"},
                                           {"9998", "DTSTART:99981231T", "UID:9999-term-00@datecalc"}}) {
        const TCliRun far = RunCli({"--now", "20260101", "--ics", year});
        EXPECT_EQ(far.Status, 0);
        std::size_t smallCold = 0, terms = 0;
        for (const auto& e : Events(far.Out)) {
            terms += Has(e, "CATEGORIES:二十四节气") ? 1 : 0;
            if (!Has(e, "SUMMARY:小寒")) continue;
            ++smallCold;
            EXPECT_TRUE(Has(e, uid)) << year;
            const std::string_view begins = start;  // clang 14 cannot capture a structured binding
            EXPECT_TRUE(std::any_of(e.begin(), e.end(), [begins](const std::string& l) { return l.starts_with(begins); }))
                << year;
        }
        EXPECT_EQ(smallCold, 1u) << year;
        EXPECT_EQ(terms, 24u) << year;
    }
}

}  // namespace
}  // namespace datecalc
