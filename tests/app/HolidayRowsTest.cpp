// Rows 43 to 45 through the press and the command line: answers from the notices, the note for
// years without a notice, failures before 2000 and for huge counts, the user's file replacing a
// year, a malformed user file reported beside the answer, and the installed layout found by the
// real program.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Holidays.h"
#include "app/Rows.h"
#include "core/Failure.h"
#include "core/Utf.h"
#include "tests/support/CliRun.h"
#include "tests/support/TestPress.h"

namespace datecalc {
namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kLater = 43, kBetween = 44, kArrangement = 45;

std::string U8(std::u16string_view s) { return Utf16ToUtf8(s); }

// A folder of its own under the temporary folder, removed at the end.
struct TTempDir {
    fs::path Path;
    explicit TTempDir(std::string_view name) : Path(fs::temp_directory_path() / ("datecalc-" + std::string(name))) {
        fs::remove_all(Path);
        fs::create_directories(Path / "datecalc");
    }
    ~TTempDir() { fs::remove_all(Path); }
    std::string Write(std::string_view text) const {
        const fs::path file = Path / "datecalc" / "holidays.txt";
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }
};

void UseFiles(std::string shipped, std::string user) {
    ReplaceHolidays(std::make_shared<const THolidaySetup>(LoadHolidays({std::move(shipped), std::move(user)})));
}

class HolidayRows : public ::testing::Test {
protected:
    void SetUp() override { UseFiles(DATECALC_SHIPPED_HOLIDAYS, ""); }
};

TEST_F(HolidayRows, ListTextsAreTheThreeNewRows) {
    EXPECT_EQ(U8(kRows[kLater].ListText), "法定工作日后日期");
    EXPECT_EQ(U8(kRows[kBetween].ListText), "两日期间工作日数");
    EXPECT_EQ(U8(kRows[kArrangement].ListText), "某年法定节假安排");
    EXPECT_GE(kRowCount, 46);
}

struct TCase {
    std::int32_t Row;
    std::u16string_view P1;
    std::u16string_view P2;
    std::string_view Text;     // the result area
    std::string_view Failure;  // the failure's message, or empty
};

const TCase kCases[] = {
    {kLater, u"20260930", u"1", "2026-10-08\n", ""},
    {kLater, u"20260930:083000", u"3", "2026-10-10\n", ""},           // a Saturday worked for 国庆节
    {kLater, u"20261008", u"-1", "2026-09-30\n", ""},
    {kLater, u"20261003", u"0", "2026-10-03\n", ""},                  // 0 gives the start, even a day off
    {kLater, u"20051230", u"1", "2005-12-31\n", ""},                  // make-up Saturday for 2006 元旦
    {kLater, u"20200123", u"1", "2020-02-03\n", ""},                  // the 2020 extension
    {kLater, u"20150902", u"1", "2015-09-06\n", ""},                  // 2015-09-03 to 05 off, 06 worked
    {kLater, u"20261230", u"5", "2027-01-07\n", ""},                  // 2027 from its notice
    {kLater, u"20271230", u"5", "2028-01-07\t2028年按放假办法推算（含补假，未含调休）\n", ""},  // 元旦 on Saturday, 补假 Monday
    {kLater, u"20040105", u"-1", "2004-01-02\n", ""},
    {kLater, u"20040102", u"-1", "2003-12-31\t2003年按放假办法推算（含补假，未含调休）\n", ""},
    {kLater, u"20200101", u"2000000000", "20200101\t日期超出范围：公元1年至9999年\n", ""},
    {kLater, u"20200101", u"-2000000000", "20200101\t日期超出范围：公元1年至9999年\n", ""},
    // 2423-05-22, 5994, 15: counted independently by tools/holidays/workdays.py.
    {kLater, u"20200101", u"100000", "2423-05-22\t2028至2423年按放假办法推算（含补假，未含调休）\n", ""},
    {kLater, u"20200101", u"2500000", "20200101\t日期超出范围：公元1年至9999年\n", ""},  // past every weekday to 9999
    {kLater, u"19990101", u"5", "19990101\t没有1999年的法定节假日数据\n", ""},
    {kLater, u"abc", u"1", "abc\t输入格式有误\n", ""},
    {kLater, u"20260930", u"2,02", "", "参数二应为整数：2,02"},
    {kLater, u"20260930", u"1.5", "", "参数二应为整数：1.5"},
    {kLater, u"20260930", u"", "", "参数二应为整数："},
    // Every line answered, each after its start date; a bad line does not end the batch.
    {kLater, u"20260930\n202610011\n\n2026-10-08", u"1",
     "2026-09-30\t2026-10-08\n202610011\t输入格式有误\n2026-10-08\t2026-10-09\n", ""},
    {kBetween, u"20261001", u"20261010", "2026-10-01至2026-10-10\t3个工作日\n", ""},
    {kBetween, u"20261010", u"20260919", "2026-10-10至2026-09-19\t11个工作日\n", ""},
    {kBetween, u"20260101", u"20261231", "2026-01-01至2026-12-31\t248个工作日\n", ""},
    {kBetween, u"20261220", u"20270110", "2026-12-20至2027-01-10\t14个工作日\n", ""},
    {kBetween, u"20271220", u"20280110", "2027-12-20至2028-01-10\t15个工作日\t2028年按放假办法推算（含补假，未含调休）\n", ""},
    {kBetween, u"20031231", u"20280101", "2003-12-31至2028-01-01\t5994个工作日\t2003年、2028年按放假办法推算（含补假，未含调休）\n", ""},
    {kBetween, u"19991231", u"20000105", "19991231\t没有1999年的法定节假日数据\n", ""},
    {kBetween, u"20261001", u"2026100", "", "参数二应为日期：2026100"},
    // 189: the 248 working days of 2026 less the 59 weekdays from 10-12 to 12-31, none of them a holiday.
    {kBetween, u"20261001\n20260101", u"20261010",
     "2026-10-01至2026-10-10\t3个工作日\n2026-01-01至2026-10-10\t189个工作日\n", ""},
    // Line by line when parameter two holds a date for each line.
    {kBetween, u"20261001\n20261010\n20260101", u"20261010\n20260919",
     "2026-10-01至2026-10-10\t3个工作日\n2026-10-10至2026-09-19\t11个工作日\n20260101\t参数二没有对应的日期\n", ""},
    {kArrangement, u"2003", u"",
     "2003年按放假办法推算（含补假，未含调休）\n元旦\t2003-01-01至2003-01-01\t放假1天\n春节\t2003-02-01至2003-02-05\t放假5天\n"
     "劳动节\t2003-05-01至2003-05-05\t放假5天\n国庆节\t2003-10-01至2003-10-03\t放假3天\n", ""},
    {kArrangement, u"2015", u"",
     "元旦\t2015-01-01至2015-01-03\t放假3天\n元旦调休上班\t2015-01-04\t星期日\n春节调休上班\t2015-02-15\t星期日\n"
     "春节\t2015-02-18至2015-02-24\t放假7天\n春节调休上班\t2015-02-28\t星期六\n清明节\t2015-04-05至2015-04-06\t放假2天\n"
     "劳动节\t2015-05-01至2015-05-01\t放假1天\n端午节\t2015-06-20至2015-06-22\t放假3天\n"
     "抗战胜利70周年纪念日\t2015-09-03至2015-09-05\t放假3天\n抗战胜利70周年纪念日调休上班\t2015-09-06\t星期日\n"
     "中秋节\t2015-09-27至2015-09-27\t放假1天\n国庆节\t2015-10-01至2015-10-07\t放假7天\n国庆节调休上班\t2015-10-10\t星期六\n", ""},
    {kArrangement, u"1999", u"", "1999\t没有1999年的法定节假日数据\n", ""},
    {kArrangement, u"0000", u"", "0000\t日期超出范围：公元1年至9999年\n", ""},
    {kArrangement, u"20261", u"", "20261\t输入格式有误：年份写作2026或2026年（公元1年至9999年）\n", ""},
    {kArrangement, u"2026abc\n2026.5\n+2026\n0x7EA\n99999999999999999999", u"",
     "2026abc\t输入格式有误：年份写作2026或2026年（公元1年至9999年）\n"
     "2026.5\t输入格式有误：年份写作2026或2026年（公元1年至9999年）\n"
     "+2026\t输入格式有误：年份写作2026或2026年（公元1年至9999年）\n"
     "0x7EA\t输入格式有误：年份写作2026或2026年（公元1年至9999年）\n"
     "99999999999999999999\t输入格式有误：年份写作2026或2026年（公元1年至9999年）\n", ""},
    // Several years: each block after a line naming its year.
    {kArrangement, u"2003\n 1999 ", u"",
     "2003年\n2003年按放假办法推算（含补假，未含调休）\n元旦\t2003-01-01至2003-01-01\t放假1天\n春节\t2003-02-01至2003-02-05\t放假5天\n"
     "劳动节\t2003-05-01至2003-05-05\t放假5天\n国庆节\t2003-10-01至2003-10-03\t放假3天\n1999年\n 1999 \t没有1999年的法定节假日数据\n", ""},
};

TEST_F(HolidayRows, AnswersFromTheNoticesAndTheStatutoryDays) {
    for (const TCase& c : kCases) {
        TTestPress press{TText(c.P1), TText(c.P2)};
        press.Run(c.Row);
        EXPECT_EQ(U8(press.Text()), c.Text) << c.Row << " " << U8(c.P1) << " " << U8(c.P2);
        EXPECT_EQ(U8(press.Failure()), c.Failure) << c.Row << " " << U8(c.P1) << " " << U8(c.P2);
    }
}

TEST_F(HolidayRows, The2026ArrangementLineByLine) {
    TTestPress press{u"2026"};
    EXPECT_EQ(U8(press.Run(kArrangement)),
              "元旦\t2026-01-01至2026-01-03\t放假3天\n元旦调休上班\t2026-01-04\t星期日\n"
              "春节调休上班\t2026-02-14\t星期六\n春节\t2026-02-15至2026-02-23\t放假9天\n春节调休上班\t2026-02-28\t星期六\n"
              "清明节\t2026-04-04至2026-04-06\t放假3天\n劳动节\t2026-05-01至2026-05-05\t放假5天\n"
              "劳动节调休上班\t2026-05-09\t星期六\n端午节\t2026-06-19至2026-06-21\t放假3天\n"
              "国庆节调休上班\t2026-09-20\t星期日\n中秋节\t2026-09-25至2026-09-27\t放假3天\n"
              "国庆节\t2026-10-01至2026-10-07\t放假7天\n国庆节调休上班\t2026-10-10\t星期六\n");
}

TEST_F(HolidayRows, ThroughTheCommandLine) {
    const TCliRun later = RunCli({"43", "20260930", "1"});
    EXPECT_EQ(later.Status, 0);
    EXPECT_EQ(later.Out, "2026-10-08\n");
    const TCliRun year = RunCli({"某年法定节假安排", "2028"});
    EXPECT_EQ(year.Out.substr(0, year.Out.find('\n')), "2028年按放假办法推算（含补假，未含调休）");
    const TCliRun between = RunCli({"44", "20200101", "20201231"});
    EXPECT_EQ(between.Out, "2020-01-01至2020-12-31\t249个工作日\n");
    const TCliRun before = RunCli({"45", "1999"});
    EXPECT_EQ(before.Status, 1);  // a refused line is no success
    EXPECT_EQ(before.Out, "1999\t没有1999年的法定节假日数据\n");
    const TCliRun wrong = RunCli({"43", "20260930", "2,02"});
    EXPECT_EQ(wrong.Status, 1);
    EXPECT_NE(wrong.Err.find("参数二应为整数：2,02"), std::string::npos);
}

TEST_F(HolidayRows, AUserFileReplacesAYearAndAddsOne) {
    const TTempDir dir("user-ok");
    UseFiles(DATECALC_SHIPPED_HOLIDAYS, dir.Write("[2026] 更正\n2026-10-01 休 国庆节\n"
                                                  "[2028] 国务院办公厅关于2028年部分节假日安排的通知\n"
                                                  "2028-01-01 休 元旦\n2028-01-02 休 元旦\n2028-01-03 休 元旦\n"));
    TTestPress y2026{u"2026"};
    EXPECT_EQ(U8(y2026.Run(kArrangement)), "国庆节\t2026-10-01至2026-10-01\t放假1天\n");
    TTestPress y2028{u"2028"};
    EXPECT_EQ(U8(y2028.Run(kArrangement)), "元旦\t2028-01-01至2028-01-03\t放假3天\n");
    TTestPress later{u"20271231", u"1"};
    EXPECT_EQ(U8(later.Run(kLater)), "2028-01-04\n");  // no note: 2028 is now a year with a notice
}

TEST_F(HolidayRows, AMalformedUserFileIsReportedAndTheShippedDataStays) {
    const TTempDir dir("user-bad");
    const std::string file = dir.Write("[2026] 更正\n2026-10-32 休 国庆节\n");
    UseFiles(DATECALC_SHIPPED_HOLIDAYS, file);
    TTestPress press{u"20260930", u"1"};
    EXPECT_EQ(U8(press.Run(kLater)), "2026-10-08\n");
    ASSERT_EQ(press.Outcome.Notes.size(), 1u) << "beside the answer, not in it";
    EXPECT_EQ(U8(press.Outcome.Notes[0]),
              "用户节假日文件有误，仍用内置数据：" + file + ":2: 日期应为有效的“yyyy-mm-dd”：“2026-10-32”");
    EXPECT_EQ(press.Outcome.End, TPressEnd::Answered);
}

TEST_F(HolidayRows, AMissingOrMalformedShippedFileFailsEveryHolidayRow) {
    UseFiles("/nonexistent/share/datecalc/holidays.txt", "");
    TTestPress missing{u"2026"};
    missing.Run(kArrangement);
    EXPECT_EQ(U8(missing.Failure()), "找不到节假日数据文件/nonexistent/share/datecalc/holidays.txt");
    const TTempDir dir("shipped-bad");
    const std::string file = dir.Write("[2026] 通知\n2026-10-01 休\n");
    UseFiles(file, "");
    TTestPress bad{u"20260101", u"20260102"};
    bad.Run(kBetween);
    EXPECT_EQ(U8(bad.Failure()), file + ":2: 缺少节日名称");
}

TEST(HolidayFiles, FoundBesideTheProgramAndInTheUserConfigFolder) {
    const THolidayFiles found = FindHolidayFiles();
    EXPECT_EQ(fs::canonical(found.Shipped), fs::canonical(DATECALC_SHIPPED_HOLIDAYS));
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = old != nullptr ? old : "";
    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(FindHolidayFiles().User, "/cfg/datecalc/holidays.txt");
    ::setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored, as the XDG rules say
    EXPECT_EQ(FindHolidayFiles().User, (fs::path(std::getenv("HOME")) / ".config/datecalc/holidays.txt").string());
    if (old != nullptr) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
}

// The built program, run as a user would, finds its data under <build>/share and the user's file
// under XDG_CONFIG_HOME.
TEST(HolidayFiles, TheProgramReadsTheUserFileNamedByTheEnvironment) {
    const TTempDir dir("cli-user");
    dir.Write("[2028] 国务院办公厅关于2028年部分节假日安排的通知\n2028-01-01 休 元旦\n");
    const std::string command = "XDG_CONFIG_HOME='" + dir.Path.string() + "' '" DATECALC_CLI_PROGRAM "' 45 2028 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[4096];
    for (std::size_t n = 0; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    EXPECT_EQ(::pclose(pipe), 0);
    EXPECT_EQ(out, "元旦\t2028-01-01至2028-01-01\t放假1天\n");
}

}  // namespace
}  // namespace datecalc
