#include "calendar/huangli/DayAlmanac.h"

#include <limits>
#include <stdexcept>

#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/ganzhi/Sexagenary.h"
#include "calendar/huangli/Cycles.h"
#include "calendar/seasons/Seasons.h"
#include "core/DateTime.h"

namespace datecalc::huangli {
namespace {

// The 节 are the terms of even index (小寒 0, 立春 2 .. 大雪 22); the month of 节 t has the branch t / 2 + 1.
constexpr std::int32_t MonthBranchOfJie(std::int32_t term) noexcept { return Mod(term / 2 + 1, 12); }
static_assert(MonthBranchOfJie(2) == 2 && MonthBranchOfJie(0) == 1 && MonthBranchOfJie(22) == 0);

// Terms by their index in almanac::SolarTermNames.
constexpr std::int32_t kChunFen = 5, kQiuFen = 17, kShuangJiang = 19;
constexpr std::int32_t kFourBeginnings[] = {2, 8, 14, 20};  // 立春 立夏 立秋 立冬
constexpr std::int32_t kEarthDays = 18;                     // 土王用事: the days before each of them
constexpr std::int32_t kStemWu = 4;                         // 戊
constexpr std::int32_t kBranchXu = 10, kBranchHai = 11, kBranchZi = 0, kBranchChou = 1;

constexpr std::uint32_t Bit(std::int32_t mark) noexcept { return 1U << mark; }

// The 戊 day nearest a day (the one before on a tie of five days either side).
std::int64_t NearestWu(std::int64_t day) noexcept {
    const std::int32_t ahead = Mod(kStemWu - DayCyclePosition(day) % 10, 10);
    return ahead < 5 ? day + ahead : day + ahead - 10;
}

std::uint32_t SeasonMarks(std::int64_t dayNumber, std::int32_t year, std::int32_t monthBranch) {
    std::uint32_t marks = 0;
    const seasons::TDogDays dog = seasons::DogDaysOf(year);
    const almanac::TTermYear& terms = almanac::SolarTermsOf(year);
    if (dayNumber == dog.Chu || dayNumber == dog.Zhong || dayNumber == dog.Mo ||
        dayNumber == NearestWu(terms.Terms[kChunFen].CivilDay) || dayNumber == NearestWu(terms.Terms[kQiuFen].CivilDay)) {
        marks |= Bit(kMarkDogOrAltar);
    }
    // 立春 of the next year lies in February: its 18 days never reach back into this year.
    for (const std::int32_t t : kFourBeginnings) {
        const std::int32_t begins = terms.Terms[static_cast<std::size_t>(t)].CivilDay;
        if (dayNumber >= begins - kEarthDays && dayNumber < begins) marks |= Bit(kMarkEarthRules);
    }
    if (seasons::MoonPhaseMinuteOnDay(dayNumber)) marks |= Bit(kMarkMoonQuarter);
    if (monthBranch == kBranchHai || monthBranch == kBranchZi || monthBranch == kBranchChou ||
        (monthBranch == kBranchXu && dayNumber >= terms.Terms[kShuangJiang].CivilDay)) {
        marks |= Bit(kMarkFrostToSpring);
    }
    return marks;
}

}  // namespace

void PlaceLunarDay(TDayAlmanac& day, std::int32_t lunarDay) noexcept {
    day.Marks &= ~(Bit(kMarkTwelfth) | Bit(kMarkFifteenth) | Bit(kMarkMonthAvoid));
    if (lunarDay == 12) day.Marks |= Bit(kMarkTwelfth);
    if (lunarDay == 15) day.Marks |= Bit(kMarkFifteenth);
    if (lunarDay == 5 || lunarDay == 14 || lunarDay == 23) day.Marks |= Bit(kMarkMonthAvoid);
}

TDayAlmanac DayAlmanacOf(std::int64_t dayNumber) {
    if (dayNumber < kMinDayNumber || dayNumber > kMaxDayNumber) throw std::out_of_range("no such day for the almanac");
    TDayAlmanac out;
    out.Day = dayNumber;
    out.Cycle = DayCyclePosition(dayNumber);
    const std::int32_t year = CivilFromDayNumber(dayNumber).Year;
    // The latest 节 on or before the day: 小寒 of the next year may fall on 31 December.
    std::int32_t bestDay = std::numeric_limits<std::int32_t>::min();
    std::int32_t bestTerm = 0;
    for (std::int32_t y = year - 1; y <= year + 1; ++y) {
        const almanac::TTermYear& terms = almanac::SolarTermsOf(y);
        for (std::int32_t t = 0; t < 24; t += 2) {
            const std::int32_t civil = terms.Terms[static_cast<std::size_t>(t)].CivilDay;
            if (civil <= dayNumber && civil > bestDay) {
                bestDay = civil;
                bestTerm = t;
            }
        }
        if (dayNumber >= terms.Terms[2].CivilDay) out.StarYear = y;  // 立春 on or before the day
    }
    out.MonthBranch = MonthBranchOfJie(bestTerm);
    if (bestDay == dayNumber) {
        out.Jie = bestTerm;
        if (const auto instant = almanac::SolarTermBeginningOn(dayNumber)) out.JieJdUt = instant->JdUt;
    }
    const std::int32_t branch = out.Branch();
    out.Officer = OfficerIndex(branch, out.MonthBranch);
    out.Deity = DeityIndex(branch, out.MonthBranch);
    out.Mansion = MansionIndex(dayNumber);
    out.YearStarNumber = YearStar(out.StarYear);
    out.MonthStarNumber = MonthStar(out.StarYear, out.MonthBranch);
    out.Marks = SeasonMarks(dayNumber, year, out.MonthBranch);
    if (const auto lunar = almanac::LunarDateOfDay(dayNumber)) PlaceLunarDay(out, lunar->Day);
    return out;
}

std::int32_t FirstPeriodCycle(std::int32_t dayCycle) noexcept { return Mod(dayCycle % 5 * 12, 60); }

}  // namespace datecalc::huangli
