// Reading a question (app/Question.h): the time from the typed text to the row and its parameters,
// over questions of every form, with the calendar years they touch already computed (as after the
// first question of a session).
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "app/Question.h"
#include "core/DateTime.h"

namespace {

using namespace datecalc;

constexpr std::u16string_view kQuestions[] = {
    u"下周三是几号", u"2027年除夕", u"距离春节还有几天", u"国庆节放几天", u"农历八月十五是哪天",
    u"12月25日是星期几", u"一百天后是哪天", u"3个月后是哪天", u"今天农历是多少",
    u"2026年1月1日到2026年12月31日有多少天", u"今天到春节有几个工作日", u"十个工作日后是哪天",
    u"1990年5月1日出生今年多大", u"1990年属什么", u"属龙的年份", u"2025年闰几月", u"冬至是几点",
    u"身份证110101199003071234出生日期", u"今年还剩多少天", u"二〇二七年一月一日是星期几",
    u"2026年1月31日到2026年3月1日相差几个月", u"春节前三天", u"下个月底是哪天", u"春节前三天后五天",
    u"2027年13月1日", u"闰四月初一是哪天", u"下一个闰月", u"27年春节是哪天", u"明天上班吗", u"这个月有几个工作日",
    u"我女儿2019年3月5日出生，今年几岁", u"春节是星其几", u"明天是几浩", u"下週三幾號", u"半个月后是几号",
    u"春节加100天是几号", u"2024年3月1日到5月1日相差多少天", u"崇祯九十年是公元哪年", u"今天什么节气",
    u"1990年5月1日出生虚岁多大", u"1985年12月20日出生今年几周岁", u"5月1日是什么星座", u"下州五是几号", u"明添是几号",
    u"2028年2月有几天", u"12月有几个工作日", u"2026年10月1日是今年第几天", u"今天是今年的第几周", u"2026年有几周",
    u"1644年是什么年号", u"康熙第六十一年是公元哪年", u"公元前100年是什么年号", u"农历313是几号", u"九零年属什么",
    u"我是1993年6月出生的属什么", u"明天星期", u"离双十一还有几天", u"端午节2028年是哪天", u"2028端午是几号",
    u"我生日是3月21号，明年是星期几", u"我农历生日是腊月十八，下次生日是阳历几号", u"明年除夕是腊月二十九还是三十",
    u"距离高考还有几天", u"我朋友说2027年情人节是周日，对吗", u"我和女朋友2024年5月20日在一起的，到今天过去了多少天",
    u"农历八月十五对应公历哪天", u"我生日是3月5号，还有几天过生日", u"我女儿2019年6月1日出生，她现在几周岁了",
    u"2027年是什么年 属啥的", u"90年出生今年多大", u"每月第一个星期一是几号", u"下周其一是几号",
    u"宝宝2026年3月1日出生，现在几个月了", u"你好，请问一下明天几号来着", u"公元前221年是什么朝代",
    u"距里春节还有几天", u"属马的本命年是哪年", u"甲子年是哪年", u"属狗的今年多大", u"2026年2月28号周六要上班吗",
    u"我妈农历六月初六的生日 明年阳历几号", u"元旦那天老黄历宜忌", u"2026年10月份上几天班", u"2026年国庆节放假安排",
    u"2027年2月5号出生的孩子属什么",
};

void BM_ReadQuestion(benchmark::State& state) {
    const std::int64_t today = DayNumberFromCivil(2026, 12, 16);
    for (const std::u16string_view q : kQuestions) ReadQuestion(q, today);  // the years they touch
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadQuestion(kQuestions[i], today));
        i = i + 1 == std::size(kQuestions) ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadQuestion)->Unit(benchmark::kMicrosecond);

// The longest search: the next 闰四月 is 32 years after 2026.
void BM_ReadQuestionNextLeapMonth(benchmark::State& state) {
    const std::int64_t today = DayNumberFromCivil(2026, 12, 16);
    ReadQuestion(u"闰四月初一是哪天", today);
    for (auto _ : state) benchmark::DoNotOptimize(ReadQuestion(u"闰四月初一是哪天", today));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadQuestionNextLeapMonth)->Unit(benchmark::kMicrosecond);

// A question refused as typed and read again with its slips mended: 100 of them, refused again.
void BM_ReadQuestionSlipsMended(benchmark::State& state) {
    const std::int64_t today = DayNumberFromCivil(2026, 12, 16);
    std::u16string question;
    while (question.size() < kQuestionMaxLength) question += u"明添";
    for (auto _ : state) benchmark::DoNotOptimize(ReadQuestion(question, today));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadQuestionSlipsMended)->Unit(benchmark::kMicrosecond);

// The animal of a birth between 立春 and 春节 far in the future: the year's solar terms computed.
void BM_ReadQuestionAnimalBySpringBegins(benchmark::State& state) {
    const std::int64_t today = DayNumberFromCivil(9999, 12, 16);
    for (auto _ : state) benchmark::DoNotOptimize(ReadQuestion(u"9999年2月5日出生属什么", today));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadQuestionAnimalBySpringBegins)->Unit(benchmark::kMicrosecond);

// 虚岁 far in the future: the 春节 of a year of the computed calendar.
void BM_ReadQuestionNominalAge(benchmark::State& state) {
    const std::int64_t today = DayNumberFromCivil(9999, 12, 16);
    for (auto _ : state) benchmark::DoNotOptimize(ReadQuestion(u"1000年3月1日出生虚岁多大", today));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadQuestionNominalAge)->Unit(benchmark::kMicrosecond);

// The longest question read to its end: a day, then 198 characters compared with every question
// that may follow a day (the slips) before it is refused.
void BM_ReadQuestionLongestRefused(benchmark::State& state) {
    const std::int64_t today = DayNumberFromCivil(2026, 12, 16);
    std::u16string question = u"明天";
    while (question.size() < kQuestionMaxLength) question += u"是几浩";
    question.resize(kQuestionMaxLength);
    for (auto _ : state) benchmark::DoNotOptimize(ReadQuestion(question, today));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadQuestionLongestRefused)->Unit(benchmark::kMicrosecond);

}  // namespace
