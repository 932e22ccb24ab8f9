#pragma once
// The fixed cycles of the almanac day (Tier A: every almanac agrees on them once the month is fixed).
// Branches are numbered 0 = 子 .. 11 = 亥, stems 0 = 甲 .. 9 = 癸, a stem-branch day 0 = 甲子 .. 59 = 癸亥
// (calendar/ganzhi/Sexagenary.h), a month by the branch of its 建 (寅 = 2 from 立春).
//
//   OfficerIndex(0, 9)        // 3 (平): a 子 day of the 酉 month, (子 − 酉) mod 12
//   DeityIndex(9, 9)          // 7 (玉堂): in 卯/酉 months 青龙 stands on 寅
//   YearStar(2026)            // 1 (一白)
//   MonthStar(2026, 2)        // 8 (八白): 正月 of a 子午卯酉 year
//   MansionIndex(DayNumberFromCivil(2024, 9, 18))   // 27 (轸)
//
// Nothing here fails: arguments outside their stated ranges are reduced into them.
#include <cstdint>
#include <string_view>

namespace datecalc::huangli {

constexpr std::int32_t Mod(std::int64_t a, std::int32_t n) noexcept {
    return static_cast<std::int32_t>((a % n + n) % n);
}

// Index = branch.
inline constexpr std::u16string_view kBranches[12] = {u"子", u"丑", u"寅", u"卯", u"辰", u"巳",
                                                      u"午", u"未", u"申", u"酉", u"戌", u"亥"};
inline constexpr std::u16string_view kAnimals[12] = {u"鼠", u"牛", u"虎", u"兔", u"龙", u"蛇",
                                                     u"马", u"羊", u"猴", u"鸡", u"狗", u"猪"};

// 建除十二值, index = (日支 − 月建) mod 12.
inline constexpr std::u16string_view kOfficers[12] = {u"建", u"除", u"满", u"平", u"定", u"执",
                                                      u"破", u"危", u"成", u"收", u"开", u"闭"};
constexpr std::int32_t OfficerIndex(std::int32_t dayBranch, std::int32_t monthBranch) noexcept {
    return Mod(dayBranch - monthBranch, 12);
}
inline constexpr std::int32_t kOfficerBreak = 6;  // 破
inline constexpr std::int32_t kOfficerHold = 5;   // 执

// 黄道/黑道 十二值神 in their order from 青龙; Yellow[i] is true for the 黄道 ones.
inline constexpr std::u16string_view kDeities[12] = {u"青龙", u"明堂", u"天刑", u"朱雀", u"金匮", u"天德",
                                                     u"白虎", u"玉堂", u"天牢", u"玄武", u"司命", u"勾陈"};
inline constexpr bool kDeityYellow[12] = {true, true, false, false, true, true, false, true, false, false, true, false};
// 青龙 stands on 子 in 寅/申 months, 寅 in 卯/酉, 辰 in 辰/戌, 午 in 巳/亥, 申 in 子/午, 戌 in 丑/未: two branches
// on for each month after 寅, six months round. The same rule with the day's branch places the 时辰's.
constexpr std::int32_t GreenDragonBranch(std::int32_t ruler) noexcept { return 2 * Mod(ruler - 2, 6); }
constexpr std::int32_t DeityIndex(std::int32_t branch, std::int32_t ruler) noexcept {
    return Mod(branch - GreenDragonBranch(ruler), 12);
}

// 冲: the branch six on; 煞 by the day's 三合 group: 申子辰 南, 寅午戌 北, 亥卯未 西, 巳酉丑 东. Index = day branch.
constexpr std::int32_t ClashBranch(std::int32_t dayBranch) noexcept { return Mod(dayBranch + 6, 12); }
inline constexpr std::u16string_view kShaDirection[12] = {u"南", u"东", u"北", u"西", u"南", u"东",
                                                          u"北", u"西", u"南", u"东", u"北", u"西"};

// 彭祖百忌: index = stem, then index = branch.
inline constexpr std::u16string_view kPengzuStem[10] = {
    u"甲不开仓财物耗散", u"乙不栽植千株不长", u"丙不修灶必见灾殃", u"丁不剃头头必生疮", u"戊不受田田主不祥",
    u"己不破券二比并亡", u"庚不经络织机虚张", u"辛不合酱主人不尝", u"壬不汲水更难提防", u"癸不词讼理弱敌强"};
inline constexpr std::u16string_view kPengzuBranch[12] = {
    u"子不问卜自惹祸殃", u"丑不冠带主不还乡", u"寅不祭祀神鬼不尝", u"卯不穿井水泉不香",
    u"辰不哭泣必主重丧", u"巳不远行财物伏藏", u"午不苫盖屋主更张", u"未不服药毒气入肠",
    u"申不安床鬼祟入房", u"酉不会客醉坐颠狂", u"戌不吃犬作怪上床", u"亥不嫁娶不利新郎"};

// 纳音: index = stem-branch day / 2 (甲子乙丑 海中金 .. 壬戌癸亥 大海水).
inline constexpr std::u16string_view kNayin[30] = {
    u"海中金", u"炉中火", u"大林木", u"路旁土", u"剑锋金", u"山头火", u"涧下水", u"城头土", u"白蜡金", u"杨柳木",
    u"泉中水", u"屋上土", u"霹雳火", u"松柏木", u"长流水", u"砂中金", u"山下火", u"平地木", u"壁上土", u"金箔金",
    u"覆灯火", u"天河水", u"大驿土", u"钗钏金", u"桑柘木", u"大溪水", u"沙中土", u"天上火", u"石榴木", u"大海水"};

// 二十八宿 from 角; each keeps its 七曜 (木 金 土 日 月 火 水, seven round), so 房 虚 昴 星 are the 日 ones.
inline constexpr std::u16string_view kMansions[28] = {
    u"角", u"亢", u"氐", u"房", u"心", u"尾", u"箕", u"斗", u"牛", u"女", u"虚", u"危", u"室", u"壁",
    u"奎", u"娄", u"胃", u"昴", u"毕", u"觜", u"参", u"井", u"鬼", u"柳", u"星", u"张", u"翼", u"轸"};
// The day's mansion runs continuously, 28 days round, in step with the week: day number 0 (1899-12-30,
// a Saturday) is 氐 (2), so every Sunday (day number ≡ 1 mod 7) holds 房, 虚, 昴 or 星. Anchored on the
// printed almanac of 2024-09-18 (轸, a Wednesday; tests/huangli).
inline constexpr std::int32_t kMansionOfDayZero = 2;
constexpr std::int32_t MansionIndex(std::int64_t dayNumber) noexcept { return Mod(dayNumber + kMansionOfDayZero, 28); }

// 紫白九星 of the 三元 school: 1 = 一白 .. 9 = 九紫. The year star falls by one a year, 一白 in 上元甲子 1864
// (and every 180 years before and after); its year begins at 立春.
inline constexpr std::u16string_view kStars[1 + 9] = {u"", u"一白", u"二黑", u"三碧", u"四绿", u"五黄",
                                                      u"六白", u"七赤", u"八白", u"九紫"};
constexpr std::int32_t YearStar(std::int64_t year) noexcept { return Mod(10 - Mod(year - 1864, 9) - 1, 9) + 1; }
// The month star: 正月 (寅) of a 子午卯酉 year is 八白, of a 辰戌丑未 year 五黄, of a 寅申巳亥 year 二黑, then one
// less each month; monthBranch 2 (寅) .. 1 (丑) of that 立春 year.
constexpr std::int32_t MonthStar(std::int64_t year, std::int32_t monthBranch) noexcept {
    constexpr std::int32_t kFirst[3] = {8, 5, 2};  // index = year branch mod 3: 子午卯酉 0, 辰戌丑未 1, 寅申巳亥 2
    const std::int32_t yearBranch = Mod(year - 4, 12);
    const std::int32_t first = kFirst[yearBranch % 3];
    return Mod(first - 1 - Mod(monthBranch - 2, 12), 9) + 1;
}

static_assert(YearStar(2024) == 3 && YearStar(2025) == 2 && YearStar(2026) == 1 && YearStar(2027) == 9);
static_assert(MonthStar(2024, 2) == 5 && MonthStar(2026, 2) == 8 && MonthStar(2025, 1) == 9);
static_assert(OfficerIndex(2, 2) == 0 && ClashBranch(7) == 1 && GreenDragonBranch(8) == 0);

}  // namespace datecalc::huangli
