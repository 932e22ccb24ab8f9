// Rows 58 (公历转老黄历) and 59 (指定月份择日) as one press runs them, through the row table.
//
// 2024-09-18 and 2024-09-21 as a printed almanac's pages give them (huangli.0564bbs.cn, see
// DayAlmanacTest.cpp); 白露 2024 began on 2024-09-07 at 11:11 Beijing time (the published term tables).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Rows.h"
#include "core/Utf.h"
#include "tests/support/TestPress.h"

namespace datecalc {
namespace {

constexpr std::int32_t kDayRow = RowOf(u"公历转老黄历");
constexpr std::int32_t kChooseRow = RowOf(u"指定月份择日");
static_assert(kDayRow == 58 && kChooseRow == 59);

TEST(HuangliRows, ADayOfThePrintedAlmanac) {
    TTestPress press(u"20240918");
    const std::vector<std::string> lines = Utf8Lines(press.Run(kDayRow));
    const std::vector<std::string> expected = {
        "2024-09-18\t甲辰年八月十六", "月建\t酉月", "建除\t建", "值神\t玉堂（黄道）", "冲煞\t冲兔 煞东",
        "彭祖\t乙不栽植千株不长 酉不会客醉坐颠狂", "纳音\t泉中水", "星宿\t轸", "九星\t年三碧 月七赤"};
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 9), expected);
    EXPECT_TRUE(lines[9].starts_with("宜\t"));
    EXPECT_TRUE(lines[10].starts_with("忌\t"));
    EXPECT_TRUE(press.Failure().empty());
    EXPECT_FALSE(press.Outcome.RefusedInput);
}

TEST(HuangliRows, AJieDaySaysItsInstantAndRepeatsTheDayBefore) {
    TTestPress press(u"20240906\n20240907");
    const std::vector<std::string> lines = Utf8Lines(press.Run(kDayRow));
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[1], "月建\t申月");
    EXPECT_EQ(lines[2], "建除\t除");
    EXPECT_EQ(lines[12], "月建\t酉月（白露11:11交节，交节前属申月）");
    EXPECT_EQ(lines[13], "建除\t除（叠日）");
}

TEST(HuangliRows, TheDetailedAnswerGivesEveryReason) {
    TTestPress press(u"20260204", u"详");
    const std::vector<std::string> lines = Utf8Lines(press.Run(kDayRow));
    std::size_t reasons = 0;
    bool periods = false;
    for (const std::string& line : lines) {
        if (line.starts_with("忌 ") || line.starts_with("宜 ")) {
            ++reasons;
            EXPECT_NE(line.find(" — "), std::string::npos) << line;
            EXPECT_NE(line.find("（卷"), std::string::npos) << line;
        }
        if (line.starts_with("时辰\t")) {
            periods = true;
            EXPECT_TRUE(line.starts_with("时辰\t甲子黄道 乙丑黑道 "));  // a 酉 day: 青龙 on 寅, 司命 on 子
        }
    }
    EXPECT_GT(reasons, 0u);
    EXPECT_TRUE(periods);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "忌 嫁娶 — 天吏（卷十一 用事）"), lines.end());
}

TEST(HuangliRows, BadLinesAreRefusedAndTheRestAnswered) {
    TTestPress press(u"abc\n00000101\n15821010\n99991231\n00010101");
    const std::vector<std::string> lines = Utf8Lines(press.Run(kDayRow));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "abc\t输入格式有误");
    EXPECT_EQ(lines[1], "00000101\t日期超出范围：公元1年至9999年");
    EXPECT_EQ(lines[2], "15821010\t格里历无此日：1582-10-05至10-14改历时略去（儒略历日期前加“儒略”）");
    EXPECT_EQ(lines[3], "9999-12-31\t己亥年腊月初二");
    EXPECT_EQ(lines[14], "0001-01-01（格里历外推）\t庚申年冬月二十");
    EXPECT_TRUE(press.Outcome.RefusedInput);

    TTestPress wrongMode(u"20240918", u"简");
    wrongMode.Run(kDayRow);
    EXPECT_EQ(Utf16ToUtf8(wrongMode.Failure()), "参数二应为空或“详”：简");
}

TEST(HuangliRows, ChosenDaysFavourTheActivityAndSayWhetherTheyAreOff) {
    TTestPress press(u"202705", u"结婚");  // 结婚 is another word for 嫁娶
    const std::vector<std::string> lines = Utf8Lines(press.Run(kChooseRow));
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        const std::string date = line.substr(0, 10);
        TTestPress day(Utf8ToUtf16(date));
        const std::vector<std::string> almanac = Utf8Lines(day.Run(kDayRow));
        ASSERT_EQ(almanac.size(), 11u);
        EXPECT_TRUE(almanac[9].starts_with("宜\t")) << almanac[9];
        EXPECT_NE((almanac[9] + " ").find("嫁娶 "), std::string::npos) << line;
        EXPECT_TRUE(line.ends_with("\t休") || line.ends_with("\t班")) << line;
    }
    // In the 酉 month of the 国庆 holiday, 移徙 (卷十一 般移: 宜 … 月恩 … 驿马 …): 10-04 辛亥 (卷六: 驿马 "正月起申
    // 逆行四孟", so 亥 in 八月) and 10-06 癸丑 (卷五: 月恩 "八月癸"), no god forbidding it on either (the other days
    // are 闭日 戊申, 月刑 己酉 ("月刑在酉"), 平日 壬子, 劫煞 甲寅 ("刼煞在寅"), and 乙卯 of the 戌 month); 10-03 庚戌
    // (卷二十七: "月德在庚") is 八月廿三, a 月忌日, on which 卷十 71a writes only "祭祀宴会沐浴…余事不注".
    TTestPress october(u"20261001 20261008", u"移徙");
    const std::vector<std::string> moving = {"2026-10-04\t星期日\t休", "2026-10-06\t星期二\t休"};
    EXPECT_EQ(Utf8Lines(october.Run(kChooseRow)), moving);
    TTestPress none(u"20261001 20261008", u"安床");
    EXPECT_EQ(Utf8Lines(none.Run(kChooseRow)), std::vector<std::string>{"20261001 20261008\t没有宜安床的日子"});
}

// 2011-07-14 began 初伏 (the published 三伏 of 2011): 卷十一 沐浴 "忌伏社日". 2024-12-28 is 丙寅 of the 子 month
// (大雪 2024-12-06), a 鸣吠对 day (卷五 65a "鸣吠对日者丙寅…"), and no god forbidding 启攒 stands on it (月建 子,
// 月破 午, 平日 卯, 收日 酉, 劫煞 巳, 灾煞 午, 月煞 未, 月刑 卯, 月害 未, 月厌 子, 四废 丙午 丁巳, 五墓 壬辰, 复日 癸,
// 重日 巳亥): 卷十一 启攒 "宜鸣吠对"; a Saturday, no make-up working day.
TEST(HuangliRows, TheDogDaysAndTheOpposedCrowingDaysShowTheirReasons) {
    TTestPress press(u"20110714", u"详");
    const std::vector<std::string> lines = Utf8Lines(press.Run(kDayRow));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "忌 沐浴 — 伏社日（卷十一 用事）"), lines.end());
    TTestPress reburial(u"20241228", u"详");
    const std::vector<std::string> reasons = Utf8Lines(reburial.Run(kDayRow));
    EXPECT_NE(std::find(reasons.begin(), reasons.end(), "宜 启攒 — 鸣吠对（卷十一 用事）"), reasons.end());
    TTestPress chosen(u"20241228 20241228", u"启攒");
    EXPECT_EQ(Utf8Lines(chosen.Run(kChooseRow)), std::vector<std::string>{"2024-12-28\t星期六\t休"});
}

TEST(HuangliRows, ChoosingRefusesSpansAndUnknownActivities) {
    TTestPress press(u"20260101 20270102\n20260105 20260101\n202713\n20260101 x", u"嫁娶");
    const std::vector<std::string> lines = Utf8Lines(press.Run(kChooseRow));
    const std::vector<std::string> expected = {
        "20260101 20270102\t两个日期应前早后晚，相隔不超过366天", "20260105 20260101\t两个日期应前早后晚，相隔不超过366天",
        "202713\t输入格式有误", "20260101 x\t输入格式有误"};
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(press.Outcome.RefusedInput);
    TTestPress unknown(u"202705", u"跳舞");
    unknown.Run(kChooseRow);
    EXPECT_EQ(Utf16ToUtf8(unknown.Failure()), "参数二应为民用三十七事之一，如嫁娶、移徙、开市、动土、出行：跳舞");
}

}  // namespace
}  // namespace datecalc
