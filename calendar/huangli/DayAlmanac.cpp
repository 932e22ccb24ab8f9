#include "calendar/huangli/DayAlmanac.h"

#include <limits>
#include <stdexcept>

#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/ganzhi/Sexagenary.h"
#include "calendar/huangli/Cycles.h"
#include "core/DateTime.h"

namespace datecalc::huangli {
namespace {

// The 节 are the terms of even index (小寒 0, 立春 2 .. 大雪 22); the month of 节 t has the branch t / 2 + 1.
constexpr std::int32_t MonthBranchOfJie(std::int32_t term) noexcept { return Mod(term / 2 + 1, 12); }
static_assert(MonthBranchOfJie(2) == 2 && MonthBranchOfJie(0) == 1 && MonthBranchOfJie(22) == 0);

}  // namespace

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
    return out;
}

std::int32_t FirstPeriodCycle(std::int32_t dayCycle) noexcept { return Mod(dayCycle % 5 * 12, 60); }

}  // namespace datecalc::huangli
