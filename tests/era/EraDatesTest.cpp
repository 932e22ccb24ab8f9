// Era dates both ways against published conversions, and round trips over every month of the data.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "calendar/era/EraDates.h"
#include "core/DateTime.h"
#include "tests/era/ShippedEras.h"

namespace datecalc {
namespace {

// Every answer as "date<TAB>ruler", dates written as the rows write them (a至b for a span).
std::vector<TText> Answers(std::u16string_view text, TEraLookup expected = TEraLookup::Found) {
    std::vector<TEraAnswer> out;
    EXPECT_EQ(LookUpEraDate(ShippedEras(), text, out), expected) << Utf16ToUtf8(text);
    std::vector<TText> lines;
    for (const TEraAnswer& a : out) {
        TText s = WesternDateText(a.First);
        if (a.Last != a.First) {
            s.append(u"至");
            AppendWesternDate(s, a.Last);
        }
        s += u"\t";
        AppendEraRuler(s, ShippedEras(), a.Era);
        lines.push_back(s);
    }
    return lines;
}

std::vector<TText> EraDatesOf(std::int64_t day) {
    std::array<TEraHit, 32> hits{};
    const std::size_t n = ShippedEras().DatesOfDay(day, hits);
    std::vector<TText> texts;
    for (std::size_t i = 0; i < n && i < hits.size(); ++i) texts.push_back(EraDateText(ShippedEras(), hits[i]));
    return texts;
}

using Lines = std::vector<TText>;

TEST(EraToWestern, PublishedConversions) {
    struct Case { std::u16string_view Text; Lines Expected; };
    const Case cases[] = {
        // 崇祯三年四月初三 = 1630-05-14 (the 徐霞客 diaries' dates as the conversion tables give them)
        {u"崇祯三年四月初三", {u"1630-05-14\t明思宗"}},
        {u"崇禎三年四月初三", {u"1630-05-14\t明思宗"}},  // traditional spelling
        {u"明崇祯3年4月3日", {u"1630-05-14\t明思宗"}},
        // 万历十年正月初一 = 24 January 1582, Julian
        {u"万历十年正月初一", {u"1582-01-24（儒略历）\t明神宗"}},
        // 景初元年四月初一 = 13 April 237, Julian (the 景初 reform made 三月 of 蜀 and 吴 into 四月)
        {u"魏景初元年四月初一", {u"0237-04-13（儒略历）\t曹魏明帝"}},
        {u"蜀建兴十五年三月初一", {u"0237-04-13（儒略历）\t蜀汉后主"}},
        {u"吴嘉禾六年三月初一", {u"0237-04-13（儒略历）\t孙吴大帝"}},
        // 玄武门之变: 武德九年六月庚申 (初四) = 2 July 626
        {u"武德九年六月庚申", {u"0626-07-02（儒略历）\t唐高祖"}},
        {u"唐武德九年六月初四", {u"0626-07-02（儒略历）\t唐高祖"}},
        // 安史之乱 began 天宝十四载十一月初九 = 16 December 755
        {u"天宝十四载十一月初九", {u"0755-12-16（儒略历）\t唐玄宗"}},
        {u"天寶十四載冬月初九", {u"0755-12-16（儒略历）\t唐玄宗"}},
        // 康熙元年正月初一 = 1662-02-18 as issued; 康熙十二年十月 began 1673-11-09 as issued
        {u"康熙元年正月初一", {u"1662-02-18\t清圣祖"}},
        {u"康熙十二年十月", {u"1673-11-09至1673-12-07\t清圣祖"}},
        // issued leap months the computed calendar places elsewhere (闰五月 1645, 七月 1805)
        {u"顺治二年闰六月初一", {u"1645-07-23\t清世祖"}},
        {u"嘉庆十年闰六月初一", {u"1805-07-26\t清仁宗"}},
        // 民国N年 = 1911 + N with Gregorian months and days; after 民国三十八年 a reckoning, no regime
        {u"民国三十八年十月一日", {u"1949-10-01\t中华民国"}},
        {u"民国元年", {u"1912-01-01至1912-12-31\t中华民国"}},
        {u"中華民國38年2月", {u"1949-02-01至1949-02-28\t中华民国"}},
        {u"民国三十九年", {u"1950-01-01至1950-12-31\t"}},
        {u"民国一百一十五年十二月十七日", {u"2026-12-17\t"}},
        // years written with the emperor, as the era dates of those years are written
                // (the first days of the data's months)
        {u"秦始皇帝二十七年十月初一", {u"公元前221-11-18（儒略历）\t秦始皇帝"}},
        {u"汉武帝后元元年", {u"公元前88-01-26（儒略历）至公元前87-02-13（儒略历）\t西汉武帝"}},
        // 景帝 died in 正月 of his 后元三年; the rest of the month was counted on in 武帝's reign
        {u"汉景帝后元三年正月",
         {u"公元前141-02-12（儒略历）至公元前141-03-08（儒略历）\t西汉景帝",
          u"公元前141-03-09（儒略历）至公元前141-03-12（儒略历）\t西汉景帝、武帝"}},
        // 崇祯十七年 was counted on in the south after 思宗's death until 弘光元年 (1645)
        {u"崇祯十七年五月", {u"1644-06-05至1644-07-03\t南明福王"}},
        {u"崇祯十七年三月", {u"1644-04-07至1644-04-25\t明思宗", u"1644-04-26至1644-05-05\t南明福王"}},
        // 靖康 ran until 建炎 began (五月初一, 1127-06-12); 至顺 until 元统 (至顺四年十月)
        {u"靖康二年四月初一", {u"1127-05-13（儒略历）\t北宋钦宗"}},
        {u"至顺四年正月初一", {u"1333-01-17（儒略历）\t元顺帝"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Answers(c.Text), c.Expected) << Utf16ToUtf8(c.Text);
}

// A day of an era's first or last month outside the era: the era and its first or last day.
TEST(EraToWestern, DaysBeforeAnEraBeganOrAfterItEnded) {
    // 洪武 was proclaimed on 正月初四 (1368-01-23); 建隆 on 初五 after the mutiny at 陈桥 (初四)
    EXPECT_EQ(Answers(u"洪武元年正月初一", TEraLookup::BeforeEra), Lines{u"1368-01-23（儒略历）\t明太祖"});
    EXPECT_EQ(Answers(u"宋建隆元年正月初四", TEraLookup::BeforeEra), Lines{u"0960-02-04（儒略历）\t北宋太祖"});
    EXPECT_EQ(Answers(u"宋建隆元年正月初五"), Lines{u"0960-02-04（儒略历）\t北宋太祖"});
    EXPECT_EQ(Answers(u"后周显德七年正月初四"), Lines{u"0960-02-03（儒略历）\t后周恭帝"});
    // 明's 崇祯 ended with 思宗's death on 三月十九 (1644-04-25); 南明 counted it on
    EXPECT_EQ(Answers(u"明崇祯十七年三月二十", TEraLookup::AfterEra), Lines{u"1644-04-25\t明思宗"});
    EXPECT_EQ(Answers(u"南明崇祯十七年三月二十"), Lines{u"1644-04-26\t南明福王"});
}

// Month beginnings the annals name by their day (干支), where the data once went against them: the
// day the stem-branch names is the month's first (or the day the annals give).
TEST(EraToWestern, MonthsBeginOnTheDaysTheAnnalsName) {
    struct Case { std::u16string_view ByName, ByNumber; };
    const Case cases[] = {
        {u"嘉靖二年五月庚午", u"嘉靖二年五月初一"},    // 《明史·世宗纪》
        {u"嘉靖二年十一月丁卯", u"嘉靖二年十一月初一"},
        {u"嘉靖三年正月丙寅", u"嘉靖三年正月初一"},    // 三年春正月丙寅朔
        {u"武德四年九月乙卯", u"武德四年九月初一"},    // 《资治通鉴》
        {u"后汉天福十二年六月甲寅", u"后汉天福十二年六月初一"},  // 六月甲寅朔
        {u"景泰八年正月壬午", u"景泰八年正月十七"},    // 夺门, 正月十七
    };
    for (const Case& c : cases) EXPECT_EQ(Answers(c.ByName), Answers(c.ByNumber)) << Utf16ToUtf8(c.ByName);
    // 元和四年's leap month is 闰三月 (《资治通鉴》, 《旧唐书·宪宗纪》)
    EXPECT_EQ(Answers(u"元和四年闰三月"), Lines{u"0809-04-18（儒略历）至0809-05-17（儒略历）\t唐宪宗"});
    Answers(u"元和四年闰二月", TEraLookup::NoSuchDay);
}

TEST(EraToWestern, AnEraNameOfSeveralRegimesGivesOneAnswerEach) {
    // 建兴 was the era of 蜀汉后主 (223), 西晋愍帝 (313) and others; 建兴元年 answers for each.
    const Lines lines = Answers(u"建兴元年");
    // 蜀汉后主 changed the era in 五月 of 223; 孙亮 (孙吴废帝) used it from 252, 晋愍帝 from 313
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], u"0223-06-16（儒略历）至0224-02-07（儒略历）\t蜀汉后主");
    EXPECT_EQ(lines[1].substr(lines[1].find(u'\t') + 1), u"孙吴废帝");
    EXPECT_EQ(lines[2].substr(lines[2].find(u'\t') + 1), u"西晋愍帝");
}

TEST(EraToWestern, DatesThatDidNotExist) {
    for (const std::u16string_view text : {u"崇祯十八年", u"康熙元年闰正月", u"武德九年六月丙午", u"民国三十八年二月三十日"})
        Answers(text, TEraLookup::NoSuchDay);
    for (const std::u16string_view text : {u"天地元年", u"大清崇祯元年正月"}) Answers(text, TEraLookup::NoSuchEra);
    for (const std::u16string_view text : {u"崇祯", u"崇祯三年十三月", u"崇祯三年四月初三十", u"年", u"崇祯三年初三",
                                           u"崇祯三年四月甲丑", u"民国三年正月"})
        Answers(text, TEraLookup::BadInput);
}

// Julian dates far before the year 1 (the conversions once divided negative numbers towards zero):
// JDN 0 is 4713 BCE (astronomical -4712) January 1, and a Julian four years are 1461 days.
TEST(WesternToEra, JulianDatesFarBack) {
    struct Case { std::int64_t Year; std::int32_t Month, Day; std::int64_t Jdn; };
    const Case cases[] = {
        {-4712, 1, 1, 0},
        {-4800, 1, 1, -32'142},         // 22 × 1461 days before
        {-10000, 1, 1, -1'931'442},     // 1322 × 1461
        {-9998, 12, 31, -1'930'347},    // -10000 a leap year: + 366 + 365 + 364
        {-4801, 12, 31, -32'143},
    };
    for (const Case& c : cases) {
        const std::int64_t day = c.Jdn - kJdnOfDayZero;
        EXPECT_EQ(DayFromJulian(c.Year, c.Month, c.Day), day) << c.Year;
        const TYmd back = JulianFromDay(day);
        EXPECT_EQ(back.Year, c.Year);
        EXPECT_EQ(back.Month, c.Month) << c.Year;
        EXPECT_EQ(back.Day, c.Day) << c.Year;
    }
    EXPECT_EQ(WesternDateText(-32'142 - kJdnOfDayZero), u"公元前4801-01-01（儒略历）");
    EXPECT_EQ(WesternDateText(-1'930'347 - kJdnOfDayZero), u"公元前9999-12-31（儒略历）");
}

TEST(WesternToEra, PublishedConversions) {
    // 237-04-13 (Julian): the first day of 四月 in 魏, of 三月 in 蜀 and 吴
    EXPECT_EQ(EraDatesOf(DayFromJulian(237, 4, 13)),
              (Lines{u"魏景初元年四月初一（曹魏明帝）", u"蜀建兴十五年三月初一（蜀汉后主）", u"吴嘉禾六年三月初一（孙吴大帝）"}));
    EXPECT_EQ(EraDatesOf(DayNumberFromCivil(1630, 5, 14)),
              (Lines{u"明崇祯三年四月初三（明思宗）", u"后金天聪四年四月初三（后金太宗）"}));
    EXPECT_EQ(EraDatesOf(DayFromJulian(755, 12, 16)), (Lines{u"唐天宝十四载十一月初九（唐玄宗）"}));
    // 陈桥兵变, 显德七年正月初四: still 后周's 显德
    const Lines chenqiao = EraDatesOf(DayFromJulian(960, 2, 3));
    EXPECT_NE(std::find(chenqiao.begin(), chenqiao.end(), u"后周显德七年正月初四（后周恭帝）"), chenqiao.end());
    // 景帝's 后元 counted on in 武帝's first months: one pair of brackets
    EXPECT_EQ(EraDatesOf(1'670'000 - kJdnOfDayZero), (Lines{u"汉景帝后元三年二月初六（西汉景帝、武帝）"}));
    EXPECT_TRUE(EraDatesOf(DayFromJulian(-300, 1, 1)).empty());
}

// Every month of the data: its first and last day give back the era date, and the era date's text
// gives back the day.
TEST(EraRoundTrip, EveryMonthOfTheData) {
    const TEraTable& t = ShippedEras();
    std::array<TEraHit, 32> hits{};
    std::vector<TEraAnswer> out;
    std::size_t checked = 0;
    for (std::int32_t e = 0; e < static_cast<std::int32_t>(t.Eras.size()); ++e) {
        const TEra& era = t.Eras[static_cast<std::size_t>(e)];
        for (std::int32_t k = era.MonthBegin; k < era.MonthEnd; ++k) {
            const TEraMonth& m = t.Months[static_cast<std::size_t>(k)];
            for (const std::int64_t day : {m.First, m.First + m.Length - 1}) {
                if (day < era.First || day > era.Last) continue;
                const std::size_t n = t.DatesOfDay(day, hits);
                ASSERT_LE(n, hits.size());
                const TEraHit* hit = nullptr;
                for (std::size_t i = 0; i < n; ++i) {
                    if (hits[i].Era == e) hit = &hits[i];
                }
                ASSERT_NE(hit, nullptr) << Utf16ToUtf8(WesternDateText(day));
                EXPECT_EQ(hit->Month, k);
                EXPECT_EQ(hit->Day, day - m.First + 1);
                TText text = EraDateText(t, *hit);
                text.resize(text.find(u'（'));
                ASSERT_EQ(LookUpEraDate(t, text, out), TEraLookup::Found) << Utf16ToUtf8(text);
                bool found = false;
                for (const TEraAnswer& a : out) found = found || (a.Era == e && a.First == day && a.Last == day);
                EXPECT_TRUE(found) << Utf16ToUtf8(text);
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 90000u);
}

}  // namespace
}  // namespace datecalc

namespace datecalc {
namespace {

TEST(EraText, ChineseNumeralsAndDays) {
    struct Case { std::int32_t N; std::u16string_view Text; };
    const Case numbers[] = {{1, u"一"}, {10, u"十"}, {11, u"十一"}, {20, u"二十"}, {38, u"三十八"}, {100, u"一百"},
                            {105, u"一百零五"}, {115, u"一百一十五"}, {1050, u"一千零五十"}, {8088, u"八千零八十八"}};
    for (const Case& c : numbers) {
        TText s;
        AppendChineseNumber(s, c.N);
        EXPECT_EQ(s, c.Text) << c.N;
    }
    const Case days[] = {{1, u"初一"}, {10, u"初十"}, {11, u"十一"}, {20, u"二十"}, {21, u"廿一"}, {30, u"三十"}};
    for (const Case& c : days) {
        TText s;
        AppendLunarDay(s, c.N);
        EXPECT_EQ(s, c.Text) << c.N;
    }
    TText r;
    AppendRepublicDate(r, DayNumberFromCivil(9999, 12, 31));
    EXPECT_EQ(r, u"民国八千零八十八年十二月三十一日（中华民国）");
}

}  // namespace
}  // namespace datecalc
