#include "app/Dispatcher.h"

#include <array>

#include "app/Calculations.h"

namespace datecalc {
namespace {

// The routing table: row index of the function list -> its calculation.
constexpr std::array<TCalculation, kCalculationCount> kRoutes = {
    CalcUptime,             // 0
    CalcDaysBetween,        // 1
    CalcHoursBetween,       // 2
    CalcMinutesBetween,     // 3
    CalcSecondsBetween,     // 4
    CalcAddDays,            // 5
    CalcAddHours,           // 6
    CalcAddMinutes,         // 7
    CalcAddSeconds,         // 8
    CalcWeekday,            // 9
    CalcAge,                // 10
    CalcStarSign,           // 11
    CalcSolarToLunar,       // 12
    CalcLunarToSolar,       // 13
    CalcChineseCharacters,  // 14
    CalcDaysPassedInYear,   // 15
    CalcDaysLeftInYear,     // 16
    CalcDaysLeftInMonth,    // 17
    CalcZodiac,             // 18
    CalcSolarTerm,          // 19
    CalcDateGanZhi,         // 20
    CalcHourGanZhi,         // 21
    CalcWeeksBetween,       // 22
    CalcWeekdaysOfYear,     // 23
    CalcWeekdaysOfMonth,    // 24
    CalcDueDate,            // 25
    CalcNextPeriod,         // 26
    CalcTimeLived,          // 27
    CalcUnixTime,           // 28
    CalcWeekOfMonth,        // 29
    CalcMothersDay,         // 30
    CalcFathersDay,         // 31
    CalcZodiacYears,        // 32
    CalcLunarBirthdays,     // 33
    CalcSpringFestival,     // 34
    CalcLanternFestival,    // 35
    CalcQingming,           // 36
    CalcQixi,               // 37
    CalcMidAutumn,          // 38
    CalcDoubleNinth,        // 39
    CalcDragonBoat,         // 40
    CalcWorkingDaysLater,   // 41
    CalcBirthDateFromId,    // 42
};

}  // namespace

void RunCalculation(std::int32_t index, TCalcFrame& frame) {
    frame.Memo1.Clear();
    if (index < 0 || index >= kCalculationCount) return;
    kRoutes[static_cast<std::size_t>(index)](frame);
}

TText SecondsToClockText(std::int64_t seconds) {
    return FormatText(u"%-.2d:%-.2d:%-.2d", {seconds / 3600, seconds % 3600 / 60, seconds % 60});
}

}  // namespace datecalc
