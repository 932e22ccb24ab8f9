// datecalc-cli --ask: the table of questions (tests/support/QuestionTable.h) answered on standard
// output with the row named on standard error; questions not understood exit 2 with what was
// understood; --ask - answers one question a line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "app/Catalogue.h"
#include "app/Holidays.h"
#include "tests/support/CliRun.h"
#include "tests/support/QuestionTable.h"

namespace datecalc {
namespace {

using namespace testing_questions;

std::string U8(std::u16string_view s) { return Utf16ToUtf8(s); }

class AskCli : public ::testing::Test {
protected:
    void SetUp() override {
        ReplaceHolidays(std::make_shared<const THolidaySetup>(LoadHolidays({DATECALC_SHIPPED_HOLIDAYS, ""})));
    }
};

TEST_F(AskCli, AnswersEachQuestionOfTheTableAndNamesItsRow) {
    for (const TAsked& a : kAsked) {
        const std::string today = U8(a.Today);
        const std::string question = U8(a.Question);
        SCOPED_TRACE(question + " @ " + today);
        const TCliRun r = RunCli({"--now", today, "--ask", question});
        EXPECT_EQ(r.Status, kExitOk) << r.Err;
        std::string named = "datecalc-cli: ";
        named += std::to_string(a.Row);
        named += ' ';
        named += U8(CatalogueRow(a.Row).ListText);
        named += ' ';
        named += U8(a.Param1);
        if (!a.Param2.empty()) {
            named += ' ';
            named += U8(a.Param2);
        }
        EXPECT_EQ(r.Err, named + "\n");
        EXPECT_TRUE(r.Out.starts_with(U8(a.Answer))) << r.Out;
        EXPECT_TRUE(r.Out.ends_with("\n"));
    }
}

TEST_F(AskCli, AnswersEraQuestionsWithTheEraRows) {
    for (const TAskedByName& a : kAskedByName) {
        const TCliRun r = RunCli({"--now", U8(a.Today), "--ask", U8(a.Question)});
        EXPECT_EQ(r.Status, kExitOk) << U8(a.Question) << r.Err;
        std::string named = "datecalc-cli: ";
        named += std::to_string(FindCatalogueRow(a.ListText));
        named += ' ';
        named += U8(a.ListText);
        named += ' ';
        named += U8(a.Param1);
        EXPECT_EQ(r.Err, named + "\n");
        EXPECT_TRUE(r.Out.starts_with(U8(a.Answer))) << r.Out;
    }
}

TEST_F(AskCli, AQuestionNotUnderstoodExitsTwoWithWhatWasUnderstood) {
    for (const TRefused& q : kRefused) {
        if (q.Question.empty()) continue;
        const TCliRun r = RunCli({"--now", U8(q.Today), "--ask", U8(q.Question)});
        EXPECT_EQ(r.Status, kExitUsage) << U8(q.Question);
        EXPECT_EQ(r.Out, "");
        EXPECT_EQ(r.Err, "datecalc-cli: " + U8(q.Understood) + "\n");
    }
}

TEST_F(AskCli, QuestionsFromStandardInputAreAnsweredInTurn) {
    const TCliRun r = RunCli({"--now=20261216", "--ask=-"}, "明天是几号\n\n你好\r\n距离春节还有几天？\n");
    EXPECT_EQ(r.Status, kExitUsage) << "one question was not understood";
    EXPECT_EQ(r.Out, "2026-12-17\n春节\t2027-02-06\t星期六\t还有52天\n");
    EXPECT_EQ(r.Err,
              "datecalc-cli: 5 计算日期加减天数 20261216 1\n"
              "datecalc-cli: 读不懂“你好”\n"
              "datecalc-cli: 52 纪念日倒计时天数 20270206 春节\n");
    const TCliRun all = RunCli({"--now", "20261216", "--ask", "-"}, "\xEF\xBB\xBF" "今天星期几\n明天星期几");
    EXPECT_EQ(all.Status, kExitOk);
    EXPECT_EQ(all.Out, "2026-12-16 星期三\n2026-12-17 星期四\n");
    const TCliRun none = RunCli({"--ask", "-"}, "");
    EXPECT_EQ(none.Status, kExitOk);
    EXPECT_EQ(none.Out, "");
}

// A line longer than a MiB is refused on its own (问题太长) and the questions around it answered.
TEST_F(AskCli, AQuestionLongerThanAMebibyteIsRefusedAlone) {
    const std::string input = "明天是几号\n" + std::string((std::size_t{1} << 20) + 10, 'x') + "\n后天是几号\n";
    const TCliRun r = RunCli({"--now", "20261216", "--ask", "-"}, input);
    EXPECT_EQ(r.Status, kExitUsage);
    EXPECT_EQ(r.Out, "2026-12-17\n2026-12-18\n");
    EXPECT_EQ(r.Err,
              "datecalc-cli: 5 计算日期加减天数 20261216 1\n"
              "datecalc-cli: 问题太长（最多200个字）\n"
              "datecalc-cli: 5 计算日期加减天数 20261216 2\n");
}

// An era year the era never reached is refused as a row refuses its input (崇祯: 1628-1644, 17
// years; 贞观: 627-649, 23 years).
TEST_F(AskCli, AnEraYearBeyondTheEraIsRefusedWithExitOne) {
    const TCliRun r = RunCli({"--now", "20261216", "--ask", "崇祯九十年是公元哪年"});
    EXPECT_EQ(r.Status, kExitFailed);
    EXPECT_EQ(r.Out, "崇祯九十年\t崇祯只有十七年\n");
    const TCliRun d = RunCli({"--now", "20261216", "--ask", "明崇祯十八年是公元哪年"});
    EXPECT_EQ(d.Out, "明崇祯十八年\t崇祯只有十七年\n");
    const TCliRun t = RunCli({"--now", "20261216", "--ask", "贞观二十四年三月初一是公历哪天"});
    EXPECT_EQ(t.Status, kExitFailed);
    EXPECT_EQ(t.Out, "贞观二十四年三月初一\t贞观只有二十三年\n");
    const TCliRun last = RunCli({"--now", "20261216", "--ask", "崇祯十七年是公元哪年"});
    EXPECT_EQ(last.Status, kExitOk);
    EXPECT_TRUE(last.Out.starts_with("崇祯十七年\t1644-")) << last.Out;
}

// Only a text that begins with an era name and its year goes to the era row: a sentence with a
// Western year in it is a question not understood (exit 2), never the era row's 输入格式有误.
TEST_F(AskCli, OnlyAnEraNameAndItsYearGoToTheEraRow) {
    const char* const unread[] = {"我妈1962年腊月初八生的，今年过生日是阳历哪天", "生日是1962年腊月初八是哪天",
                                  "我1962年生的是哪年"};
    for (const char* q : unread) {
        const TCliRun r = RunCli({"--now", "20261218", "--ask", q});
        EXPECT_EQ(r.Status, kExitUsage) << q;
        EXPECT_EQ(r.Out, "") << q;
        EXPECT_TRUE(r.Err.starts_with("datecalc-cli: 读")) << r.Err;
    }
    // 万历十五年: 1587 (its 正月初一 1587-02-07); 民国38年: 1949; 明崇祯三年: 1630.
    const std::pair<const char*, const char*> read[] = {
        {"万历十五年是公元哪一年", "万历十五年\t1587-"}, {"民国38年是公元几年", "民国38年\t1949-01-01"},
        {"明崇祯三年是哪一年", "明崇祯三年\t1630-"}};
    for (const auto& [q, answer] : read) {
        const TCliRun r = RunCli({"--now", "20261218", "--ask", q});
        EXPECT_EQ(r.Status, kExitOk) << q;
        EXPECT_TRUE(r.Out.starts_with(answer)) << r.Out;
    }
}

// A row that refuses its input (a year without holiday data) outweighs a question not understood.
TEST_F(AskCli, ARefusedAnswerExitsOne) {
    const TCliRun one = RunCli({"--now", "20261216", "--ask", "1990年国庆节放几天"});
    EXPECT_EQ(one.Status, kExitFailed);
    EXPECT_EQ(one.Err, "datecalc-cli: 45 某年法定节假安排 1990\n");
    EXPECT_EQ(one.Out, "1990\t没有1990年的法定节假日数据\n") << "no first line above a refusal";
    const TCliRun batch = RunCli({"--now", "20261216", "--ask", "-"}, "你好\n1990年放假安排\n明天是几号\n");
    EXPECT_EQ(batch.Status, kExitFailed);
    EXPECT_EQ(batch.Out, "1990\t没有1990年的法定节假日数据\n2026-12-17\n");
}

TEST_F(AskCli, AskTakesNoCalcAndNoCalendarExport) {
    for (const std::vector<std::string_view>& args :
         {std::vector<std::string_view>{"--ask", "明天", "12"}, {"--ask"}, {"--ask", "明天", "--ics", "2026"}}) {
        const TCliRun r = RunCli(args);
        EXPECT_EQ(r.Status, kExitUsage);
        EXPECT_NE(r.Err.find("; see datecalc-cli --help\n"), std::string::npos);
    }
    const TCliRun empty = RunCli({"--ask", ""});
    EXPECT_EQ(empty.Status, kExitUsage);
    EXPECT_EQ(empty.Err, "datecalc-cli: 没有问题可读\n");
}

}  // namespace
}  // namespace datecalc
