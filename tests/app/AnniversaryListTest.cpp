// The kept list of anniversaries: the next occurrence of an entry on a given day (expected days from
// published calendars: 春节 2026-02-17, 2027-02-06, 2028-01-26; 端午 2026-06-19, 中秋 2026-09-25,
// 2024-09-17, 重阳 2024-10-11, 2026-10-18; 闰五月 in 2028 from 2028-06-23, 闰六月 in 2025; day
// counts worked by hand), the file's problems with their lines, the edits, and safe writes under
// injected failures.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/AnniversaryList.h"
#include "core/DateTime.h"
#include "core/Utf.h"
#include "tests/support/FailingFiles.h"
#include "tests/support/ReadFile.h"

namespace datecalc {
namespace {

namespace fs = std::filesystem;

std::int64_t Day(std::int32_t y, std::int32_t m, std::int32_t d) { return DayNumberFromCivil(y, m, d); }

std::string Next(const std::string& line, std::int64_t today) {
    const TAnniversaryList list = ParseAnniversaryList(line, "t");
    if (list.Entries.size() != 1) return "unread: " + (list.Problems.empty() ? std::string() : Utf16ToUtf8(list.Problems[0]));
    return Utf16ToUtf8(UpcomingLine(UpcomingOf(list, today).front(), today));
}

TEST(AnniversaryList, NextOccurrenceOfEachKindOfEntry) {
    const struct {
        const char* Entry;
        std::int64_t Today;
        const char* Expected;
    } cases[] = {
        // across 春节: 正月初三 seen from 腊月 (2027 春节 on 02-06), a 腊月 date seen before and after it
        {"农历19600103 妈妈生日", Day(2027, 1, 20), "妈妈生日\t2027-02-08\t星期一\t还有19天\t满67周年"},
        {"农历19801220 爸爸生日", Day(2027, 1, 20), "爸爸生日\t2027-01-27\t星期三\t还有7天\t满46周年"},
        {"农历19801220 爸爸生日", Day(2026, 2, 10), "爸爸生日\t2027-01-27\t星期三\t还有351天\t满46周年"},
        // on the day and the day after, Gregorian and lunar
        {"19900503 结婚纪念日", Day(2026, 5, 3), "结婚纪念日\t2026-05-03\t星期日\t今天\t满36周年"},
        {"19900503 结婚纪念日", Day(2026, 5, 4), "结婚纪念日\t2027-05-03\t星期一\t还有364天\t满37周年"},
        {"农历19600101 老家春节", Day(2027, 2, 6), "老家春节\t2027-02-06\t星期六\t今天\t满67周年"},
        {"农历19600101 老家春节", Day(2027, 2, 7), "老家春节\t2028-01-26\t星期三\t还有353天\t满68周年"},
        // 闰五月: 2026 has none (五月初一 2026-06-15), 2028 has one (2028-06-23)
        {"农历1990闰0501 小明生日", Day(2026, 1, 1),
         "小明生日\t2026-06-15\t星期一\t还有165天\t满36周年\t（当年无闰五月，按五月）"},
        {"农历1990闰0501 小明生日 闰月=按本月", Day(2028, 1, 1), "小明生日\t2028-06-23\t星期五\t还有174天\t满38周年"},
        {"农历1990闰0501 小明生日 闰月=只在闰年", Day(2026, 1, 1), "小明生日\t2028-06-23\t星期五\t还有904天\t满38周年"},
        {"农历1990闰0501 小明生日 闰月=只在闰年 岁=周岁", Day(2028, 1, 1), "小明生日\t2028-06-23\t星期五\t还有174天\t38岁"},
        // 八月三十 (2024's 八月 has 30 days, 2026's 29: 八月初一 09-11, 九月初一 10-10)
        {"农历20240830 小宝生日", Day(2026, 9, 1), "小宝生日\t2026-10-09\t星期五\t还有38天\t满2周年\t（当月无三十，按廿九）"},
        {"农历20240830 小宝生日 三十=廿九", Day(2026, 9, 1), "小宝生日\t2026-10-09\t星期五\t还有38天\t满2周年\t（当月无三十，按廿九）"},
        {"农历20240830 小宝生日 三十=次月初一 岁=虚岁", Day(2026, 9, 1),
         "小宝生日\t2026-10-10\t星期六\t还有39天\t虚岁3岁\t（当月无三十，按次月初一）"},
        {"农历20240830 小宝生日 三十=次月初一", Day(2024, 10, 2), "小宝生日\t2024-10-02\t星期三\t今天\t当天"},
        // 29 February
        {"19960229 闰日生日 岁=周岁", Day(2026, 1, 1), "闰日生日\t2026-02-28\t星期六\t还有58天\t30岁\t（平年按2月28日）"},
        {"19960229 闰日生日", Day(2028, 1, 1), "闰日生日\t2028-02-29\t星期二\t还有59天\t满32周年"},
        // before 1912, on the months issued then: 光绪三十二年四月 began 1906-04-24; 顺治二年 had a 闰六月
        // (1645-07-23) the computed calendar lacks; 2026's 四月初一 is 05-17, 六月初一 07-14
        {"农历19060401 太爷爷生日", Day(2026, 1, 1), "太爷爷生日\t2026-05-17\t星期日\t还有136天\t满120周年"},
        {"农历1645闰0601 老宅落成", Day(2026, 1, 1),
         "老宅落成\t2026-07-14\t星期二\t还有194天\t满381周年\t（当年无闰六月，按六月）"},
    };
    for (const auto& c : cases) EXPECT_EQ(Next(c.Entry, c.Today), c.Expected) << c.Entry;
}

TEST(AnniversaryList, ProblemsNameTheFileAndLineAndTheRestStillCount) {
    const std::string text =
        "\xEF\xBB\xBF# 纪念日本\n"
        "农历19600815 妈妈生日 提前=3\r\n"
        "\n"
        "20230229 无此日\n"
        "农历20250230 三十\n"
        "19900503\n"
        "19900503 结婚纪念日 提前=400\n"
        "19900503 结婚纪念日 闰月=只在闰年\n"
        "农历19900501 端午 三十=廿九\n"
        "19900503 结婚纪念日 颜色=红\n"
        "19900503 结婚纪念日 岁=周岁 岁=虚岁\n"
        "  19900503   结婚 纪念日   岁=虚岁  \n";
    const TAnniversaryList list = ParseAnniversaryList(text, "/h/anniversaries.txt");
    ASSERT_EQ(list.Entries.size(), 2u);
    EXPECT_EQ(Utf16ToUtf8(list.Entries[0].Line.Name), "妈妈生日");
    EXPECT_EQ(list.Entries[0].Line.Ahead, 3);
    EXPECT_EQ(list.Entries[0].FileLine, 2);
    EXPECT_EQ(Utf16ToUtf8(list.Entries[1].Line.Name), "结婚 纪念日");
    EXPECT_EQ(list.Entries[1].FileLine, 12);
    std::vector<std::string> problems;
    for (const TText& p : list.Problems) problems.push_back(Utf16ToUtf8(p));
    const std::vector<std::string> expected = {
        "/h/anniversaries.txt:4: 输入格式有误：20230229 无此日",
        "/h/anniversaries.txt:5: 农历无此日：农历20250230 三十",
        "/h/anniversaries.txt:6: 缺少名称：日期之后要写名称，如 农历19600815 妈妈生日：19900503",
        "/h/anniversaries.txt:7: 提前=应为0至365的天数：400：19900503 结婚纪念日 提前=400",
        "/h/anniversaries.txt:8: 闰月=只用于农历闰月的日期：19900503 结婚纪念日 闰月=只在闰年",
        "/h/anniversaries.txt:9: 三十=只用于农历三十的日期：农历19900501 端午 三十=廿九",
        "/h/anniversaries.txt:10: 未知的设置：颜色=红（可用提前=、闰月=、三十=、岁=）：19900503 结婚纪念日 颜色=红",
        "/h/anniversaries.txt:11: 设置重复：岁=：19900503 结婚纪念日 岁=周岁 岁=虚岁",
    };
    EXPECT_EQ(problems, expected);
}

TEST(AnniversaryList, DueWithinTheirOwnDaysAheadOrTheDaysAsked) {
    const std::string text = "19900503 结婚纪念日 提前=3\n20000510 公司成立\n19960229 闰日 提前=0\n农历19600815 妈妈生日 提前=7\n";
    const TAnniversaryList list = ParseAnniversaryList(text, "t");
    const auto names = [](const std::vector<TUpcoming>& due) {
        std::vector<std::string> out;
        for (const TUpcoming& u : due) out.push_back(Utf16ToUtf8(u.Entry->Line.Name) + " " + std::to_string(u.DaysLeft));
        return out;
    };
    EXPECT_EQ(names(DueOf(list, Day(2026, 4, 30), std::nullopt)), (std::vector<std::string>{"结婚纪念日 3"}));
    EXPECT_EQ(names(DueOf(list, Day(2026, 5, 1), std::nullopt)), (std::vector<std::string>{"结婚纪念日 2"}));
    EXPECT_EQ(names(DueOf(list, Day(2026, 5, 4), std::nullopt)), (std::vector<std::string>{}));
    EXPECT_EQ(names(DueOf(list, Day(2026, 4, 30), 10)), (std::vector<std::string>{"结婚纪念日 3", "公司成立 10"}));
    // 中秋 2026-09-25: seven days ahead from 09-18; 2026-02-28 stands for 29 February
    EXPECT_EQ(names(DueOf(list, Day(2026, 9, 18), std::nullopt)), (std::vector<std::string>{"妈妈生日 7"}));
    EXPECT_EQ(names(DueOf(list, Day(2026, 2, 28), std::nullopt)), (std::vector<std::string>{"闰日 0"}));
    // the whole list, soonest first
    EXPECT_EQ(names(UpcomingOf(list, Day(2026, 1, 1))),
              (std::vector<std::string>{"闰日 58", "结婚纪念日 122", "公司成立 129", "妈妈生日 267"}));
}

TEST(AnniversaryList, EditsKeepEveryOtherLine) {
    const std::string before = "# 我的\n农历19600815 妈妈生日 提前=3\n坏行\n19900503 结婚纪念日";
    std::string text = before;
    EXPECT_EQ(Utf16ToUtf8(AddAnniversary(text, u"  20000510 公司成立 提前=1 ")), "");
    EXPECT_EQ(text, before + "\n20000510 公司成立 提前=1\n");
    const struct {
        std::u16string Line;
        const char* Refusal;
    } refused[] = {
        {u"20000510 公司成立", "已有名为“公司成立”的纪念日"},
        {u"20000510", "缺少名称：日期之后要写名称，如 农历19600815 妈妈生日：20000510"},
        {u"# 注释", "缺少日期和名称，如 农历19600815 妈妈生日 提前=3"},
        {u"", "缺少日期和名称，如 农历19600815 妈妈生日 提前=3"},
        {u"20000510 a\n20000511 b", "纪念日只能写一行"},
        {u"农历2025闰0501 x", "农历无此日：农历2025闰0501 x"},
    };
    const std::string added = text;
    for (const auto& c : refused) {
        EXPECT_EQ(Utf16ToUtf8(AddAnniversary(text, c.Line)), c.Refusal);
        EXPECT_EQ(text, added);
    }
    EXPECT_EQ(Utf16ToUtf8(ReplaceAnniversary(text, u"公司成立", u"20000511 公司成立 提前=2")), "");
    EXPECT_EQ(Utf16ToUtf8(ReplaceAnniversary(text, u"公司成立", u"20000511 妈妈生日")), "已有名为“妈妈生日”的纪念日");
    EXPECT_EQ(Utf16ToUtf8(RemoveAnniversary(text, u"妈妈生日")), "");
    EXPECT_EQ(text, "# 我的\n坏行\n19900503 结婚纪念日\n20000511 公司成立 提前=2\n");
    EXPECT_EQ(Utf16ToUtf8(RemoveAnniversary(text, u"妈妈生日")), "没有名为“妈妈生日”的纪念日");
    EXPECT_EQ(Utf16ToUtf8(ReplaceAnniversary(text, u"无", u"20000511 无")), "没有名为“无”的纪念日");
}

// The UID names the entry and the year, whatever the day it is asked on or how the date was typed.
TEST(AnniversaryList, EventUidsAreStablePerEntryAndYear) {
    const TAnniversaryList a = ParseAnniversaryList("农历19600815 妈妈生日 提前=3\n", "a");
    const TAnniversaryList b = ParseAnniversaryList("农历1960-08-15 妈妈生日 岁=周岁\n", "b");
    const std::vector<TUpcoming> first = UpcomingOf(a, Day(2026, 1, 1));
    const std::vector<TUpcoming> second = UpcomingOf(b, Day(2026, 9, 25));
    EXPECT_EQ(AnniversaryEvent(first[0].Entry->Line, *first[0].Next).Uid,
              AnniversaryEvent(second[0].Entry->Line, *second[0].Next).Uid);
    EXPECT_NE(AnniversaryUid(a.Entries[0].Line, 2026), AnniversaryUid(a.Entries[0].Line, 2027));
    // another name, or another first year, is another anniversary
    const TAnniversaryList other = ParseAnniversaryList("农历19600815 爸爸生日\n农历19610815 妈妈生日\n", "c");
    EXPECT_NE(AnniversaryUid(a.Entries[0].Line, 2026), AnniversaryUid(other.Entries[0].Line, 2026));
    EXPECT_NE(AnniversaryUid(a.Entries[0].Line, 2026), AnniversaryUid(other.Entries[1].Line, 2026));
    EXPECT_EQ(Utf16ToUtf8(AnniversaryDateText(b.Entries[0].Line.Date)), "农历19600815");
    EXPECT_EQ(Utf16ToUtf8(AnniversaryDateText({.Lunar = true, .Year = 700, .Month = 1, .Day = 1, .IsLeap = true})),
              "农历0700闰0101");
}

struct TTempDir {
    fs::path Path = fs::temp_directory_path() / ("datecalc-anniversaries-" + std::to_string(::getpid()));
    TTempDir() {
        fs::remove_all(Path);
        fs::create_directories(Path);
    }
    ~TTempDir() {
        std::error_code ec;
        fs::remove_all(Path, ec);
    }
};

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(AnniversaryFile, AFailedWriteLeavesTheOldFile) {
    const TTempDir dir;
    const std::string path = (dir.Path / "datecalc" / "anniversaries.txt").string();
    const std::string before = "农历19600815 妈妈生日\n";
    const auto add = [](std::string& text) { return AddAnniversary(text, u"19900503 结婚纪念日"); };
    const struct {
        TFailingFiles::TStep Step;
        int Error;
        std::string Message;
    } cases[] = {
        {TFailingFiles::TStep::Folder, EACCES, "无法建立目录" + (dir.Path / "datecalc").string() + "：没有权限"},
        {TFailingFiles::TStep::Temp, ENOSPC, "写入失败：无法在" + (dir.Path / "datecalc").string() + "中建立临时文件：磁盘空间不足；" + path + "未改动"},
        {TFailingFiles::TStep::Write, ENOSPC, "写入失败：写入" + path + "."},
        {TFailingFiles::TStep::Sync, EIO, "写入失败：写入磁盘" + path + "."},
        {TFailingFiles::TStep::Rename, EXDEV, "写入失败：改名" + path + "."},
    };
    for (const auto& c : cases) {
        fs::create_directories(dir.Path / "datecalc");
        WriteText(path, before);
        TFailingFiles files;
        files.Fail = c.Step;
        files.Error = c.Error;
        const std::string said = Utf16ToUtf8(EditAnniversaryFile(path, files, add));
        EXPECT_EQ(said.rfind(c.Message, 0), 0u) << said;
        EXPECT_EQ(ReadWholeFile(path), before);
        for (const auto& entry : fs::directory_iterator(dir.Path / "datecalc")) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == "anniversaries.txt" || name == "anniversaries.txt.lock") << name;
        }
    }
    // done: a file that is a symbolic link stays one, the file it leads to keeps its permissions
    const fs::path target = dir.Path / "dates.txt";
    WriteText(target, before);
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
    fs::remove(path);
    fs::create_symlink(target, path);
    EXPECT_EQ(Utf16ToUtf8(EditAnniversaryFile(path, SystemFileSteps(), add)), "");
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(ReadWholeFile(target), before + "19900503 结婚纪念日\n");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // a refused edit writes nothing
    EXPECT_EQ(Utf16ToUtf8(EditAnniversaryFile(path, SystemFileSteps(), add)), "已有名为“结婚纪念日”的纪念日");
    EXPECT_EQ(ReadWholeFile(target), before + "19900503 结婚纪念日\n");
}

TEST(AnniversaryFile, LoadsAMissingFileAsEmptyAndSaysWhyOneCannotBeRead) {
    const TTempDir dir;
    const TAnniversaryFile missing = LoadAnniversaryFile((dir.Path / "none.txt").string(), SystemFileSteps());
    EXPECT_TRUE(missing.Failure.empty());
    EXPECT_TRUE(missing.List.Entries.empty());
    const TAnniversaryFile folder = LoadAnniversaryFile(dir.Path.string(), SystemFileSteps());
    EXPECT_EQ(Utf16ToUtf8(folder.Failure), dir.Path.string() + ": 无法读取：是一个目录");
}

}  // namespace
}  // namespace datecalc
