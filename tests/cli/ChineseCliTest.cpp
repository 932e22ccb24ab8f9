#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <string>
#include <vector>

#include "cli/Chinese.h"
#include "tests/support/CliRun.h"
#include "tests/support/ScopedEnv.h"

namespace datecalc {
namespace {

// The locale's variables as a user sets them; nullptr: not set.
struct TLocaleCase {
    const char* LcAll;
    const char* LcMessages;
    const char* Lang;
    bool Chinese;
};

TEST(ChineseMessages, TheFirstOfLcAllLcMessagesAndLangThatIsSetDecides) {
    const std::vector<TLocaleCase> cases = {
        {nullptr, nullptr, "zh_CN.UTF-8", true},
        {nullptr, nullptr, "zh_TW.UTF-8", true},
        {nullptr, nullptr, "zh_HK", true},
        {nullptr, nullptr, "en_US.UTF-8", false},
        {nullptr, nullptr, nullptr, false},
        {nullptr, nullptr, "", false},
        {"zh_CN.UTF-8", nullptr, "en_US.UTF-8", true},
        {"C", nullptr, "zh_CN.UTF-8", false},
        {"C.UTF-8", "zh_CN.UTF-8", "zh_CN.UTF-8", false},
        {nullptr, "zh_SG.UTF-8", "en_GB.UTF-8", true},
        {nullptr, "en_GB.UTF-8", "zh_CN.UTF-8", false},
        {"", "", "zh_CN.GB18030", true},  // empty counts as not set
        {"", "POSIX", "zh_CN.UTF-8", false},
        {nullptr, nullptr, "ZH_CN", false},  // locale names are case-sensitive
    };
    for (const TLocaleCase& c : cases) {
        EXPECT_EQ(ChineseLocale(c.LcAll, c.LcMessages, c.Lang), c.Chinese)
            << (c.LcAll ? c.LcAll : "-") << " " << (c.LcMessages ? c.LcMessages : "-") << " " << (c.Lang ? c.Lang : "-");
    }
}

// Runs the command line under LANG=lang with LC_ALL and LC_MESSAGES empty.
TCliRun RunUnder(const char* lang, const std::vector<std::string_view>& args) {
    const TScopedEnv all("LC_ALL", "");
    const TScopedEnv messages("LC_MESSAGES", "");
    const TScopedEnv language("LANG", lang);
    return RunCli(args);
}

struct TUsageCase {
    std::vector<std::string_view> Args;
    std::string English;
    std::string Chinese;
};

// Every usage error, in both languages: one line on standard error, status 2.
TEST(ChineseMessages, UsageErrorsAreChineseUnderAChineseLocaleAndEnglishOtherwise) {
    const std::vector<TUsageCase> cases = {
        {{}, "missing CALC", "缺少 CALC"},
        {{"12", "a", "b", "c"}, "too many parameters", "参数过多"},
        {{"12", "-", "-"}, "only one parameter can be read from standard input", "只能有一个参数从标准输入读取"},
        {{"不存在的功能"}, "CALC must be -1, 0..59 or a row's list text", "CALC 应为 -1、0..59 或某一行的列表文字"},
        {{"--bogus", "0"}, "unknown option --bogus", "不认识的选项 --bogus"},
        {{"--now"}, "--now needs a value", "--now 后面缺少值"},
        {{"--now", "20201301", "0"}, "--now takes yyyymmdd or yyyymmdd:hhnnss of a real date and time",
         "--now 应为实有的日期或日期时间：yyyymmdd 或 yyyymmdd:hhnnss"},
        {{"--uptime-ms", "12x", "0"}, "--uptime-ms takes a whole number 0..18446744073709551615",
         "--uptime-ms 应为整数 0..18446744073709551615"},
        {{"--remind", "400", "--ics", "2026"}, "--remind takes a number of days 0..365", "--remind 的天数应为 0..365"},
        {{"--remind", "1", "12", "20200101"}, "--remind needs --ics", "--remind 要与 --ics 同用"},
        {{"--upcoming=366"}, "--upcoming takes a number of days 0..365", "--upcoming 的天数应为 0..365"},
        {{"--upcoming", "3", "4"}, "--upcoming takes at most DAYS", "--upcoming 后面最多只有 DAYS"},
        {{"--upcoming", "--anniversaries", "list"}, "--upcoming and --anniversaries exclude each other",
         "--upcoming 与 --anniversaries 不能同用"},
        {{"--upcoming", "--ask", "今天"}, "--upcoming takes no other option", "--upcoming 不能与其他选项同用"},
        {{"--anniversaries", "show"}, "--anniversaries takes list, add LINE or remove NAME",
         "--anniversaries 后面应为 list、add LINE 或 remove NAME"},
        {{"--ask", "今天", "--ics", "2026"}, "--ask and --ics exclude each other", "--ask 与 --ics 不能同用"},
        {{"--dry-run", "--ask", "今天"}, "--ask and --import-holidays exclude each other",
         "--ask 与 --import-holidays 不能同用"},
        {{"--ask", "今天", "12"}, "--ask takes no CALC", "--ask 后面不能再有 CALC"},
        {{"--ics", "2026", "--import-holidays", "a.json"}, "--import-holidays and --ics cannot be combined",
         "--import-holidays 与 --ics 不能同用"},
        {{"--import-holidays"}, "--import-holidays needs at least one FILE", "--import-holidays 至少要有一个 FILE"},
        {{"--dry-run", "12", "20200101"}, "--dry-run goes with --import-holidays", "--dry-run 只能与 --import-holidays 同用"},
        {{"--force", "12", "20200101"}, "--force goes with --import-holidays", "--force 只能与 --import-holidays 同用"},
        {{"--ics", "anniversaries", "3", "4"}, "--ics anniversaries takes at most YEARS", "--ics anniversaries 后面最多只有 YEARS"},
        {{"--ics", "anniversaries", "201"}, "--ics anniversaries takes YEARS 1..200", "--ics anniversaries 的 YEARS 应为 1..200"},
        {{"--ics", "abc"}, "--ics takes a year 1..9999, or CALC and its parameters",
         "--ics 后面应为年份 1..9999，或 CALC 及其参数"},
        {{"--ics", "52"}, "--ics 52 names both the year 52 and row 52: write --ics 0052 for the year, --ics 52 PARAM1 for the row",
         "--ics 52 既可指52年也可指第52行：指年份请写 --ics 0052，指该行请写 --ics 52 PARAM1"},
        {{"--ics", "12", "20200101"}, "--ics CALC takes a row with calendar events: 30, 31, 33-40, 45, 46, 52-55",
         "--ics CALC 只能用于有日历事件的行：30, 31, 33-40, 45, 46, 52-55"},
    };
    for (const TUsageCase& c : cases) {
        const std::string said = c.Args.empty() ? "(none)" : std::string(c.Args[0]);
        const TCliRun english = RunUnder("en_US.UTF-8", c.Args);
        EXPECT_EQ(english.Status, kExitUsage) << said;
        EXPECT_EQ(english.Err, "datecalc-cli: " + c.English + "; see datecalc-cli --help\n") << said;
        const TCliRun chinese = RunUnder("zh_CN.UTF-8", c.Args);
        EXPECT_EQ(chinese.Status, kExitUsage) << said;
        EXPECT_EQ(chinese.Err, "datecalc-cli: " + c.Chinese + "；用法见 datecalc-cli --help\n") << said;
        EXPECT_EQ(chinese.Out, "") << said;
    }
}

// Every "--name" in a help text (a letter after the dashes, then letters and dashes).
std::set<std::string> OptionsNamed(const std::string& help) {
    const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    std::set<std::string> found;
    for (std::size_t at = help.find("--"); at != std::string::npos; at = help.find("--", at + 2)) {
        std::size_t end = at + 2;
        if (end >= help.size() || !lower(help[end])) continue;
        while (end < help.size() && (lower(help[end]) || help[end] == '-')) ++end;
        found.insert(help.substr(at, end - at));
    }
    return found;
}

TEST(ChineseMessages, HelpIsChineseUnderAChineseLocaleAndNamesEveryOption) {
    const TCliRun english = RunUnder("C.UTF-8", {"--help"});
    const TCliRun chinese = RunUnder("zh_CN.UTF-8", {"--help"});
    ASSERT_EQ(english.Status, kExitOk);
    ASSERT_EQ(chinese.Status, kExitOk);
    EXPECT_TRUE(english.Out.starts_with("usage: datecalc-cli ")) << english.Out;
    EXPECT_TRUE(chinese.Out.starts_with("用法：datecalc-cli ")) << chinese.Out;
    EXPECT_NE(chinese.Out.find("CALC 是功能列表的行号 0..59"), std::string::npos);
    EXPECT_NE(chinese.Out.find("（有事件的行：30, 31, 33-40, 45, 46, 52-55）"), std::string::npos);
    EXPECT_NE(chinese.Out.find("\n--json 不写文字，而写一个 JSON 文档"), std::string::npos);
    EXPECT_NE(chinese.Out.find("\n--export-holidays（或 --export-holidays=YEAR）把 YEAR 年公布的放假日"), std::string::npos);
    for (const std::string& option : OptionsNamed(english.Out)) {
        EXPECT_NE(chinese.Out.find(option), std::string::npos) << option << " is not in the Chinese help";
    }
    // The same under LC_ALL, which outweighs LANG either way.
    {
        const TScopedEnv all("LC_ALL", "zh_TW.UTF-8");
        const TScopedEnv language("LANG", "en_US.UTF-8");
        EXPECT_EQ(RunCli({"--help"}).Out, chinese.Out);
    }
    {
        const TScopedEnv all("LC_ALL", "C");
        const TScopedEnv language("LANG", "zh_CN.UTF-8");
        EXPECT_EQ(RunCli({"--help"}).Out, english.Out);
    }
}

// The answers themselves do not change with the locale.
TEST(ChineseMessages, AnswersAreTheSameInEveryLocale) {
    const TCliRun english = RunUnder("C.UTF-8", {"12", "20200523"});
    const TCliRun chinese = RunUnder("zh_CN.UTF-8", {"12", "20200523"});
    EXPECT_EQ(english.Out, "2020-05-23\t二零二零年闰四初一\n");
    EXPECT_EQ(chinese.Out, english.Out);
    EXPECT_EQ(chinese.Status, english.Status);
}

// Problems by their shape, the values carried over; one the table does not know stays as it is.
TEST(ChineseMessages, ProblemsAreTranslatedByTheirShape) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"unknown option -q", "不认识的选项 -q"},
        {"--export-holidays takes no other option", "--export-holidays 不能与其他选项同用"},
        {"--export-holidays needs a value", "--export-holidays 后面缺少值"},
        {"--export-holidays takes a year 1..9999", "--export-holidays 的年份应为 1..9999"},
        {"--json goes with CALC, --ask, --upcoming or --export-holidays",
         "--json 只能与 CALC、--ask、--upcoming 或 --export-holidays 同用"},
        {"something new", "something new"},
        {"unknown option ", "unknown option "},  // no value where one is needed
        {"missing CALC now", "missing CALC now"},
    };
    for (const auto& [english, chinese] : cases) EXPECT_EQ(ChineseProblem(english), chinese) << english;
}

}  // namespace
}  // namespace datecalc
