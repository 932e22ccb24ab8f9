// The gods and 宜/忌 of data/huangli.txt: the book's invariants over every 月建 × 干支 day, each family of
// gods against the sentence of the book that places it, and the reader's refusals.
//
// Sentences (《钦定协纪辨方书》, 四库全书 文渊阁本, as the Kanseki Repository transcribes it; 卷 and leaf):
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
            EXPECT_EQ(Stands(c, u"大耗"), kOfficers[day.Officer] == u"破");  // = 大耗 (卷十 "月破(大耗)")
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

bool Has(const std::vector<TChoice>& list, std::int32_t activity) {
    return std::any_of(list.begin(), list.end(), [&](const TChoice& c) { return c.Activity == activity; });
}

// A forbidden activity is not favoured: in the 子 month 丁卯 is both 月德合 ("月德合在丁", 卷三十) and 天吏 on
// the 平日 (卯); 月德合 favours 嫁娶, 天吏 forbids it, and no rule of 等第 lifts it in the 子 month (卷十: "子月又值
// 月刑从月刑论"): it stands under 忌 only.
TEST(HuangliRules, TheForbiddingGodWins) {
    const TRuleBook& book = Shipped();
    const std::int32_t marry = FindActivity(book, u"嫁娶");
    const TChoices both = ChoicesOf(Day(0, 3), book);
    ASSERT_TRUE(Stands(both, u"月德合") && Stands(both, u"天吏"));
    EXPECT_TRUE(Has(both.Forbidden, marry));
    EXPECT_FALSE(Has(both.Favoured, marry));
}

struct TPlaceCase {
    std::u16string_view God;
    std::int32_t Month;  // 月建 branch
    std::int32_t Cycle;  // the day's 干支, 0 = 甲子
    bool Stands;
};

// Each god where the book's sentence puts it, and a day where it does not.
//   卷五 20b 天赦 "春戊寅夏甲午秋戊申冬甲子"; 23b 天愿 "正月甲午二月甲戌 … 十二月癸未";
//   18b 天恩 "常以甲子至戊辰己卯至癸未己酉至癸丑"; 28b 月恩 "正月丙 … 四月己"; 30b 四相 "春丙丁夏戊己";
//   32b 时德 "春午夏辰秋子冬寅"; 26b 母仓 "春亥子 … 秋辰戌丑未"; 34b "王日者春寅 … 官日者春卯 … 相日者春巳 …
//   民日者春午"; 42a 四废 "春庚申辛酉夏壬子癸亥"; 卷六 63b 归忌 "孟月丑仲月寅季月子";
//   卷二十 月表一 正月 "月刑在巳月害在巳劫煞在亥災煞在子月煞在丑"; 卷二十七 月表八 八月 "月刑在酉月害在戌刼煞在寅
//   災煞在卯月煞在辰"; 卷六 65b 往亡 "正月在寅二月在巳 … 八月在子"; 8b 驿马 "正月起申逆行四孟"; 卷五 40b 五墓
//   "正二月乙未 … 四季月戊辰"; 卷六 59b 土符 "正月丑二月巳"; 32b 天仓 "正月起寅逆行十二辰"; 30b 五富 "正月起亥
//   顺行四孟"; 卷五 59b 解神 "正二月申三四月戌"; 卷四 50b 厌对 "月厌所冲之辰" (正月 月厌 戌, so 辰); 卷六 51b 天马
//   "正月起午顺行六阳辰"; 卷五 八专 "丁未己未庚申甲寅癸丑", 鸣吠 "庚午壬申癸酉 …".
TEST(HuangliRules, NewGodsStandWhereTheBookPutsThem) {
    const TPlaceCase kCases[] = {
        {u"天赦", 2, 14, true},   {u"天赦", 3, 14, true},   {u"天赦", 5, 14, false},  {u"天赦", 6, 30, true},
        {u"天赦", 0, 0, true},    {u"天赦", 8, 0, false},   {u"天愿", 2, 30, true},   {u"天愿", 1, 19, true},
        {u"天愿", 2, 10, false},  {u"天愿", 3, 10, true},   {u"天恩", 7, 0, true},    {u"天恩", 7, 4, true},
        {u"天恩", 7, 5, false},   {u"天恩", 7, 15, true},   {u"天恩", 7, 14, false},  {u"天恩", 7, 49, true},
        {u"天恩", 7, 50, false},  {u"月恩", 2, 2, true},    {u"月恩", 5, 5, true},    {u"月恩", 5, 4, false},
        {u"四相", 3, 3, true},    {u"四相", 3, 4, false},   {u"四相", 6, 4, true},    {u"时德", 4, 6, true},
        {u"时德", 7, 4, true},    {u"时德", 9, 0, true},    {u"时德", 11, 2, true},   {u"时德", 11, 0, false},
        {u"母仓", 2, 11, true},   {u"母仓", 2, 0, true},    {u"母仓", 10, 4, true},   {u"母仓", 2, 2, false},
        {u"王日", 2, 2, true},    {u"官日", 2, 3, true},    {u"相日", 2, 5, true},    {u"民日", 2, 6, true},
        {u"王日", 2, 3, false},   {u"四废", 2, 56, true},   {u"四废", 2, 57, true},   {u"四废", 2, 48, false},
        {u"四废", 5, 48, true},   {u"归忌", 2, 1, true},    {u"归忌", 0, 2, true},    {u"归忌", 4, 0, true},
        {u"归忌", 2, 0, false},   {u"月刑", 2, 5, true},    {u"月害", 2, 5, true},    {u"劫煞", 2, 11, true},
        {u"灾煞", 2, 0, true},    {u"月煞", 2, 1, true},    {u"月刑", 9, 9, true},    {u"月害", 9, 10, true},
        {u"劫煞", 9, 2, true},    {u"灾煞", 9, 3, true},    {u"月煞", 9, 4, true},    {u"劫煞", 9, 11, false},
        {u"往亡", 2, 2, true},    {u"往亡", 9, 0, true},    {u"往亡", 9, 2, false},   {u"驿马", 2, 8, true},
        {u"驿马", 3, 5, true},    {u"驿马", 3, 8, false},   {u"五墓", 2, 31, true},   {u"五墓", 4, 4, true},
        {u"五墓", 2, 4, false},   {u"土符", 2, 1, true},    {u"土符", 3, 5, true},    {u"土符", 3, 1, false},
        {u"天仓", 2, 2, true},    {u"天仓", 3, 1, true},    {u"天仓", 3, 2, false},   {u"五富", 2, 11, true},
        {u"五富", 3, 2, true},    {u"五富", 3, 11, false},  {u"解神", 3, 8, true},    {u"解神", 4, 10, true},
        {u"解神", 4, 8, false},   {u"厌对", 2, 4, true},    {u"厌对", 2, 10, false},  {u"天马", 2, 6, true},
        {u"天马", 3, 8, true},    {u"天马", 3, 6, false},   {u"八专", 7, 50, true},   {u"八专", 7, 51, false},
        {u"鸣吠", 0, 6, true},    {u"鸣吠", 0, 7, false},
    };
    for (const TPlaceCase& c : kCases) {
        EXPECT_EQ(Stands(ChoicesOf(Day(c.Month, c.Cycle), Shipped()), c.God), c.Stands)
            << Utf16ToUtf8(c.God) << " month " << c.Month << " day " << c.Cycle;
    }
}

// The gods 卷十一 names that the earlier tables lacked, each where its sentence puts it and a day where not.
//   卷五 65a 鸣吠对 "鸣吠对日者丙寅丁卯丙子…"; 卷四 14a 天狗 "常居月建前二辰" (寅 month: 辰); 22b 死气 "常居月建前
//   四辰" (寅: 午); 24b 小耗 "常居月建前五辰" (寅: 未, 卯: 申); 49a 地火 "正月起戌逆行十二辰"; 卷六 34b 天贼 "正月在丑
//   逆行十二辰"; 卷五 58a 除神 "与五合对冲之日" (五合 寅卯: 申酉); 卷四 52b 不将 "正月辛亥辛丑… 二月庚戌庚子…";
//   卷五 34b 守日 "春酉夏子秋卯冬午".
TEST(HuangliRules, TheLastPlainGodsStandWhereTheBookPutsThem) {
    const TPlaceCase kCases[] = {
        {u"鸣吠对", 5, 2, true},  {u"鸣吠对", 5, 3, true},  {u"鸣吠对", 5, 4, false}, {u"天狗", 2, 40, true},
        {u"天狗", 0, 50, true},   {u"天狗", 2, 50, false},  {u"死气", 2, 30, true},   {u"死气", 2, 41, false},
        {u"小耗", 2, 31, true},   {u"小耗", 3, 20, true},   {u"小耗", 2, 20, false},  {u"地火", 2, 10, true},
        {u"地火", 3, 21, true},   {u"地火", 3, 10, false},  {u"天贼", 2, 1, true},    {u"天贼", 3, 0, true},
        {u"天贼", 3, 1, false},   {u"除神", 7, 20, true},   {u"除神", 7, 21, true},   {u"除神", 7, 50, false},
        {u"不将", 2, 47, true},   {u"不将", 3, 46, true},   {u"不将", 2, 46, false},  {u"守日", 2, 9, true},
        {u"守日", 6, 0, true},    {u"守日", 2, 0, false},
    };
    for (const TPlaceCase& c : kCases) {
        EXPECT_EQ(Stands(ChoicesOf(Day(c.Month, c.Cycle), Shipped()), c.God), c.Stands)
            << Utf16ToUtf8(c.God) << " month " << c.Month << " day " << c.Cycle;
    }
}

struct TMarkedCase {
    std::int32_t Month, Cycle, Mark;
    std::u16string_view Activity;
    int Without, With;  // 1 宜, -1 忌, 0 neither; without the mark and with it
};

int ChoiceOf(const TChoices& choices, std::int32_t activity) {
    const auto is = [&](const TChoice& c) { return c.Activity == activity; };
    if (std::any_of(choices.Favoured.begin(), choices.Favoured.end(), is)) return 1;
    return std::any_of(choices.Forbidden.begin(), choices.Forbidden.end(), is) ? -1 : 0;
}

template <std::size_t N>
void ExpectMarks(const TMarkedCase (&cases)[N]) {
    const TRuleBook& book = Shipped();
    for (const TMarkedCase& c : cases) {
        TDayAlmanac day = Day(c.Month, c.Cycle);
        const std::int32_t a = FindActivity(book, c.Activity);
        EXPECT_EQ(ChoiceOf(ChoicesOf(day, book), a), c.Without) << Utf16ToUtf8(c.Activity) << " " << c.Cycle;
        day.Marks = 1U << c.Mark;
        EXPECT_EQ(ChoiceOf(ChoicesOf(day, book), a), c.With) << Utf16ToUtf8(c.Activity) << " " << c.Cycle << " marked";
    }
}

// The gods of the day marks and the clauses of a part of the year (卷十一 用事), on days where nothing else
// decides the activity (worked from the tables of the other tests):
//   沐浴 "忌伏社日": 甲子 of the 寅 month, favoured by 亥子日 (卷十 26b).
//   修造动土 "忌… 土王用事后": 丙午 of the 寅 month, favoured by 月德 ("在丙") and 三合 (午).
//   疗病 "忌… 每月十五日朔弦望日": 丙申 of the 寅 month, favoured by 月德 and 破日.
//   剃头 "忌… 每月十二日十五日": 辛卯 of the 寅 month, favoured by 除日.
//   伐木 "宜立冬后立春前危日午日申日": 甲午 of the 亥 month (危日 午), 乙未 of the 子 month (危日 未), not
//   丙申 of the 午 month. 畋猎 "宜霜降后立春前执日危日收日": 丁卯 of the 戌 month (执日 卯) after 霜降, not before it.
TEST(HuangliRules, DayMarksAndSeasonsGiveTheirClauses) {
    const TMarkedCase kCases[] = {
        {2, 0, kMarkDogOrAltar, u"沐浴", 1, -1},         {2, 42, kMarkEarthRules, u"修造动土", 1, -1},
        {2, 32, kMarkMoonQuarter, u"疗病", 1, -1},       {2, 32, kMarkFifteenth, u"疗病", 1, -1},
        {2, 27, kMarkTwelfth, u"剃头", 1, -1},           {2, 27, kMarkFifteenth, u"剃头", 1, -1},
        {10, 3, kMarkFrostToSpring, u"畋猎", 0, 1},      {11, 30, kMarkFrostToSpring, u"伐木", 1, 1},
        {0, 31, kMarkFrostToSpring, u"伐木", 1, 1},      {6, 32, kMarkFrostToSpring, u"伐木", 0, 0},
    };
    ExpectMarks(kCases);
    // 母仓 (卷五 26b) "春亥子 … 土王后巳午", "如遇土王后则以巳午为之": in the 寅 month 乙巳 after 土王用事, 甲子 before it.
    TDayAlmanac day = Day(2, 41);
    EXPECT_FALSE(Stands(ChoicesOf(day, Shipped()), u"母仓"));
    day.Marks = 1U << kMarkEarthRules;
    EXPECT_TRUE(Stands(ChoicesOf(day, Shipped()), u"母仓"));
    day = Day(2, 0);
    EXPECT_TRUE(Stands(ChoicesOf(day, Shipped()), u"母仓"));
    day.Marks = 1U << kMarkEarthRules;
    EXPECT_FALSE(Stands(ChoicesOf(day, Shipped()), u"母仓"));
}

struct TAllForbiddenCase {
    std::int32_t Month, Cycle;  // 月建 branch, 干支
    bool All;                   // all 37 forbidden, none favoured
};

// 卷十 月厌 (48a–49b), the days of "诸事皆忌": "正月甲戌 … 为阴阳大会与月德并仍诸事皆忌" (甲戌 of the 寅 month; not
// of the 卯 month); "二月己卯 … 为阴阳小会 … 亦诸事皆忌"; "十月戊戌为绝阳亦诸事皆忌" (not 庚戌 of that month); "卯酉月值月破灾煞虽与德合并
// 仍诸事皆忌" (己酉 of the 卯 month, though 月德合 "在己" stands); "子午月厌建会与天赦并如常例不与天赦并诸事皆忌"
// (丙午 of the 午 month; 甲午, the summer's 天赦 (卷五 "夏甲午"), as usual: 祭祀 favoured by 天赦).
TEST(HuangliRules, TheDaysOfEverythingForbidden) {
    const TAllForbiddenCase kCases[] = {
        {2, 10, true}, {3, 10, false}, {3, 15, true}, {11, 34, true}, {11, 46, false},
        {3, 45, true}, {3, 33, true},  {6, 42, true}, {6, 30, false},
    };
    const TRuleBook& book = Shipped();
    for (const TAllForbiddenCase& c : kCases) {
        const TChoices choices = ChoicesOf(Day(c.Month, c.Cycle), book);
        EXPECT_EQ(choices.Forbidden.size() == book.Activities.size() && choices.Favoured.empty(), c.All)
            << "month " << c.Month << " day " << c.Cycle;
    }
    EXPECT_EQ(ChoiceOf(ChoicesOf(Day(6, 30), book), FindActivity(book, u"祭祀")), 1);
}

// 卷十's 诸事皆忌 that a 德 lifts (月建 branch, 干支; the 德 of each month from the month tables of 卷二十–卷三十一):
//   29b 月破: "子午月值灾煞未申月值月刑与月德天德合月德合并不忌祭祀覃恩肆赦等事 … 不与德合并诸事皆忌": 甲子 of the
//     午 month (月德 丙, 月德合 辛: none) all; 丙子 not. 庚午 of the 子 month all; 壬午 (月德 壬) not. 乙丑 of the 未
//     month all; 己丑 (德合 己) not. 丙寅 of the 申 month all; 壬寅 (月德 壬) and 戊寅 (天德合 戊) not.
//   42a 月煞: "寅申巳亥月值闭日辰戌丑未月值平日与天德月德天德合月德合并如常例不与德合并诸事皆忌": 乙丑 of the 寅
//     month (闭日) all; 丁丑 (天德 丁) not. 乙未 of the 辰 month (平日) all; 丁未 (德合 丁) not.
//   44b 月刑: "子月值平日天吏卯月值收日大时未申月值月破与德合并如常例不与德合并诸事皆忌": 癸卯 of the 子 month all;
//     丁卯 (月德合 丁) not. 丙子 of the 卯 month all; 甲子 (月德 甲) not.
//   58a 四废 (卷五 "春庚申辛酉"): "与德合并犹忌与月破并诸事皆忌": 庚申 of the 寅 month all; 壬申, its 月破 without
//     四废, not.
TEST(HuangliRules, EverythingForbiddenUnlessAVirtueStands) {
    const TAllForbiddenCase kCases[] = {
        {6, 0, true},  {6, 12, false}, {0, 6, true},  {0, 18, false}, {7, 1, true},  {7, 25, false},
        {8, 2, true},  {8, 38, false}, {8, 14, false}, {2, 1, true},  {2, 13, false}, {4, 31, true},
        {4, 43, false}, {0, 39, true}, {0, 3, false}, {3, 12, true},  {3, 0, false},  {2, 56, true},
        {2, 8, false},
    };
    const TRuleBook& book = Shipped();
    for (const TAllForbiddenCase& c : kCases) {
        const TChoices choices = ChoicesOf(Day(c.Month, c.Cycle), book);
        EXPECT_EQ(choices.Forbidden.size() == book.Activities.size() && choices.Favoured.empty(), c.All)
            << "month " << c.Month << " day " << c.Cycle;
    }
    // with the 德 the 月破 still forbids its own (嫁娶, 卷十一) and 疗病 ("仍忌解除求医疗病破屋坏垣")
    const TChoices lifted = ChoicesOf(Day(0, 18), book);
    EXPECT_TRUE(Has(lifted.Forbidden, FindActivity(book, u"嫁娶")));
    EXPECT_TRUE(Has(lifted.Forbidden, FindActivity(book, u"疗病")));
}

struct TGradeCase {
    std::int32_t Month, Cycle;
    std::u16string_view Activity;
    int Expected;  // 1 宜, -1 忌, 0 neither
};

template <std::size_t N>
void ExpectGrades(const TGradeCase (&cases)[N]) {
    const TRuleBook& book = Shipped();
    for (const TGradeCase& c : cases) {
        const TChoices choices = ChoicesOf(Day(c.Month, c.Cycle), book);
        const std::int32_t a = FindActivity(book, c.Activity);
        const int got = Has(choices.Favoured, a) ? 1 : Has(choices.Forbidden, a) ? -1 : 0;
        EXPECT_EQ(got, c.Expected) << Utf16ToUtf8(c.Activity) << " month " << c.Month << " day " << c.Cycle;
    }
}

// 卷十's 等第. 27b 月建 "与天德月德天德合月德合天赦月恩四相并 … 止忌营建宫室 … 破土": 丙寅 of the 寅 month (月德
// "在丙") forbids 修造动土 still, favours 结婚姻; 甲寅 of the same month, with no 德, forbids it. 36b 满日 "子午卯酉月
// 值相日与月德天德合月德合月恩四相并 … 则不忌": 壬寅 of the 子 month (月德 "在壬") favours 结婚姻; 丙寅 of it
// forbids it, and so does 甲寅 (月恩 "十一月甲" lifts the 满日, but 甲寅 is also 八专, which the rule does not touch). 32a 平日 "卯酉月与月德并 … 凡所忌者则不注宜所宜者亦不注忌": 甲午 of the 卯 month (月德 "在甲", 天吏,
// 平日) has 嫁娶 neither 宜 nor 忌, 安床 (forbidden, favoured by no god) 忌, 祭祀 (favoured, not forbidden) 宜.
TEST(HuangliRules, GoodGodsLiftWhatTheTenthVolumeSays) {
    const TGradeCase kCases[] = {
        {2, 2, u"修造动土", -1}, {2, 2, u"结婚姻", 1},  {2, 50, u"结婚姻", -1}, {0, 38, u"结婚姻", 1},  {0, 50, u"结婚姻", -1},
        {0, 2, u"结婚姻", -1},   {3, 30, u"嫁娶", 0},   {3, 30, u"安床", -1},   {3, 30, u"祭祀", 1},
    };
    ExpectGrades(kCases);
}

// 卷十 月厌 (47b–49a):
//   "寅申月值成日丑未月值开日与月德天德合月德合并止忌行幸遣使 … 嫁娶求医疗病般移远回栽种余皆不忌": 乙亥 of the 丑
//     month (月厌 亥, 开日; 德合 乙) favours 开市 (开日) and still forbids 嫁娶; 丁亥, with no 德, forbids 开市.
//   "辰戌月值定日 … 与天德月德月德合并凡所忌者则不注宜所宜者亦不注忌": 壬申 of the 辰 month (月厌 申; 天德 and 月德
//     壬) has 裁衣 (favoured by 德 and 三合) neither 宜 nor 忌; 甲申 forbids it.
//   "四月丙午戊午 … 为岁薄六月丙午戊午十二月壬子戊子为逐阵皆从月厌所忌": 戊午 of the 巳 month forbids 经络 and 丙午
//     嫁娶 (月厌 forbids both, 卷十一); 戊午 of the 未 month (天愿, 六合 favour 经络: "亦不从德愿所宜") and 壬子 of the
//     丑 month (六合) forbid 经络.
//   "正月甲寅 … 六月丁未己未 … 为阳错 … 余皆从建所忌六月己未亦不从德合所宜": 己未 of the 未 month (德合 己, which would
//     lift the 月建 to its 营建 list, and 四相) forbids 上表章 (月建's) though 德合 favours it; 庚戌 of the 戌 month, the
//     阳错 with 月恩 (庚), is lifted as the 月建 is: 上表章 neither.
//   "正月庚戌 … 六月丁巳己巳 … 为阴错 … 余俱从厌所忌六月己巳亦不从德合所宜": 己巳 of the 未 month (月厌 巳, 开日;
//     德合 己) forbids 开市, which 月厌 forbids and 开日 favours.
TEST(HuangliRules, TheDaysThatFollowTheMonthOrItsShadow) {
    const TGradeCase kCases[] = {
        {1, 11, u"开市", 1},   {1, 11, u"嫁娶", -1},  {1, 23, u"开市", -1},   {4, 8, u"裁衣", 0},
        {4, 20, u"裁衣", -1},  {5, 54, u"经络", -1},  {5, 42, u"嫁娶", -1},   {7, 54, u"经络", -1},
        {1, 48, u"经络", -1},  {7, 55, u"上表章", -1}, {10, 46, u"上表章", 0}, {7, 5, u"开市", -1},
    };
    ExpectGrades(kCases);
}

// 卷十 44a 月刑: "巳月值平日相日六合与月德天德合天愿并止忌安抚边境选将训兵出师求医疗病余皆不忌不与德愿并凡所忌者
// 则不注宜所宜者亦不注忌": 庚申 of the 巳 month (月德 庚) favours 剃头 (除神, 申), which 月刑 forbids otherwise;
// 甲申 of it has 剃头 neither. "辰酉亥月值建日 … 与天德月德天德合月德合并凡所忌者则不注宜": 乙酉 of the 酉 month
// (月德合 乙; the 月建 lifted to its 营建 list) has 剃头 (除神) neither; 辛酉 of it forbids 剃头.
TEST(HuangliRules, TheMonthsPunishmentWhereTheTenthVolumeLiftsIt) {
    const TGradeCase kCases[] = {
        {5, 56, u"剃头", 1}, {5, 20, u"剃头", 0}, {9, 21, u"剃头", 0}, {9, 57, u"剃头", -1},
    };
    ExpectGrades(kCases);
}

// 卷十's lesser 等第: 65a 五离 "与天德月德天德合月德合天赦三合六合并则不忌": 甲申 of the 子 month (三合 申) favours 立券
// (三合), which 五离 forbids otherwise (庚申 of the 寅 month: no 三合 or 德, forbids it). 57a 四耗 "辰月与天德月德
// 并 … 止忌安抚边境选将训兵出师余不忌": 壬子 of the 辰 month (天德 月德 壬) favours 开市 (成日), which 四耗 forbids.
TEST(HuangliRules, LesserGodsLiftedByTheirVirtues) {
    const TGradeCase kCases[] = {
        {0, 20, u"立券", 1}, {2, 56, u"立券", -1}, {4, 48, u"开市", 1},
    };
    ExpectGrades(kCases);
}

// 卷十 52b 大时: "寅申巳亥月值除日官日辰戌月值执日六合止忌安抚边境选将训兵出师余皆不忌": in those months it forbids
// none of the 民用三十七事, whatever else stands. In the 子 month it falls on the 收日 (酉) and forbids 嫁娶 on 癸酉,
// with no 德; on 丁酉, with 月德合 ("月德合在丁"), 嫁娶 is neither 宜 nor 忌 (35a: "子午月与月德合并凡所忌者则不注宜").
TEST(HuangliRules, TheGreatTimeForbidsOnlyWarInMostMonths) {
    const TRuleBook& book = Shipped();
    for (const char16_t m : std::u16string_view(u"寅申巳亥辰戌")) {
        const auto month = static_cast<std::int32_t>(std::u16string_view(u"子丑寅卯辰巳午未申酉戌亥").find(m));
        for (std::int32_t cycle = 0; cycle < 60; ++cycle) {
            for (const TChoice& c : ChoicesOf(Day(month, cycle), book).Forbidden) {
                EXPECT_NE(c.God, GodIndex(u"大时")) << month << " " << cycle;
            }
        }
    }
    const std::int32_t marry = FindActivity(book, u"嫁娶");
    const TChoices plain = ChoicesOf(Day(0, 9), book);
    ASSERT_TRUE(Stands(plain, u"大时"));
    EXPECT_TRUE(Has(plain.Forbidden, marry));
    const TChoices withUnion = ChoicesOf(Day(0, 33), book);
    ASSERT_TRUE(Stands(withUnion, u"大时") && Stands(withUnion, u"月德合"));
    EXPECT_FALSE(Has(withUnion.Forbidden, marry) || Has(withUnion.Favoured, marry));
}

// A rule of 不宜 ("亦不从德合所宜"): where the forbidding god meets one of the gods named, in the months named, it
// forbids all it forbids and the gods named favour nothing; elsewhere they favour as usual.
TEST(HuangliRules, AGodNotFollowedFavoursNothing) {
    const TRuleBook book = ParseRuleBook(
        "事\t祭祀\n事\t嫁娶\n"
        "神\t德合\t己 己 己 己 己 己 己 己 己 己 己 己\t出处\n"
        "神\t阳错\t己未 己未 己未 己未 己未 己未 己未 己未 己未 己未 己未 己未\t出处\n"
        "宜\t德合\t祭祀 嫁娶\t出处\n忌\t阳错\t嫁娶\t出处\n"
        "等\t阳错\t寅\t德合\t不宜\t出处\n",
        "test.txt");
    const std::int32_t worship = FindActivity(book, u"祭祀"), marry = FindActivity(book, u"嫁娶");
    const TChoices unfollowed = ChoicesOf(Day(2, 55), book);   // 己未 of the 寅 month
    EXPECT_FALSE(Has(unfollowed.Favoured, worship));
    EXPECT_TRUE(Has(unfollowed.Forbidden, marry));
    const TChoices otherDay = ChoicesOf(Day(2, 5), book);      // 己巳: no 阳错
    EXPECT_TRUE(Has(otherDay.Favoured, worship) && Has(otherDay.Favoured, marry));
    const TChoices otherMonth = ChoicesOf(Day(3, 55), book);   // 己未 of the 卯 month
    EXPECT_TRUE(Has(otherMonth.Favoured, worship));
    EXPECT_TRUE(Has(otherMonth.Forbidden, marry));
}

// 卷十's days on which "止注…余事不注": only the activities named are written under 宜 (69b, of 晦日: "亦止宜祭祀等事
// 余事虽不忌亦不注宜"); what a god forbids stays 忌.
//   71a 月忌日 "止注祭祀宴会沐浴整容剃头整手足甲求医疗病补垣扫舍宇修饰垣墙平治道涂余事不注" (卷六 74b: "俗以每月
//     初五十四二十三日为月忌"): 甲子 of the 寅 month (开日, 四忌 "春甲子", 亥子日) favours 沐浴 and 入学 and forbids
//     嫁娶; on a 月忌日 沐浴 stays 宜, 入学 is neither, 嫁娶 stays 忌.
TEST(HuangliRules, OnTheMonthsAvoidedDaysOnlyTheNamedAreWritten) {
    const TMarkedCase kCases[] = {
        {2, 0, kMarkMonthAvoid, u"沐浴", 1, 1},
        {2, 0, kMarkMonthAvoid, u"入学", 1, 0},
        {2, 0, kMarkMonthAvoid, u"嫁娶", -1, -1},
    };
    ExpectMarks(kCases);
}

//   67a 无禄日 "止注祭祀解除沐浴整容剃头整手足甲扫舍宇修饰垣墙平治道涂破屋坏垣伐木余事不注与天德月德并则不以无禄论
//     寅年月甲辰日卯年月乙巳日 … 惟癸亥为干支俱尽日虽值天月二德 … 仍以无禄论", its days 卷五 54b "甲辰乙巳庚辰辛巳
//     丙申戊戌丁亥己丑壬申癸亥": in the 寅 month 乙巳 is one (平日: 平治道涂 宜, 嫁娶 still 忌), and so is 庚辰 (满日:
//     裁衣 not written), but not 壬辰 (满日 and 天德合: 裁衣 宜), 甲辰 (the 月建 fills its 禄), 丙申 (月德 "在丙") nor
//     丁巳 (not of the ten); in the 卯 month 乙巳 is not; in the 申 month 癸亥 is one though 天德 "在癸" stands (祭祀
//     宜 by 天德).
TEST(HuangliRules, DaysWithoutEmolumentWriteOnlyTheirActivities) {
    const TPlaceCase kPlaces[] = {
        {u"无禄日", 2, 41, true}, {u"无禄日", 2, 40, false}, {u"无禄日", 2, 32, false},
        {u"无禄日", 3, 41, false}, {u"无禄日", 8, 59, true}, {u"无禄日", 2, 53, false},
    };
    for (const TPlaceCase& c : kPlaces) {
        EXPECT_EQ(Stands(ChoicesOf(Day(c.Month, c.Cycle), Shipped()), c.God), c.Stands)
            << "month " << c.Month << " day " << c.Cycle;
    }
    const TGradeCase kCases[] = {
        {2, 41, u"平治道涂", 1}, {2, 41, u"嫁娶", -1}, {2, 16, u"裁衣", 0}, {2, 28, u"裁衣", 1}, {8, 59, u"祭祀", 1},
    };
    ExpectGrades(kCases);
}

// 卷十 64a 复日 重日: "忌破土安葬启攒与天德月德天德合月德合天赦六合并 … 则不忌亦不注宜": 己卯 of the 未 month (复日
// "六十二月戊巳日" read 己; 天德合 and 月德合 "在己") has 安葬 (favoured by 月德合) and 破土 neither; 甲午 of the 寅
// month (复日 甲, no 德, 天赦 or 六合) forbids 安葬, which 天愿 favours.
TEST(HuangliRules, RepeatedDaysWithAVirtueNeitherForbidNorFavour) {
    const TGradeCase kCases[] = {
        {7, 15, u"安葬", 0}, {7, 15, u"破土", 0}, {2, 30, u"安葬", -1},
    };
    ExpectGrades(kCases);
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
        {"神\t月建\t寅 卯 辰 巳 午 未 申 酉 戌 亥 子 丑\t出处\n等\t月建\t子X\t月建\t抵\t出处\n", "huangli.txt:2: 不是地支：X"},
        {"神\t月建\t寅 卯 辰 巳 午 未 申 酉 戌 亥 子 丑\t出处\n等\t月建\t子\t天德\t抵\t出处\n", "huangli.txt:2: 神煞未定义：天德"},
        {"等\t月建\t子\n", "huangli.txt:1: 等行应为：等、凶神、月建、吉神、仍忌之事、出处"},
        {"神\t伏日\t日 日 日 日 日 日 日 日 日 日 日 日\t出处\t伏天\n", "huangli.txt:1: 不是时令：伏天"},
        {"神\t月建\t寅 卯 辰 巳 午 未 申 酉 戌 亥 子 丑\t出处\n神\t月建\t日 日 日 日 日 日 日 日 日 日 日 日\t出处\t朔弦望日\n",
         "huangli.txt:2: 神煞重复：月建"},
        {"事\t祭祀\n止\t月忌日\t祭祀\t出处\n", "huangli.txt:2: 神煞未定义：月忌日"},
        {"止\t月忌日\n", "huangli.txt:1: 止行应为：止、神煞名、可注之事、出处"},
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
