// The kept list from the command line: --upcoming (the local date decides today), --anniversaries
// list, add and remove with their messages and exit statuses, --ics anniversaries (UIDs per entry and
// year, the same on two runs on two days), and --ask finding an entry by its name.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/Clock.h"
#include "tests/support/CliRun.h"
#include "tests/support/ReadFile.h"
#include "tests/support/ScopedEnv.h"

namespace datecalc {
namespace {

namespace fs = std::filesystem;

// A configuration folder of its own (XDG_CONFIG_HOME) for each test.
class AnniversariesCli : public ::testing::Test {
protected:
    fs::path Dir = fs::temp_directory_path() / ("datecalc-anniversaries-cli-" + std::to_string(::getpid()));
    TScopedEnv Config{"XDG_CONFIG_HOME", Dir.string()};
    std::string File = (Dir / "datecalc" / "anniversaries.txt").string();

    AnniversariesCli() {
        fs::remove_all(Dir);
        fs::create_directories(Dir / "datecalc");
    }
    ~AnniversariesCli() override {
        std::error_code ec;
        fs::remove_all(Dir, ec);
    }
    void Write(const std::string& text) const { std::ofstream(File, std::ios::binary) << text; }
};

// 23:30 on 2026-12-17 in a zone eight hours behind UTC is 07:30 on 12-18 in UTC: the local date
// (a Thursday) is today.
TEST_F(AnniversariesCli, UpcomingTakesTodayFromTheLocalDate) {
    Write("19901218 明天的\n19901217 今天的\n19901216 昨天的\n");
    const TScopedEnv zone("TZ", "PST8");
    const TUnixClock clock(1'797'579'000);  // 2026-12-18 07:30:00 UTC
    const TCliRun r = RunCli({"--upcoming", "1"}, {}, &clock);
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out, "今天的\t2026-12-17\t星期四\t今天\t满36周年\n明天的\t2026-12-18\t星期五\t还有1天\t满36周年\n");
    EXPECT_EQ(r.Err, "");
    const TScopedEnv utc("TZ", "UTC0");
    EXPECT_EQ(RunCli({"--upcoming=0"}, {}, &clock).Out, "明天的\t2026-12-18\t星期五\t今天\t满36周年\n");
}

TEST_F(AnniversariesCli, UpcomingUsesEachEntrysDaysAheadAndSaysBadLines) {
    Write("# 家里\n农历19600815 妈妈生日 提前=3\n19900503 结婚纪念日\n坏行\n");
    TCliRun r = RunCli({"--now", "20260922", "--upcoming"});
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out, "妈妈生日\t2026-09-25\t星期五\t还有3天\t满66周年\n");
    EXPECT_EQ(r.Err, "datecalc-cli: " + File + ":4: 输入格式有误：坏行\n");
    r = RunCli({"--now", "20260921", "--upcoming"});
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out, "");
    fs::remove(File);
    r = RunCli({"--now", "20260921", "--upcoming"});
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out + r.Err, "");
    fs::create_directories(File);  // a folder where the file should be
    r = RunCli({"--upcoming"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Err, "datecalc-cli: " + File + ": 无法读取：是一个目录\n");
}

TEST_F(AnniversariesCli, AddListRemoveWithTheirMessages) {
    const struct {
        std::vector<std::string_view> Args;
        int Status;
        std::string Out;
        std::string Err;
    } steps[] = {
        {{"--anniversaries", "list"}, 0, "", "datecalc-cli: 纪念日本中还没有纪念日：" + File + "\n"},
        {{"--anniversaries", "add", "农历19600815", "妈妈生日", "提前=3"}, 0, "已添加到" + File + "：农历19600815 妈妈生日 提前=3\n", ""},
        {{"--anniversaries", "add", "19900503 结婚纪念日"}, 0, "已添加到" + File + "：19900503 结婚纪念日\n", ""},
        {{"--anniversaries", "add", "19900503", "结婚纪念日"}, 1, "", "datecalc-cli: 已有名为“结婚纪念日”的纪念日\n"},
        {{"--anniversaries", "add", "20230229", "x"}, 1, "", "datecalc-cli: 输入格式有误：20230229 x\n"},
        {{"--anniversaries", "add", "19900503"}, 1, "", "datecalc-cli: 缺少名称：日期之后要写名称，如 农历19600815 妈妈生日：19900503\n"},
        {{"--anniversaries", "add", "19900503", "x", "提前=九"}, 1, "", "datecalc-cli: 提前=应为0至365的天数：九：19900503 x 提前=九\n"},
        {{"--now", "20260101", "--anniversaries", "list"}, 0,
         "结婚纪念日\t2026-05-03\t星期日\t还有122天\t满36周年\n妈妈生日\t2026-09-25\t星期五\t还有267天\t满66周年\n", ""},
        {{"--anniversaries", "remove", "结婚纪念日"}, 0, "已从" + File + "删除：结婚纪念日\n", ""},
        {{"--anniversaries", "remove", "结婚纪念日"}, 1, "", "datecalc-cli: 没有名为“结婚纪念日”的纪念日\n"},
        {{"--anniversaries", "frob"}, 2, "", "datecalc-cli: --anniversaries takes list, add LINE or remove NAME; see datecalc-cli --help\n"},
        {{"--anniversaries", "add"}, 2, "", "datecalc-cli: --anniversaries takes list, add LINE or remove NAME; see datecalc-cli --help\n"},
        {{"--anniversaries", "list", "x"}, 2, "", "datecalc-cli: --anniversaries takes list, add LINE or remove NAME; see datecalc-cli --help\n"},
        {{"--upcoming", "366"}, 2, "", "datecalc-cli: --upcoming takes a number of days 0..365; see datecalc-cli --help\n"},
        {{"--upcoming", "3", "4"}, 2, "", "datecalc-cli: --upcoming takes at most DAYS; see datecalc-cli --help\n"},
        {{"--ics", "1", "--upcoming"}, 2, "", "datecalc-cli: --upcoming takes no other option; see datecalc-cli --help\n"},
        {{"--upcoming", "--anniversaries", "list"}, 2, "", "datecalc-cli: --upcoming and --anniversaries exclude each other; see datecalc-cli --help\n"},
    };
    for (const auto& s : steps) {
        const TCliRun r = RunCli(s.Args);
        EXPECT_EQ(r.Status, s.Status) << s.Args[1];
        EXPECT_EQ(r.Out, s.Out) << s.Args[1];
        EXPECT_EQ(r.Err, s.Err) << s.Args[1];
    }
    EXPECT_EQ(ReadWholeFile(File), "农历19600815 妈妈生日 提前=3\n");
}

std::map<std::string, std::string> EventsByUid(const std::string& ics, std::size_t* count) {
    std::map<std::string, std::string> events;
    *count = 0;
    for (std::size_t at = ics.find("UID:"); at != std::string::npos; at = ics.find("UID:", at + 1)) {
        const std::size_t end = ics.find("\r\n", at);
        const std::size_t start = ics.find("DTSTART;VALUE=DATE:", at);
        events[ics.substr(at + 4, end - at - 4)] = ics.substr(start + 19, 8);
        ++*count;
    }
    return events;
}

TEST_F(AnniversariesCli, IcsHasOneEventPerEntryAndYearWithStableUids) {
    Write("农历19600815 妈妈生日\n19900503 结婚纪念日\n19900503 结婚纪念日\n");
    std::size_t count = 0;
    const TCliRun first = RunCli({"--now", "20260101", "--ics", "anniversaries", "2"});
    EXPECT_EQ(first.Status, 0);
    const std::map<std::string, std::string> a = EventsByUid(first.Out, &count);
    EXPECT_EQ(count, 4u);  // the repeated line gives its events once
    EXPECT_EQ(a.size(), 4u);
    // a run later in the year: the 2026 events that are past are gone, the others keep their UIDs
    Write("农历1960-08-15 妈妈生日 岁=周岁\n19900503 结婚纪念日\n");
    const std::map<std::string, std::string> b = EventsByUid(RunCli({"--now", "20260601", "--ics", "anniversaries", "2"}).Out, &count);
    EXPECT_EQ(count, 4u);
    std::size_t shared = 0;
    for (const auto& [uid, day] : b) {
        if (a.count(uid) == 0) continue;
        ++shared;
        EXPECT_EQ(a.at(uid), day) << uid;
    }
    EXPECT_EQ(shared, 3u);  // 妈妈生日 2026, 2027; 结婚纪念日 2027
    EXPECT_EQ(RunCli({"--ics", "anniversaries", "0"}).Status, 2);
    EXPECT_EQ(RunCli({"--ics", "anniversaries", "201"}).Status, 2);
    Write("# 空\n");
    const TCliRun none = RunCli({"--ics", "anniversaries"});
    EXPECT_EQ(none.Status, 1);
    EXPECT_EQ(none.Err, "datecalc-cli: 纪念日本中没有可导出的纪念日\n");
}

TEST_F(AnniversariesCli, AskFindsAnEntryByItsName) {
    Write("农历1990闰0501 小明生日 闰月=只在闰年 岁=周岁\n");
    const TCliRun r = RunCli({"--now", "20260101", "--ask", "距离小明生日还有几天？"});
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out, "小明生日\t2028-06-23\t星期五\t还有904天\t38岁\n");
    EXPECT_EQ(r.Err, "datecalc-cli: 52 纪念日倒计时天数 农历1990闰0501 小明生日 闰月=只在闰年 岁=周岁\n");
    // other questions read as before
    EXPECT_EQ(RunCli({"--now", "20261216", "--ask", "距离春节还有几天"}).Out, "春节\t2027-02-06\t星期六\t还有52天\n");
    EXPECT_EQ(RunCli({"--now", "20260101", "--ask", "小红生日还有几天"}).Status, 2);
}

}  // namespace
}  // namespace datecalc
