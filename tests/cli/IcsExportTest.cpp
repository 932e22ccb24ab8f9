// `datecalc-cli --ics`: one event per festival wherever it is exported, 清明 on its term day, the
// lunar birthdays of a date that does not exist or falls on a 三十, every refused line said with its
// reason, one event per UID, alarms at 09:00 China time whatever the machine's zone and none before
// the year 1, and the lone `--ics 52` refused as ambiguous.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Holidays.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/CliRun.h"

namespace datecalc {
namespace {

class IcsExport : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ReplaceHolidays(std::make_shared<const THolidaySetup>(LoadHolidays({DATECALC_SHIPPED_HOLIDAYS, ""})));
    }
    static void TearDownTestSuite() { ReplaceHolidays(nullptr); }
};

// The VEVENT blocks of a file, each whole (from BEGIN:VEVENT to END:VEVENT), by UID.
std::map<std::string, std::string> EventsByUid(const std::string& ics, std::size_t* count = nullptr) {
    std::map<std::string, std::string> events;
    std::size_t n = 0;
    for (std::size_t at = ics.find("BEGIN:VEVENT\r\n"); at != std::string::npos; at = ics.find("BEGIN:VEVENT\r\n", at + 1)) {
        const std::size_t end = ics.find("END:VEVENT\r\n", at);
        const std::string block = ics.substr(at, end - at);
        const std::size_t uid = block.find("\r\nUID:") + 6;
        events[block.substr(uid, block.find("\r\n", uid) - uid)] = block;
        ++n;
    }
    if (count != nullptr) *count = n;
    return events;
}

std::string Field(const std::string& block, std::string_view name) {
    const std::size_t at = block.find("\r\n" + std::string(name) + ":");
    if (at == std::string::npos) return "";
    const std::size_t from = at + name.size() + 3;
    return block.substr(from, block.find("\r\n", from) - from);
}

// 清明 begins on 2023-04-05, 2024-04-04, 2025-04-04, 2026-04-05, 2027-04-05 and 2028-04-04 (the
// almanacs of the Purple Mountain Observatory); row 36 writes that day, in the line's own form.
TEST_F(IcsExport, Row36WritesTheDayOfTheQingmingTerm) {
    const std::pair<std::string_view, std::string_view> kCases[] = {
        {"2023", "2023年的清明节为：2023-04-05"}, {"2024", "2024年的清明节为：2024-04-04"},
        {"2025", "2025年的清明节为：2025-04-04"}, {"2026", "2026年的清明节为：2026-04-05"},
        {"2027", "2027年的清明节为：2027-04-05"}, {"2028", "2028年的清明节为：2028-04-04"}};
    for (const auto& [year, line] : kCases) {
        const TCliRun r = RunCli({"36", year});
        EXPECT_EQ(r.Status, 0) << year;
        EXPECT_EQ(r.Out, std::string(line) + "\n");
    }
}

// Rows 34 to 40 export the very event the year's file holds: the same block, UID, day and summary,
// so importing both files shows each festival once. The days are the published ones of 2027.
TEST_F(IcsExport, AFestivalIsOneEventWhereverItIsExported) {
    const TCliRun year = RunCli({"--now", "20260101", "--ics", "2027"});
    ASSERT_EQ(year.Status, 0) << year.Err;
    const std::map<std::string, std::string> all = EventsByUid(year.Out);
    const std::pair<std::string_view, std::string_view> kRows[] = {
        {"34", "20270206"}, {"35", "20270220"}, {"36", "20270405"}, {"37", "20270808"},
        {"38", "20270915"}, {"39", "20271008"}, {"40", "20270609"}};
    for (const auto& [row, day] : kRows) {
        SCOPED_TRACE(row);
        const TCliRun r = RunCli({"--now", "20260101", "--ics", row, "2027"});
        ASSERT_EQ(r.Status, 0) << r.Err;
        const std::map<std::string, std::string> one = EventsByUid(r.Out);
        ASSERT_EQ(one.size(), 1u);
        const auto& [uid, block] = *one.begin();
        EXPECT_EQ(Field(block, "DTSTART;VALUE=DATE"), day);
        ASSERT_EQ(all.count(uid), 1u) << uid;
        EXPECT_EQ(all.at(uid), block);
    }
}

// 1990's 正月 has 29 days: 农历19900130 does not exist and is refused as rows 48 and 52 refuse it.
TEST_F(IcsExport, LunarBirthdaysOfADateThatDoesNotExistAreRefused) {
    const TCliRun r = RunCli({"--now", "20260101", "--ics", "33", "19900130"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err, "19900130\t农历无此日\n没有可导出的日期\n");
}

// 腊月三十 of 1949 exists (1950-02-16, the day before 春节 1950); in a year whose 腊月 has 29 days
// the birthday is its 廿九, noted. Either way it is the day before the next 春节 (row 34), so every
// year of the tables keeps its birthday.
TEST_F(IcsExport, LunarBirthdaysOnTheThirtiethFallOnThe29thWhenTheMonthIsShort) {
    const TCliRun r = RunCli({"--now", "20260101", "--ics", "33", "19491230"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    std::size_t count = 0;
    const std::map<std::string, std::string> events = EventsByUid(r.Out, &count);
    EXPECT_EQ(count, 101u);
    std::size_t short29 = 0;
    for (std::int32_t age = 0; age <= 100; ++age) {
        SCOPED_TRACE(age);
        const auto e = events.find("lunar-birthday-19491230-" + std::to_string(age) + "@datecalc");
        ASSERT_NE(e, events.end());
        const TCliRun spring = RunCli({"34", std::to_string(1950 + age)});
        const std::string next = spring.Out.substr(spring.Out.find("：") + 3, 10);  // yyyy-mm-dd
        char dayBefore[16];
        std::tm t{};
        t.tm_year = std::stoi(next.substr(0, 4)) - 1900;
        t.tm_mon = std::stoi(next.substr(5, 2)) - 1;
        t.tm_mday = std::stoi(next.substr(8, 2)) - 1;
        t.tm_hour = 12;
        std::mktime(&t);
        std::strftime(dayBefore, sizeof dayBefore, "%Y%m%d", &t);
        EXPECT_EQ(Field(e->second, "DTSTART;VALUE=DATE"), dayBefore);
        if (Field(e->second, "DESCRIPTION") == "农历腊月三十（当月无三十，按廿九）") ++short29;
        else EXPECT_EQ(Field(e->second, "DESCRIPTION"), "农历腊月三十");
    }
    EXPECT_GT(short29, 30u);  // 39 of the 101 years
    EXPECT_EQ(r.Err, "");
}

// Every refused line is said with its reason, also when no line gave an event; the heading a good
// year gets among several ("2026年") is no refusal.
TEST_F(IcsExport, RefusedLinesAreSaidWithTheirReasons) {
    const TCliRun none = RunCli({"--now", "20260101", "--ics", "45", "1999\nabc"});
    EXPECT_EQ(none.Status, 1);
    EXPECT_EQ(none.Out, "");
    EXPECT_EQ(none.Err,
              "1999\t没有1999年的法定节假日数据\nabc\t输入格式有误：年份写作2026或2026年（公元1年至9999年）\n"
              "没有可导出的日期\n");
    const TCliRun some = RunCli({"--now", "20260101", "--ics", "45", "2026\n1999"});
    EXPECT_EQ(some.Status, 1);
    EXPECT_NE(some.Out.find("BEGIN:VEVENT"), std::string::npos);
    EXPECT_EQ(some.Err, "1999\t没有1999年的法定节假日数据\n");
}

// A repeated year or line adds no second event of the same UID; two anniversaries on one date are
// two events each year.
TEST_F(IcsExport, OneEventPerUid) {
    std::size_t once = 0, twice = 0;
    EventsByUid(RunCli({"--now", "20260101", "--ics", "45", "2026"}).Out, &once);
    const std::map<std::string, std::string> repeated = EventsByUid(RunCli({"--now", "20260101", "--ics", "45", "2026\n2026"}).Out, &twice);
    EXPECT_GT(once, 7u);
    EXPECT_EQ(twice, once);
    EXPECT_EQ(repeated.size(), once);
    std::size_t lines = 0;
    EventsByUid(RunCli({"--now", "20260101", "--ics", "52", "20000101 结婚\n20000101 结婚", "3"}).Out, &lines);
    EXPECT_EQ(lines, 3u);
    std::size_t two = 0;
    const std::map<std::string, std::string> both =
        EventsByUid(RunCli({"--now", "20260101", "--ics", "52", "20000101 结婚\n20000101 相识", "3"}).Out, &two);
    EXPECT_EQ(two, 6u);
    EXPECT_EQ(both.size(), 6u);
}

// Sets TZ for one scope and restores it.
class TZone : public TScopedEnv {
public:
    explicit TZone(const char* zone) : TScopedEnv("TZ", zone) {}
};

// 立春 2026 begins 2026-02-04 04:02 Beijing time (2026-02-03 20:02 UTC): its alarm a day before is
// 2026-02-03 09:00 Beijing time, 01:00 UTC, in New York, Shanghai or UTC alike.
TEST_F(IcsExport, AlarmsOfInstantsRingAtNineChinaTimeWhateverTheZone) {
    for (const char* zone : {"America/New_York", "Asia/Shanghai", "UTC", "Pacific/Kiritimati"}) {
        SCOPED_TRACE(zone);
        const TZone tz(zone);
        const TCliRun r = RunCli({"--now", "20260101", "--remind", "1", "--ics", "46", "2026"});
        ASSERT_EQ(r.Status, 0) << r.Err;
        const std::size_t lichun = r.Out.find("SUMMARY:立春\r\n");
        ASSERT_NE(lichun, std::string::npos);
        EXPECT_EQ(r.Out.substr(r.Out.find("TRIGGER", lichun), 42), "TRIGGER;VALUE=DATE-TIME:20260203T010000Z\r\n");
    }
}

// The full moons of the year 1 with alarms 365 days before: none before 0001-01-01 is written, so
// the file has no year 0; those of the year 2 have theirs.
TEST_F(IcsExport, NoAlarmBeforeTheYearOne) {
    const TCliRun one = RunCli({"--now", "20260101", "--remind", "365", "--ics", "54", "1"});
    ASSERT_EQ(one.Status, 0) << one.Err;
    EXPECT_NE(one.Out.find("BEGIN:VEVENT"), std::string::npos);
    EXPECT_EQ(one.Out.find("VALARM"), std::string::npos);
    EXPECT_EQ(one.Out.find("TRIGGER;VALUE=DATE-TIME:0000"), std::string::npos);
    const TCliRun two = RunCli({"--now", "20260101", "--remind", "365", "--ics", "54", "2"});
    EXPECT_NE(two.Out.find("TRIGGER;VALUE=DATE-TIME:0001"), std::string::npos);
}

// The tenth 候 of 2024 is 雨水's first, 獭祭鱼, from 2024-02-19 (雨水 that year); its UID is
// 2024-pentad-10 and the last is 2024-pentad-72. 2024's list begins with 冬至 2023's 末候 on
// 2024-01-01, under its own UID.
TEST_F(IcsExport, PentadsAreNumberedToSeventyTwo) {
    const TCliRun r = RunCli({"--now", "20260101", "--ics", "55", "2024"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    const std::map<std::string, std::string> events = EventsByUid(r.Out);
    ASSERT_EQ(events.count("2024-pentad-10@datecalc"), 1u);
    EXPECT_EQ(Field(events.at("2024-pentad-10@datecalc"), "SUMMARY"), "獭祭鱼");
    EXPECT_EQ(Field(events.at("2024-pentad-10@datecalc"), "DTSTART;VALUE=DATE"), "20240219");
    EXPECT_EQ(Field(events.at("2024-pentad-07@datecalc"), "SUMMARY"), "东风解冻");
    EXPECT_EQ(events.count("2024-pentad-72@datecalc"), 1u);
    EXPECT_EQ(Field(events.at("2023-pentad-72@datecalc"), "DTSTART;VALUE=DATE"), "20240101");
    EXPECT_EQ(events.size(), 73u);
}

// "52" alone is the year 52 and row 52: refused in one line naming both spellings; "0052" is the
// year.
TEST_F(IcsExport, ALoneValueThatIsARowAndAYearIsAmbiguous) {
    const TCliRun r = RunCli({"--ics", "52"});
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err,
              "datecalc-cli: --ics 52 names both the year 52 and row 52: write --ics 0052 for the year, "
              "--ics 52 PARAM1 for the row; see datecalc-cli --help\n");
    EXPECT_EQ(RunCli({"--ics=33"}).Status, 2);
    const TCliRun year = RunCli({"--now", "20260101", "--ics", "0052"});
    EXPECT_EQ(year.Status, 0);
    EXPECT_NE(year.Out.find("X-WR-CALNAME:52年节气"), std::string::npos);
    EXPECT_EQ(RunCli({"--now", "20260101", "--ics", "12"}).Status, 0);  // row 12 has no events: the year 12
}

}  // namespace
}  // namespace datecalc
