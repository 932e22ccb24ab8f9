// The gods and 宜/忌 of data/huangli.txt: the book's invariants over every 月建 × 干支 day, each family of
// gods against the sentence of the book that places it, and the reader's refusals.
//
// Sentences (《钦定协纪辨方书》, 四库全书本):
//   卷十 宜忌, 天吏: "寅申巳亥月值危日 … 辰戌丑未月值闭日 … 午卯酉月值平日" (子月 likewise: "子月又值月刑").
//   卷十 宜忌, 大时: "寅申巳亥月值除日官日辰戌月值执日 … 子午卯酉月值收日".
//   卷二十七 月表八 八月: "天德在艮月德在庚月德合在乙 … 月建在酉月破在卯月厌在卯".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calendar/huangli/Cycles.h"
#include "calendar/huangli/RuleBook.h"
#include "core/Failure.h"
#include "core/Utf.h"
#include "tests/support/ReadFile.h"

namespace datecalc::huangli {
namespace {

const TRuleBook& Shipped() {
    static const TRuleBook book = ParseRuleBook(ReadWholeFile(DATECALC_HUANGLI), "huangli.txt");
    return book;
}

std::int32_t GodIndex(std::u16string_view name) {
    const TRuleBook& book = Shipped();
    for (std::size_t i = 0; i < book.Gods.size(); ++i) {
        if (book.Gods[i].Name == name) return static_cast<std::int32_t>(i);
    }
    ADD_FAILURE() << "no god " << Utf16ToUtf8(name);
    return -1;
}

TDayAlmanac Day(std::int32_t monthBranch, std::int32_t cycle) {
    TDayAlmanac day;
    day.MonthBranch = monthBranch;
    day.Cycle = cycle;
    day.Officer = OfficerIndex(cycle % 12, monthBranch);
    return day;
}

bool Stands(const TChoices& c, std::u16string_view god) {
    return std::find(c.Gods.begin(), c.Gods.end(), GodIndex(god)) != c.Gods.end();
}

TEST(HuangliRules, ShippedFileHoldsTheVocabulary) {
    const TRuleBook& book = Shipped();
    ASSERT_EQ(book.Activities.size(), 37u);  // 卷十一's 民用三十七事
    EXPECT_EQ(book.Activities.front().Name, u"祭祀");
    EXPECT_EQ(book.Activities.back().Name, u"启攒");
    EXPECT_EQ(FindActivity(book, u"动土"), FindActivity(book, u"修造动土"));
    EXPECT_EQ(FindActivity(book, u"跳舞"), -1);
}

// Every 月建 × every 干支 day.
TEST(HuangliRules, SevenHundredTwentyDays) {
    for (std::int32_t month = 0; month < 12; ++month) {
        for (std::int32_t cycle = 0; cycle < 60; ++cycle) {
            SCOPED_TRACE(std::to_string(month) + " " + std::to_string(cycle));
            const TDayAlmanac day = Day(month, cycle);
            const TChoices c = ChoicesOf(day, Shipped());
            EXPECT_EQ(Stands(c, u"月破"), kOfficers[day.Officer] == u"破");  // 破日 = 月破
            EXPECT_EQ(Stands(c, u"月建"), cycle % 12 == month);              // 建日支 = 月建
            for (const TChoice& f : c.Favoured) {
                for (const TChoice& b : c.Forbidden) EXPECT_NE(f.Activity, b.Activity);  // 宜 and 忌 disjoint
            }
        }
    }
}

struct TOfficerRule {
    std::u16string_view God;
    std::u16string_view Months;  // the 月建 branches the sentence names
    std::u16string_view Officer;
};

// 卷十 names the 建除 day on which 天吏 and 大时 fall in each kind of month.
TEST(HuangliRules, TheThreeHarmonyGodsFallWhereTheTenthVolumeSays) {
    const TOfficerRule kRules[] = {
        {u"天吏", u"寅申巳亥", u"危"}, {u"天吏", u"辰戌丑未", u"闭"}, {u"天吏", u"子午卯酉", u"平"},
        {u"大时", u"寅申巳亥", u"除"}, {u"大时", u"辰戌", u"执"}, {u"大时", u"子午卯酉", u"收"},
    };
    for (const TOfficerRule& rule : kRules) {
        for (const char16_t m : rule.Months) {
            const auto month = static_cast<std::int32_t>(std::u16string_view(u"子丑寅卯辰巳午未申酉戌亥").find(m));
            for (std::int32_t cycle = 0; cycle < 60; ++cycle) {
                const TDayAlmanac day = Day(month, cycle);
                EXPECT_EQ(Stands(ChoicesOf(day, Shipped()), rule.God), kOfficers[day.Officer] == rule.Officer)
                    << Utf16ToUtf8(rule.God) << " " << month << " " << cycle;
            }
        }
    }
}

// 卷二十七, the eighth month (酉): 天德 in 艮 (no day), 月德 on 庚 days, 月德合 on 乙 days, 月厌 on 卯 days.
TEST(HuangliRules, TheEighthMonthOfTheTwentySeventhVolume) {
    constexpr std::int32_t kYou = 9;
    for (std::int32_t cycle = 0; cycle < 60; ++cycle) {
        const TChoices c = ChoicesOf(Day(kYou, cycle), Shipped());
        SCOPED_TRACE(cycle);
        EXPECT_FALSE(Stands(c, u"天德"));
        EXPECT_EQ(Stands(c, u"月德"), cycle % 10 == 6);
        EXPECT_EQ(Stands(c, u"月德合"), cycle % 10 == 1);
        EXPECT_EQ(Stands(c, u"月厌"), cycle % 12 == 3);
    }
    // 正月 (寅): 天德 on 丁 days, 月厌 on 戌 days.
    EXPECT_TRUE(Stands(ChoicesOf(Day(2, 3), Shipped()), u"天德"));    // 丁卯
    EXPECT_TRUE(Stands(ChoicesOf(Day(2, 10), Shipped()), u"月厌"));   // 甲戌
    EXPECT_FALSE(Stands(ChoicesOf(Day(2, 4), Shipped()), u"天德"));   // 戊辰
}

// A forbidden activity is not favoured: in the 卯 month 甲午 is both 月德 (甲) and 天吏 (午); 月德 favours 嫁娶,
// 天吏 forbids it, and it stands under 忌 only. No day of 天吏 favours it.
TEST(HuangliRules, TheForbiddingGodWins) {
    const TRuleBook& book = Shipped();
    const std::int32_t marry = FindActivity(book, u"嫁娶");
    const TChoices both = ChoicesOf(Day(3, 30), book);
    ASSERT_TRUE(Stands(both, u"月德") && Stands(both, u"天吏"));
    EXPECT_TRUE(std::any_of(both.Forbidden.begin(), both.Forbidden.end(), [&](const TChoice& c) { return c.Activity == marry; }));
    for (std::int32_t month = 0; month < 12; ++month) {
        for (std::int32_t cycle = 0; cycle < 60; ++cycle) {
            const TChoices c = ChoicesOf(Day(month, cycle), book);
            if (!Stands(c, u"天吏")) continue;
            for (const TChoice& f : c.Favoured) EXPECT_NE(f.Activity, marry);
        }
    }
}

struct TBadFile {
    const char* Text;
    const char* Message;
};

TEST(HuangliRules, MalformedFilesAreRefusedWithTheirLine) {
    const TBadFile kBad[] = {
        {"事\t祭祀\n事\t祭祀\n", "huangli.txt:2: 用事名重复：祭祀"},
        {"事\t祭祀\n什么\n", "huangli.txt:2: 无法识别的行"},
        {"神\t月建\t寅 卯\t出处\n", "huangli.txt:1: 位置应为正月至十二月共十二项"},
        {"神\t月建\t寅 卯 辰 巳 午 未 申 酉 戌 亥 子 X\t出处\n", "huangli.txt:1: 不是干、支、干支或卦名：X"},
        {"事\t祭祀\n宜\t天德\t祭祀\t出处\n", "huangli.txt:2: 神煞未定义：天德"},
        {"事\t祭祀\n神\t天德\t丁 坤 壬 辛 乾 甲 癸 艮 丙 乙 巽 庚\t出处\n宜\t天德\t跳舞\t出处\n", "huangli.txt:3: 不是用事名：跳舞"},
    };
    for (const TBadFile& bad : kBad) {
        try {
            ParseRuleBook(bad.Text, "huangli.txt");
            ADD_FAILURE() << bad.Text;
        } catch (const TFailure& failure) {
            EXPECT_EQ(Utf16ToUtf8(failure.Message()), bad.Message);
        }
    }
}

}  // namespace
}  // namespace datecalc::huangli
