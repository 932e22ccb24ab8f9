// The question reader: the table of questions (tests/support/QuestionTable.h) read into their rows
// and parameters and answered by the press; the near misses refused with what was understood; the
// first line a plan puts above its row's answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/Catalogue.h"
#include "app/Eras.h"
#include "app/Holidays.h"
#include "app/Question.h"
#include "core/Clock.h"
#include "core/DateTime.h"
#include "tests/support/QuestionPhrasings.h"
#include "tests/support/QuestionTable.h"

namespace datecalc {
namespace {

using namespace testing_questions;

static_assert(std::size(kAsked) >= 150, "the table holds at least 150 questions");

std::int64_t DayOf(std::u16string_view yyyymmdd) {
    auto n = [&](std::size_t at, std::size_t count) {
        std::int32_t v = 0;
        for (std::size_t i = at; i < at + count; ++i) v = v * 10 + (yyyymmdd[i] - u'0');
        return v;
    };
    return DayNumberFromCivil(n(0, 4), n(4, 2), n(6, 2));
}

std::string U8(std::u16string_view s) { return Utf16ToUtf8(s); }

std::u16string_view FirstLine(std::u16string_view text) { return text.substr(0, text.find(u'\n')); }

class Questions : public ::testing::Test {
protected:
    void SetUp() override {
        ReplaceHolidays(std::make_shared<const THolidaySetup>(LoadHolidays({DATECALC_SHIPPED_HOLIDAYS, ""})));
    }
};

TEST_F(Questions, EachQuestionOfTheTableGoesToItsRowAndIsAnswered) {
    for (const TAsked& a : kAsked) {
        SCOPED_TRACE(U8(a.Question) + " @ " + U8(a.Today));
        const TQuestionReading reading = ReadQuestion(a.Question, DayOf(a.Today));
        ASSERT_TRUE(reading.Plan.has_value()) << U8(reading.Understood);
        const TQuestionPlan& plan = *reading.Plan;
        EXPECT_EQ(plan.Row, a.Row);
        EXPECT_EQ(U8(plan.Param1), U8(a.Param1));
        EXPECT_EQ(U8(plan.Param2), U8(a.Param2));
        TResultArea result;
        const TFixedClock clock(static_cast<TDateTime>(DayOf(a.Today)));
        const TPressOutcome outcome = PressQuestion(plan, result, clock);
        EXPECT_EQ(outcome.End, TPressEnd::Answered) << U8(outcome.Message);
        EXPECT_TRUE(FirstLine(result.Text()).starts_with(a.Answer))
            << "first line: " << U8(FirstLine(result.Text())) << "\nexpected: " << U8(a.Answer);
    }
}

TEST_F(Questions, EraQuestionsGoToTheEraRows) {
    ReplaceEras(std::make_shared<const TEraSetup>(LoadEras(DATECALC_SHIPPED_ERAS)));
    for (const TAskedByName& a : kAskedByName) {
        SCOPED_TRACE(U8(a.Question));
        const TQuestionReading reading = ReadQuestion(a.Question, DayOf(a.Today));
        ASSERT_TRUE(reading.Plan.has_value()) << U8(reading.Understood);
        EXPECT_EQ(reading.Plan->Row, FindCatalogueRow(a.ListText));
        EXPECT_EQ(U8(reading.Plan->Param1), U8(a.Param1));
        TResultArea result;
        const TFixedClock clock(static_cast<TDateTime>(DayOf(a.Today)));
        PressQuestion(*reading.Plan, result, clock);
        EXPECT_TRUE(FirstLine(result.Text()).starts_with(a.Answer)) << U8(result.Text());
    }
}

TEST_F(Questions, NearMissesAreRefusedWithWhatWasUnderstood) {
    for (const TRefused& r : kRefused) {
        SCOPED_TRACE(U8(r.Question));
        const TQuestionReading reading = ReadQuestion(r.Question, DayOf(r.Today));
        EXPECT_FALSE(reading.Plan.has_value()) << PlanSummary(*reading.Plan).size();
        EXPECT_EQ(U8(reading.Understood), U8(r.Understood));
    }
}

// Questions that name no day, a day out of range, or more than the reader holds.
TEST_F(Questions, OtherTextsAreRefusedWithoutAPlan) {
    const std::u16string_view texts[] = {
        u"？", u"是几号", u"距离还有几天", u"属什么", u"到有几个工作日", u"9999年12月31日后2天",
        u"100000000天后", u"99999999周后", u"农历十三月初一", u"农历正月三十一", u"下周八是几号",
        u"身份证12345", u"身份证000000000438658155出生日期", u"110101189912301234", u"110101991301123",
        u"2027年农历闰正月初一", u"二三天后", u"十十天后", u"一百百天后",
        u"1年12月31日到9999年1月1日相差几个月还有几天",
    };
    for (const std::u16string_view t : texts) {
        const TQuestionReading reading = ReadQuestion(t, DayOf(kWed));
        EXPECT_FALSE(reading.Plan.has_value()) << U8(t) << " -> " << (reading.Plan ? U8(PlanSummary(*reading.Plan)) : "");
        EXPECT_FALSE(reading.Understood.empty()) << U8(t);
    }
    EXPECT_EQ(U8(ReadQuestion(std::u16string(kQuestionMaxLength + 1, u'天'), DayOf(kWed)).Understood),
              "问题太长（最多200个字）");
}

// Weeks run Monday to Sunday before 1899-12-30 too (negative day numbers): 1800-01-01 was a
// Wednesday.
TEST_F(Questions, WeeksBeforeTheDayNumbersBeginAreMondayToSunday) {
    const TQuestionReading reading = ReadQuestion(u"下周一是几号", DayNumberFromCivil(1800, 1, 1));
    ASSERT_TRUE(reading.Plan.has_value());
    EXPECT_EQ(U8(reading.Plan->Param1), "18000101");
    EXPECT_EQ(U8(reading.Plan->Param2), "5");
}

// The first and last days of the range are days like any other.
TEST_F(Questions, TheEndsOfTheRangeAreReadAndNotPassed) {
    const TQuestionReading first = ReadQuestion(u"明天是几号", DayNumberFromCivil(9999, 12, 30));
    ASSERT_TRUE(first.Plan.has_value());
    EXPECT_EQ(U8(first.Plan->Param2), "1");
    EXPECT_FALSE(ReadQuestion(u"明天是几号", DayNumberFromCivil(9999, 12, 31)).Plan.has_value());
    EXPECT_FALSE(ReadQuestion(u"昨天是几号", DayNumberFromCivil(1, 1, 1)).Plan.has_value());
    EXPECT_FALSE(ReadQuestion(u"春节是哪天", DayNumberFromCivil(9999, 12, 31)).Plan.has_value());
    const TQuestionReading ten = ReadQuestion(u"1年1月1日是星期几", DayNumberFromCivil(2026, 12, 16));
    ASSERT_TRUE(ten.Plan.has_value());
    EXPECT_EQ(U8(ten.Plan->Param1), "00010101");
}

TEST(QuestionPlan, SummaryNamesTheRowAndItsParameters) {
    TQuestionPlan plan;
    plan.Row = 34;
    plan.Param1 = u"2027";
    EXPECT_EQ(U8(PlanSummary(plan)), "34 指定年份大年初一 2027");
    plan.Row = 1;
    plan.Param1 = u"20261216";
    plan.Param2 = u"20270206";
    EXPECT_EQ(U8(PlanSummary(plan)), "1 两个日期相差天数 20261216 20270206");
}

TEST(QuestionPlan, FirstLineIsTheLeadOrThePickedLineOrWhatStandsForIt) {
    const TPressOutcome kAnswered;
    TQuestionPlan plan;
    plan.Row = 47;
    EXPECT_EQ(U8(ComposeAnswer(plan, u"a\nb\n", kAnswered)), "a\nb\n") << "nothing to put first";
    plan.Lead = u"相差2个月";
    EXPECT_EQ(U8(ComposeAnswer(plan, u"59\n", kAnswered)), "相差2个月\n59\n");
    plan.Lead.clear();
    plan.Pick = u"闰";
    plan.PickMissing = u"农历2026年没有闰月";
    EXPECT_EQ(U8(ComposeAnswer(plan, u"正月\n闰六月\t2025\n七月\n", kAnswered)), "闰六月\t2025\n正月\n闰六月\t2025\n七月\n");
    EXPECT_EQ(U8(ComposeAnswer(plan, u"正月\n七月\n", kAnswered)), "农历2026年没有闰月\n正月\n七月\n");
    plan.Row = 45;
    plan.Pick = u"国庆节";
    EXPECT_EQ(U8(ComposeAnswer(plan, u"国庆节调休上班\t2026-09-20\n国庆节\t2026-10-01\t放假7天\n", kAnswered)),
              "国庆节\t2026-10-01\t放假7天\n国庆节调休上班\t2026-09-20\n国庆节\t2026-10-01\t放假7天\n")
        << "a holiday plan's line is the one with its days off";
    plan.Row = 53;
    plan.Pick = u"初伏";
    EXPECT_EQ(U8(ComposeAnswer(plan, u"初伏\t2027-07-20\n中伏\t2027-07-30\n", kAnswered)), "初伏\t2027-07-20\n中伏\t2027-07-30\n")
        << "a picked line the answer begins with is said once";
    TPressOutcome refused;
    refused.RefusedInput = true;
    EXPECT_EQ(U8(ComposeAnswer(plan, u"1990\t没有1990年的法定节假日数据\n", refused)), "1990\t没有1990年的法定节假日数据\n")
        << "a refused press shows its own answer only";
    TPressOutcome failed;
    failed.End = TPressEnd::Failed;
    EXPECT_EQ(U8(ComposeAnswer(plan, u"", failed)), "");
}

// Every festival and term name is read with a year, and the year's day is a day of that year
// (腊八 and 小年 may fall in the December before: they are the ones before the year's 春节).
TEST_F(Questions, EveryFestivalAndTermNameIsRead) {
    const std::u16string_view names[] = {
        u"春节", u"大年初一", u"过年", u"除夕", u"大年三十", u"元宵", u"元宵节", u"龙抬头", u"清明", u"端午",
        u"七夕", u"中元", u"中秋", u"重阳", u"腊八", u"小年", u"冬至", u"元旦", u"劳动节", u"国庆节", u"国庆",
        u"母亲节", u"父亲节", u"小寒", u"大寒", u"立春", u"雨水", u"惊蛰", u"春分", u"谷雨", u"立夏", u"小满",
        u"芒种", u"夏至", u"小暑", u"大暑", u"立秋", u"处暑", u"白露", u"秋分", u"寒露", u"霜降", u"立冬",
        u"小雪", u"大雪"};
    for (const std::u16string_view name : names) {
        const TQuestionReading reading = ReadQuestion(u"2030年" + std::u16string(name) + u"是星期几", DayOf(kWed));
        ASSERT_TRUE(reading.Plan.has_value()) << U8(name) << ": " << U8(reading.Understood);
        EXPECT_EQ(reading.Plan->Row, 9);
        const std::u16string year = reading.Plan->Param1.substr(0, 4);
        EXPECT_TRUE(year == u"2030" || ((name == u"腊八" || name == u"小年") && year == u"2029")) << U8(name);
    }
}

// Everyday phrasings (tests/support/QuestionPhrasings.h): none answered wrongly; the shares
// answered right, on the lines the reader was built on, on the held-out fifth and on the lines
// written afterwards, are reported.
TEST_F(Questions, EverydayPhrasingsAreAnsweredRightOrRefusedNeverWrong) {
    struct TTally {
        int Right = 0, Refused = 0, Wrong = 0;
    } built, held, fresh, everydayBuilt, everydayHeld, everydayLater, everydayThird, everydayFourth, everydayFifth;
    const std::int64_t today = DayOf(kPhrasingToday);
    const TFixedClock clock(static_cast<TDateTime>(today));
    auto ask = [&](const TPhrasing& p, TTally& tally, const char* part) {
        const TQuestionReading reading = ReadQuestion(p.Question, today);
        if (!reading.Plan) {
            ++(p.Holds == u"!" ? tally.Right : tally.Refused);
            return;
        }
        TResultArea result;
        const TPressOutcome outcome = PressQuestion(*reading.Plan, result, clock);
        if (outcome.End != TPressEnd::Answered || outcome.RefusedInput) {  // refused by the row, with its reason
            ++(p.Holds == u"!" ? tally.Right : tally.Refused);
            return;
        }
        bool holds = p.Holds != u"!";
        for (std::u16string_view rest = p.Holds; holds && !rest.empty();) {
            const std::size_t bar = rest.find(u'|');
            holds = result.Text().find(rest.substr(0, bar)) != std::u16string::npos;
            rest = bar == std::u16string_view::npos ? std::u16string_view() : rest.substr(bar + 1);
        }
        ++(holds ? tally.Right : tally.Wrong);
        EXPECT_TRUE(holds) << part << U8(p.Question) << " -> " << U8(result.Text()) << " (expected " << U8(p.Holds) << ")";
    };
    for (std::size_t i = 0; i < std::size(kPhrasings); ++i) {
        ask(kPhrasings[i], i % 5 == 4 ? held : built, i % 5 == 4 ? "[held out] " : "");
    }
    for (const TPhrasing& p : kFreshPhrasings) ask(p, fresh, "[written afterwards] ");
    for (std::size_t i = 0; i < std::size(kEverydayPhrasings); ++i) {
        const TEverydayPhrasing& p = kEverydayPhrasings[i];
        TTally& tally = i >= kEverydayFifthBatch    ? everydayFifth
                        : i >= kEverydayFourthBatch ? everydayFourth
                        : i >= kEverydayThirdBatch  ? everydayThird
                        : i >= kEverydaySecondBatch ? everydayLater
                        : p.HeldOut                 ? everydayHeld
                                                    : everydayBuilt;
        ask({p.Question, p.Holds}, tally, p.HeldOut ? "[everyday, held out] " : "[everyday] ");
    }
    const auto share = [](const TTally& t) {
        const int all = t.Right + t.Refused + t.Wrong;
        return std::to_string(t.Right) + "/" + std::to_string(all) + " right, " + std::to_string(t.Refused) +
               " refused, " + std::to_string(t.Wrong) + " wrong";
    };
    std::printf("built on: %s\nheld out: %s\nwritten afterwards: %s\neveryday built on: %s\neveryday held out: %s\n"
                "everyday second batch, held out: %s\neveryday third batch (after a blind test), built on: %s\n"
                "everyday fourth batch (after a third blind test), built on: %s\n"
                "everyday fifth batch (after a fourth blind test), built on: %s\n",
                share(built).c_str(), share(held).c_str(), share(fresh).c_str(), share(everydayBuilt).c_str(),
                share(everydayHeld).c_str(), share(everydayLater).c_str(), share(everydayThird).c_str(),
                share(everydayFourth).c_str(), share(everydayFifth).c_str());
    RecordProperty("built_on", share(built));
    RecordProperty("held_out", share(held));
    RecordProperty("written_afterwards", share(fresh));
    RecordProperty("everyday_built_on", share(everydayBuilt));
    RecordProperty("everyday_held_out", share(everydayHeld));
    RecordProperty("everyday_second_batch", share(everydayLater));
    RecordProperty("everyday_third_batch", share(everydayThird));
    RecordProperty("everyday_fourth_batch", share(everydayFourth));
    RecordProperty("everyday_fifth_batch", share(everydayFifth));
}

// Answers that say only what was asked, asked on 2026-12-16: a countdown without the years column of
// an anniversary, a 周岁 or 虚岁 without the age by the years alone that disagrees with it (kept where
// it agrees), the next term or one festival's holiday without the year's table, a year's 干支 without
// the month and day pillars of a day not asked. Values: the 2026 holiday notice, 冬至 2026-12-22
// 04:50 Beijing time, 丙午 for 2026, ages worked by hand.
TEST_F(Questions, AnswersSayOnlyWhatWasAsked) {
    struct TCase {
        std::u16string_view Question;
        std::u16string_view Answer;  // the whole answer, or its start when Whole is false; empty: refused
        bool Whole;
    };
    static constexpr TCase kCases[] = {
        {u"距离春节还有几天", u"春节\t2027-02-06\t星期六\t还有52天\n", true},
        {u"距离2027年6月1日还有几天", u"6月1日\t2027-06-01\t星期二\t还有167天\n", true},
        {u"2000年12月25日出生的现在几周岁", u"周岁25岁（今年12月25日满26周岁）\n", true},
        {u"1990年12月25日出生虚岁多大", u"虚岁37岁（出生即一岁，每过一个春节加一岁）\n", true},
        {u"1990年1月5日出生多大", u"1990-01-05\t36岁\n", true},
        {u"下一个节气是什么", u"冬至\t2026-12-22 04:50", false},
        {u"2026年国庆放几天假", u"国庆节\t2026-10-01至2026-10-07\t放假7天\n", true},
        {u"今年是什么年干支", u"按农历2026年（2026-02-17至2027-02-05）回答\n2026年是丙午年\n", true},
        // A year's animal without the row's stand-in day (丁未 2027, 春节 2027-02-06 and 2028-01-26).
        {u"2027年属什么", u"按农历2027年（2027-02-06至2028-01-25）回答\n2027年（农历丁未年）属羊\n", true},
        // A lunar date said in words, not echoed in digits (丙午年腊月 begins 2027-01-08).
        {u"我农历生日是腊月十八，下次生日是哪天", u"农历丙午年腊月十八是2027-01-25\n", true},
        {u"今天是今年的第几天", u"2026-12-16是2026年的第350天\n", true},
        // A birth by year and month: certain outside the month of today, refused in it (below).
        {u"我儿子2019年8月出生 现在几周岁", u"周岁7岁\n", true},
        {u"2019年12月出生的现在几周岁", u"", false},
        {u"2020年1月出生几周岁", u"周岁6岁\n", true},
    };
    const std::int64_t today = DayOf(u"20261216");
    const TFixedClock clock(static_cast<TDateTime>(today));
    for (const TCase& c : kCases) {
        const TQuestionReading reading = ReadQuestion(c.Question, today);
        if (c.Answer.empty()) {  // refused
            EXPECT_FALSE(reading.Plan.has_value()) << U8(c.Question);
            continue;
        }
        ASSERT_TRUE(reading.Plan.has_value()) << U8(c.Question) << ": " << U8(reading.Understood);
        TResultArea result;
        PressQuestion(*reading.Plan, result, clock);
        const std::u16string text(result.Text());
        if (c.Whole) {
            EXPECT_EQ(U8(text), U8(c.Answer)) << U8(c.Question);
        } else {
            EXPECT_TRUE(text.starts_with(c.Answer)) << U8(c.Question) << " -> " << U8(text);
            EXPECT_EQ(text.find(u'\n'), text.size() - 1) << U8(c.Question) << ": one line";
        }
    }
}

// Chat sentences, asked on 2026-12-16: a claim checked (2027-02-14 a Sunday, 春节 2027-02-06, worked
// from 2027-01-01 a Friday), a story before a count (days by Python's datetime), a verb said another way,
// a pronoun after the birth (2020-01-01 is before 春节 2020-01-25: 己亥, 猪), a year's 干支 and animal
// together, an age by the year alone (2026 − 1990), 每月 as this month (2026-12-07 a Monday).
TEST_F(Questions, ChatSentencesAreAnsweredWithWhatTheyAsk) {
    struct TCase {
        std::u16string_view Question;
        std::u16string_view Answer;
    };
    static constexpr TCase kCases[] = {
        {u"我朋友说2027年情人节是周日，对吗", u"对，是星期日\n2027-02-14 星期日\n"},
        {u"2027年情人节是星期六吧", u"不对，不是星期六\n2027-02-14 星期日\n"},
        {u"听说明年春节是2月7号，是吗", u"不对，不是2月7号\n2027年的大年初一为：2027-02-06\n"},
        {u"圣诞节是12月25日对吗", u"对，是12月25日\n2026-12-25\t丙午年冬月十七\n"},
        {u"我和女朋友2024年5月20日在一起的，到今天过去了多少天", u"相差940天\n940"},
        {u"我2020年9月1日入职，到现在多久了", u"相差2297天\n2297"},
        {u"2026年1月1日到2026年6月1日一共差几天", u"相差151天\n151"},
        {u"农历八月十五对应公历哪天", u"农历丁未年八月十五是2027-09-15\n"},
        {u"农历2027年正月十五对应的公历是几号", u"农历丁未年正月十五是2027-02-20\n"},
        {u"我生日是3月5号，还有几天过生日", u"3月5日\t2027-03-05\t星期五\t还有79天\n"},
        {u"我女儿2019年6月1日出生，她现在几周岁了", u"2019-06-01\t7岁\n"},
        {u"我儿子2020年1月1日出生，他属什么", u"2020-01-01\t猪\n"},
        {u"2027年是什么年 属啥的", u"按农历2027年（2027-02-06至2028-01-25）回答\n2027年（农历丁未年）属羊\n"},
        {u"90年出生今年多大", u"按1990年理解\n今年36岁（按年份相减；周岁：今年生日过后满36周岁，生日前35周岁）\n"},
        {u"1990年出生虚岁多大", u"虚岁37岁（按1990年春节后出生算；生于1990年春节前则虚岁38岁）\n"},
        {u"1990年5月出生虚岁多大", u"虚岁37岁（出生即一岁，每过一个春节加一岁）\n"},
        {u"每月第一个星期一是几号", u"按本月回答\n2026-12-07"},
        {u"下周其一是几号", u"按“下周”理解\n2026-12-21"},
        {u"感恩节是几号", u"2027年感恩节是2027-11-25\n"},
        // A person who said or asked it, a kept day other than a birthday, an event before the first day,
        // today before 离, a baby's months (2026-03-01 + 9 months = 12-01, then 15 days).
        {u"我妈说今年冬至是12月22日，对吗", u"对，是12月22日\n2026-12-22\t"},
        {u"老婆问我明年中秋节是几号", u"2027年的中秋节为：2027-09-15"},
        {u"我和老婆结婚纪念日是5月20日，还有几天", u"5月20日\t2027-05-20\t星期四\t还有155天\n"},
        {u"我们结婚是2018年10月1日，到今天多少天了", u"相差2998天\n2998"},
        {u"今天离春节还差几天", u"春节\t2027-02-06\t星期六\t还有52天\n"},
        {u"宝宝2026年3月1日出生，现在几个月了", u"相差9个月15天\n"},
        // Greetings and fillers around the question; 是不是 before a claim.
        {u"你好，请问一下明天几号来着", u"2026-12-17"},
        {u"今天是不是周五", u"不对，不是星期五\n2026-12-16 星期三\n"},
        // The day of a birth asked as any day (中秋 1990 fell on 1990-10-03; 2000-01-01 was a Saturday).
        {u"我是农历1990年8月15日出生的，阳历是哪天", u"农历庚午年八月十五是1990-10-03\n"},
        {u"我2000年1月1日出生的，是星期几", u"2000-01-01 星期六\n"},
        {u"我老公1988年10月3日的生日，今年多大", u"1988-10-03\t38岁\n"},
        // A year's animal checked (春节 2026-02-17, 2027-02-06, 2028-01-26, 2029-02-13; 丙午 马, 戊申 猴).
        {u"2026年是马年吗", u"按农历2026年（2026-02-17至2027-02-05）回答\n对，2026年（农历丙午年）属马\n"},
        {u"2028年是不是龙年", u"按农历2028年（2028-01-26至2029-02-12）回答\n不对，2028年（农历戊申年）属猴\n"},
        {u"2028年是润年吗", u"按“闰年”理解\n2028年是闰年，全年366天\n"},
        // A day checked for a festival (冬至 2026-12-22, 除夕 2027-02-05, as published).
        {u"12月21日是冬至吗", u"不对，2026-12-21不是冬至\n2026-12-21\t"},
        {u"下周二是不是冬至", u"对，2026-12-22是冬至\n2026-12-22\t"},
        {u"2027年2月5日是除夕吗", u"对，2027-02-05是除夕\n2027-02-05\t"},
    };
    const std::int64_t today = DayOf(u"20261216");
    const TFixedClock clock(static_cast<TDateTime>(today));
    for (const TCase& c : kCases) {
        const TQuestionReading reading = ReadQuestion(c.Question, today);
        ASSERT_TRUE(reading.Plan.has_value()) << U8(c.Question) << ": " << U8(reading.Understood);
        TResultArea result;
        PressQuestion(*reading.Plan, result, clock);
        EXPECT_TRUE(std::u16string(result.Text()).starts_with(c.Answer)) << U8(c.Question) << " -> " << U8(result.Text());
    }
}

// Asked on 2026-03-01, a birth in August of 2019 has its birthday still to come: 2026 − 2019 − 1.
TEST_F(Questions, AnAgeByYearAndMonthSaysTheBirthdayToCome) {
    const std::int64_t today = DayOf(u"20260301");
    const TFixedClock clock(static_cast<TDateTime>(today));
    const TQuestionReading reading = ReadQuestion(u"我儿子2019年8月出生，现在几周岁", today);
    ASSERT_TRUE(reading.Plan.has_value()) << U8(reading.Understood);
    TResultArea result;
    PressQuestion(*reading.Plan, result, clock);
    EXPECT_EQ(U8(result.Text()), U8(u"周岁6岁（今年8月生日过后满7周岁）\n"));
    EXPECT_FALSE(ReadQuestion(u"2019年3月出生现在几周岁", today).Plan.has_value());  // this month: the day decides
}

// The almanac questions, asked on 2026-12-16: the day or month they name goes to the almanac rows, and
// the answer keeps what was asked of the row's own answer (the row pressed alone): a yes or no above
// its 宜 and 忌 lines, the whole block, one line, or a month's Saturdays and Sundays.
TEST_F(Questions, AlmanacQuestionsKeepWhatWasAskedOfTheRowsAnswer) {
    enum class TKeep { Verdict, Block, Line, Weekend };
    struct TCase {
        std::u16string_view Question;
        std::u16string_view ListText;
        std::u16string_view Param1;
        std::u16string_view Param2;
        TKeep Keep;
        std::u16string_view Asked;  // Verdict: the book's activity; Line: the line's name
    };
    static constexpr TCase kCases[] = {
        {u"明天宜嫁娶吗", u"公历转老黄历", u"20261217", u"", TKeep::Verdict, u"嫁娶"},
        {u"2026年12月19日适合结婚吗", u"公历转老黄历", u"20261219", u"", TKeep::Verdict, u"嫁娶"},
        {u"今天宜搬家吗", u"公历转老黄历", u"20261216", u"", TKeep::Verdict, u"移徙"},
        {u"下周一宜动土吗", u"公历转老黄历", u"20261221", u"", TKeep::Verdict, u"修造动土"},
        {u"今天宜什么", u"公历转老黄历", u"20261216", u"", TKeep::Block, u""},
        {u"明天忌什么", u"公历转老黄历", u"20261217", u"", TKeep::Block, u""},
        {u"元旦的老黄历", u"公历转老黄历", u"20270101", u"", TKeep::Block, u""},
        {u"今天冲什么", u"公历转老黄历", u"20261216", u"", TKeep::Line, u"冲煞\t"},
        {u"春节冲哪个生肖", u"公历转老黄历", u"20270206", u"", TKeep::Line, u"冲煞\t"},
        {u"今天是黄道吉日吗", u"公历转老黄历", u"20261216", u"", TKeep::Line, u"值神\t"},
        {u"下个月哪天宜搬家", u"指定月份择日", u"202701", u"移徙", TKeep::Block, u""},
        {u"2027年5月宜结婚的周末", u"指定月份择日", u"202705", u"嫁娶", TKeep::Weekend, u""},
        {u"2027年3月哪个周末适合开市", u"指定月份择日", u"202703", u"开市", TKeep::Weekend, u""},
        {u"12月宜出行的日子", u"指定月份择日", u"202612", u"出行", TKeep::Block, u""},
    };
    const std::int64_t today = DayOf(u"20261216");
    const TFixedClock clock(static_cast<TDateTime>(today));
    const auto lines = [](std::u16string_view text) {
        std::vector<std::u16string> out;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find(u'\n', at);
            out.emplace_back(text.substr(at, end - at));
            at = end == std::u16string_view::npos ? text.size() : end + 1;
        }
        return out;
    };
    for (const TCase& c : kCases) {
        SCOPED_TRACE(U8(c.Question));
        const TQuestionReading reading = ReadQuestion(c.Question, today);
        ASSERT_TRUE(reading.Plan.has_value()) << U8(reading.Understood);
        const TQuestionPlan& plan = *reading.Plan;
        EXPECT_EQ(U8(CatalogueRow(plan.Row).ListText), U8(c.ListText));
        EXPECT_EQ(U8(plan.Param1), U8(c.Param1));
        EXPECT_EQ(U8(plan.Param2), U8(c.Param2));
        TQuestionPlan alone;
        alone.Row = plan.Row;
        alone.Param1 = plan.Param1;
        alone.Param2 = plan.Param2;
        TResultArea rowResult, result;
        ASSERT_EQ(PressQuestion(alone, rowResult, clock).End, TPressEnd::Answered);
        ASSERT_EQ(PressQuestion(plan, result, clock).End, TPressEnd::Answered);
        const std::vector<std::u16string> row = lines(rowResult.Text());
        const std::vector<std::u16string> answer = lines(result.Text());
        std::vector<std::u16string> shown(answer.begin() + (plan.Note.empty() ? 0 : 1), answer.end());
        switch (c.Keep) {
        case TKeep::Verdict: {
            std::u16string favoured, forbidden;
            for (const std::u16string& l : row) {
                if (l.starts_with(u"宜\t")) favoured = u" " + l.substr(2) + u" ";
                if (l.starts_with(u"忌\t")) forbidden = u" " + l.substr(2) + u" ";
            }
            const std::u16string word = u" " + std::u16string(c.Asked) + u" ";
            std::u16string day(c.Param1.substr(0, 4));
            day += u"-";
            day += c.Param1.substr(4, 2);
            day += u"-";
            day += c.Param1.substr(6, 2);
            const std::u16string verdict = favoured.find(word) != std::u16string::npos    ? day + u"宜" + std::u16string(c.Asked)
                                           : forbidden.find(word) != std::u16string::npos ? day + u"不宜" + std::u16string(c.Asked) + u"（忌）"
                                                                                          : day + u"的宜忌未列入" + std::u16string(c.Asked);
            ASSERT_EQ(shown.size(), 3u);
            EXPECT_EQ(U8(shown[0]), U8(verdict));
            EXPECT_EQ(U8(u"宜\t" + favoured.substr(1, favoured.size() - 2)), U8(shown[1]));
            EXPECT_EQ(U8(u"忌\t" + forbidden.substr(1, forbidden.size() - 2)), U8(shown[2]));
            break;
        }
        case TKeep::Block:
            EXPECT_EQ(shown, row);
            break;
        case TKeep::Line: {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_TRUE(shown[0].starts_with(c.Asked)) << U8(shown[0]);
            EXPECT_NE(std::find(row.begin(), row.end(), shown[0]), row.end());
            break;
        }
        case TKeep::Weekend: {
            std::vector<std::u16string> weekend;
            for (const std::u16string& l : row) {
                if (l.find(u"\t星期六\t") != std::u16string::npos || l.find(u"\t星期日\t") != std::u16string::npos) {
                    weekend.push_back(l);
                }
            }
            if (weekend.empty()) weekend.push_back(std::u16string(c.Param1) + u"\t没有宜" + std::u16string(c.Param2) + u"的周末");
            EXPECT_EQ(shown, weekend);
            EXPECT_LT(weekend.size(), row.size());
            break;
        }
        }
    }
}

}  // namespace
}  // namespace datecalc
