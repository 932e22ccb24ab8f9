// The almanac day's cycles (Tier A) against the book and printed almanacs.
//
// Sources:
// - 《钦定协纪辨方书》卷二十七 月表八 八月 (四库全书本, zhonghuashu.com wiki and kanripo.org KR3g0051): "月建在酉月破在卯",
//   and for each 干支 day of the 酉 month its 纳音 and 建除 ("甲子海中金义平日 … 戊午天上火义收").
// - A printed almanac's pages (huangli.0564bbs.cn/huangli/2024-09-18.html and 2024-09-21.html): 2024-09-18 乙酉,
//   值神 玉堂, 建 (凶煞 月建), 冲兔 煞东, 轸宿, 彭祖 "乙不栽植千株不长 酉不宴客醉坐颠狂" (the book's 会客), 井泉水;
//   2024-09-21 戊子, 司命, 平, 冲马 煞南, 氐宿, the 时辰 from 壬子 金匮 天德 白虎 玉堂 天牢 玄武 司命 勾陈 青龙 明堂 天刑 朱雀.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/ganzhi/Sexagenary.h"
#include "calendar/huangli/Cycles.h"
#include "calendar/huangli/DayAlmanac.h"
#include "core/DateTime.h"

namespace datecalc::huangli {
namespace {

std::int64_t Day(std::int32_t y, std::int32_t m, std::int32_t d) { return DayNumberFromCivil(y, m, d); }

// The book's 建除 of every 干支 day of the 酉 month, 甲子 first (卷二十七, the last character of each entry).
constexpr std::u16string_view kBookOfficersInYouMonth =
    u"平定执破危成收开闭建除满平定执破危成收开闭建除满平定执破危成收开闭建除满平定执破危成收开闭建除满平定执破危成收";
// The book's 纳音 of the same days, two a name (路傍 for 路旁, 𬬻 for 炉, 白镴 for 白蜡, 井泉 for 泉中, 砂石 for 砂中,
// 钏金 for 钗钏金 in that copy); written here in the common forms the program shows.
constexpr std::u16string_view kNayinInOrder[] = {
    u"海中金", u"炉中火", u"大林木", u"路旁土", u"剑锋金", u"山头火", u"涧下水", u"城头土", u"白蜡金", u"杨柳木",
    u"泉中水", u"屋上土", u"霹雳火", u"松柏木", u"长流水", u"砂中金", u"山下火", u"平地木", u"壁上土", u"金箔金",
    u"覆灯火", u"天河水", u"大驿土", u"钗钏金", u"桑柘木", u"大溪水", u"沙中土", u"天上火"};

TEST(HuangliCycles, TheBooksEighthMonthTable) {
    for (std::int32_t cycle = 0; cycle < static_cast<std::int32_t>(kBookOfficersInYouMonth.size()); ++cycle) {
        SCOPED_TRACE(cycle);
        EXPECT_EQ(kOfficers[OfficerIndex(cycle % 12, 9)], kBookOfficersInYouMonth.substr(static_cast<std::size_t>(cycle), 1));
        EXPECT_EQ(kNayin[cycle / 2], kNayinInOrder[cycle / 2]);
    }
}

// Every 月建 × every 干支 day: the book's invariants. The 月破 of each month as the book's 月表 give it
// ("正月 … 月破在申" … "八月 … 月建在酉月破在卯"), 小耗 on the day before it (正月在未).
TEST(HuangliCycles, SevenHundredTwentyDays) {
    constexpr std::int32_t kMonthBreak[12] = {6, 7, 8, 9, 10, 11, 0, 1, 2, 3, 4, 5};  // index = 月建: 子月 破午 …
    constexpr std::int32_t kSmallLoss[12] = {5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 3, 4};
    constexpr std::u16string_view kClashAnimal[12] = {u"马", u"羊", u"猴", u"鸡", u"狗", u"猪",
                                                      u"鼠", u"牛", u"虎", u"兔", u"龙", u"蛇"};
    for (std::int32_t month = 0; month < 12; ++month) {
        for (std::int32_t cycle = 0; cycle < 60; ++cycle) {
            const std::int32_t branch = cycle % 12;
            SCOPED_TRACE(std::to_string(month) + " " + std::to_string(cycle));
            const std::u16string_view officer = kOfficers[OfficerIndex(branch, month)];
            EXPECT_EQ(officer == u"破", branch == kMonthBreak[month]);
            EXPECT_EQ(officer == u"执", branch == kSmallLoss[month]);
            EXPECT_EQ(officer == u"建", branch == month);
            EXPECT_EQ(kAnimals[ClashBranch(branch)], kClashAnimal[branch]);
        }
    }
}

TEST(HuangliCycles, GreenDragonByMonth) {
    // 寅申需加子，卯酉却在寅，辰戌龙位上，巳亥午中寻，子午临申地，丑未戌上行.
    constexpr std::int32_t kDragon[12] = {8, 10, 0, 2, 4, 6, 8, 10, 0, 2, 4, 6};  // index = 月建
    for (std::int32_t month = 0; month < 12; ++month) {
        EXPECT_EQ(kDeities[DeityIndex(kDragon[month], month)], u"青龙") << month;
    }
}

struct TPrinted {
    std::int32_t Y, M, D;
    std::u16string_view GanZhi, Deity, Officer, Clash, Sha, Mansion, Nayin;
};

TEST(HuangliDay, PrintedAlmanacPages) {
    const TPrinted kPages[] = {
        {2024, 9, 18, u"乙酉", u"玉堂", u"建", u"兔", u"东", u"轸", u"泉中水"},
        {2024, 9, 21, u"戊子", u"司命", u"平", u"马", u"南", u"氐", u"霹雳火"},
    };
    for (const TPrinted& page : kPages) {
        const TDayAlmanac day = DayAlmanacOf(Day(page.Y, page.M, page.D));
        EXPECT_EQ(SexagenaryNames[day.Cycle], page.GanZhi);
        EXPECT_EQ(kDeities[day.Deity], page.Deity);
        EXPECT_EQ(kOfficers[day.Officer], page.Officer);
        EXPECT_EQ(kAnimals[ClashBranch(day.Branch())], page.Clash);
        EXPECT_EQ(kShaDirection[day.Branch()], page.Sha);
        EXPECT_EQ(kMansions[day.Mansion], page.Mansion);
        EXPECT_EQ(kNayin[day.Cycle / 2], page.Nayin);
        EXPECT_EQ(kBranches[day.MonthBranch], u"酉");
    }
    const TDayAlmanac day = DayAlmanacOf(Day(2024, 9, 21));
    constexpr std::u16string_view kPeriods[12] = {u"金匮", u"天德", u"白虎", u"玉堂", u"天牢", u"玄武",
                                                  u"司命", u"勾陈", u"青龙", u"明堂", u"天刑", u"朱雀"};
    EXPECT_EQ(SexagenaryNames[FirstPeriodCycle(day.Cycle)], u"壬子");
    for (std::int32_t b = 0; b < 12; ++b) EXPECT_EQ(kDeities[DeityIndex(b, day.Branch())], kPeriods[b]) << b;
}

// 七曜: over 400 Gregorian years, 房 虚 昴 星 fall on Sundays and only there.
TEST(HuangliDay, SunMansionsOnlyOnSundays) {
    using namespace std::chrono;
    const sys_days first = year_month_day{year{2000}, January, day{1}};
    const std::int64_t firstNumber = Day(2000, 1, 1);
    for (std::int64_t i = 0; i < 146'097; ++i) {
        const bool sunday = weekday{first + days{i}} == Sunday;
        const std::u16string_view m = kMansions[MansionIndex(firstNumber + i)];
        const bool sunMansion = m == u"房" || m == u"虚" || m == u"昴" || m == u"星";
        ASSERT_EQ(sunday, sunMansion) << i;
    }
}

// The seconds from the civil midnight nearest the instant (UTC+8, local mean time before 1929).
double SecondsFromMidnight(double jdUt) {
    const double civil = (jdUt - almanac::kJdOfDayNumberZero + almanac::CivilOffsetDays(jdUt)) * 86'400.0;
    const double fromMidnight = std::fmod(civil, 86'400.0);
    return std::min(fromMidnight, 86'400.0 - fromMidnight);
}

// Every 节 day of 1800..2100 (days before 1899-12-30 have negative numbers): the new month holds the whole day, so the day's 建除 repeats the day before's
// (叠日) and the month before is the one just ended. The 节 within a minute of a midnight are counted: the
// rule must hold for them as for the others.
TEST(HuangliDay, JieDaysRepeatTheDayBefore) {
    std::int32_t nearMidnight = 0;
    for (std::int32_t y = 1800; y <= 2100; ++y) {
        const almanac::TTermYear& terms = almanac::SolarTermsOf(y);
        for (std::int32_t t = 0; t < 24; t += 2) {
            const std::int32_t civil = terms.Terms[static_cast<std::size_t>(t)].CivilDay;
            const TDayAlmanac on = DayAlmanacOf(civil);
            const TDayAlmanac before = DayAlmanacOf(civil - 1);
            SCOPED_TRACE(std::to_string(y) + " " + std::to_string(t));
            ASSERT_EQ(on.Jie, t);
            EXPECT_EQ(before.Jie, -1);
            EXPECT_EQ(on.MonthBranch, (t / 2 + 1) % 12);
            EXPECT_EQ(before.MonthBranch, t / 2);
            EXPECT_EQ(on.Officer, before.Officer);
            if (SecondsFromMidnight(almanac::SolarTermJdUt(y, t)) < 60) ++nearMidnight;
        }
    }
    EXPECT_GT(nearMidnight, 0);
}

// The 九星 year turns on the 立春 day: 2026-02-04 (立春 04:02) is 一白, the day before 二黑 (2025).
TEST(HuangliDay, StarYearTurnsOnTheStartOfSpring) {
    EXPECT_EQ(kStars[DayAlmanacOf(Day(2026, 2, 4)).YearStarNumber], u"一白");
    EXPECT_EQ(kStars[DayAlmanacOf(Day(2026, 2, 3)).YearStarNumber], u"二黑");
    EXPECT_EQ(kStars[DayAlmanacOf(Day(2026, 2, 4)).MonthStarNumber], u"八白");   // 午 year, 正月
    EXPECT_EQ(kStars[DayAlmanacOf(Day(2026, 2, 3)).MonthStarNumber], u"九紫");   // 巳 year, 腊月
    EXPECT_NO_THROW(DayAlmanacOf(Day(1, 1, 1)));
    EXPECT_NO_THROW(DayAlmanacOf(Day(9999, 12, 31)));
}

// Walks the days first..last one after another: the month moves on by one branch exactly on the 节 days and
// keeps it otherwise, and the 九星 year turns only on 立春 days.
void CheckDaysInOrder(std::int64_t first, std::int64_t last) {
    TDayAlmanac before = DayAlmanacOf(first);
    for (std::int64_t d = first + 1; d <= last; ++d) {
        const TDayAlmanac day = DayAlmanacOf(d);
        if (day.Jie >= 0) {
            ASSERT_EQ(day.MonthBranch, (before.MonthBranch + 1) % 12) << d;
            ASSERT_EQ(day.Officer, before.Officer) << d;
        } else {
            ASSERT_EQ(day.MonthBranch, before.MonthBranch) << d;
        }
        ASSERT_EQ(day.StarYear != before.StarYear, day.Jie == 2) << d;
        before = day;
    }
}

// Every day of 1900-2100; whole years every 50 years over 1..9999 (each with its twelve 节 days), and the
// years at both ends of the range and around the change of calendar in 1582, each walked from the last day
// of the year before.
TEST(HuangliDay, DaysOfTheRangeInOrder) {
    CheckDaysInOrder(Day(1900, 1, 1), Day(2100, 12, 31));
    CheckDaysInOrder(kMinDayNumber, Day(3, 12, 31));
    CheckDaysInOrder(Day(1580, 12, 31), Day(1583, 12, 31));
    CheckDaysInOrder(Day(9996, 12, 31), kMaxDayNumber);
    for (std::int32_t y = 50; y < 9999; y += 50) {
        SCOPED_TRACE(y);
        CheckDaysInOrder(Day(y - 1, 12, 31), Day(y, 12, 31));
    }
}

struct TMarkCase {
    std::int32_t Y, M, D;
    std::int32_t Mark;
    bool Has;
};

// The day marks against published dates (Beijing time): 三伏 of 2011 began 07-14 (初伏), 07-24 (中伏), 08-13
// (末伏); 春分 2024 fell on 03-20 (癸未: the 戊 days 03-15 and 03-25 lie five days either side, the one before is
// taken) and 秋分 on 09-22 (己丑: 戊子 09-21 the nearest, 卷十二 "二分前后近戊为社"); 立秋 2024 on 08-07 (土王用事:
// 07-20 … 08-06); 望 on 2024-09-18 at 10:34, which is 八月十六, so 09-14 is 十二 and 09-17 十五; 霜降 2024 on 10-23,
// 立春 2025 on 02-03.
TEST(HuangliDay, DayMarksFallOnTheirDays) {
    const TMarkCase kCases[] = {
        {2011, 7, 14, kMarkDogOrAltar, true},  {2011, 7, 24, kMarkDogOrAltar, true},
        {2011, 8, 13, kMarkDogOrAltar, true},  {2011, 7, 15, kMarkDogOrAltar, false},
        {2024, 3, 15, kMarkDogOrAltar, true},  {2024, 3, 25, kMarkDogOrAltar, false},
        {2024, 9, 21, kMarkDogOrAltar, true},  {2024, 9, 22, kMarkDogOrAltar, false},
        {2024, 7, 19, kMarkEarthRules, false}, {2024, 7, 20, kMarkEarthRules, true},
        {2024, 8, 6, kMarkEarthRules, true},   {2024, 8, 7, kMarkEarthRules, false},
        {2024, 9, 18, kMarkMoonQuarter, true}, {2024, 9, 19, kMarkMoonQuarter, false},
        {2024, 9, 14, kMarkTwelfth, true},     {2024, 9, 17, kMarkTwelfth, false},
        {2024, 9, 17, kMarkFifteenth, true},   {2024, 9, 18, kMarkFifteenth, false},
        {2024, 10, 22, kMarkFrostToSpring, false}, {2024, 10, 23, kMarkFrostToSpring, true},
        {2024, 12, 31, kMarkFrostToSpring, true},  {2025, 2, 2, kMarkFrostToSpring, true},
        {2025, 2, 3, kMarkFrostToSpring, false},
        // 月忌日: 中秋 2024 is 09-17, so 八月初五 09-07, 十四 09-16, 廿三 09-25
        {2024, 9, 7, kMarkMonthAvoid, true},   {2024, 9, 16, kMarkMonthAvoid, true},
        {2024, 9, 25, kMarkMonthAvoid, true},  {2024, 9, 24, kMarkMonthAvoid, false},
        {2024, 9, 17, kMarkMonthAvoid, false},
    };
    for (const TMarkCase& c : kCases) {
        EXPECT_EQ(DayAlmanacOf(Day(c.Y, c.M, c.D)).HasMark(c.Mark), c.Has)
            << c.Y << "-" << c.M << "-" << c.D << " " << c.Mark;
    }
    TDayAlmanac day = DayAlmanacOf(Day(2024, 9, 17));
    PlaceLunarDay(day, 12);
    EXPECT_TRUE(day.HasMark(kMarkTwelfth));
    EXPECT_FALSE(day.HasMark(kMarkFifteenth));
    PlaceLunarDay(day, 23);
    EXPECT_TRUE(day.HasMark(kMarkMonthAvoid));
    EXPECT_FALSE(day.HasMark(kMarkTwelfth));
}

}  // namespace
}  // namespace datecalc::huangli
