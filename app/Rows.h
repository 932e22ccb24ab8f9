#pragma once
// The function list: one line per row, read by the window's list, the quick search, the help area,
// the command line and the dispatcher alike. A row's index is its place in kRows.
//
//   kRows[12].ListText       // u"公历日期转成农历"
//   kRows[12].HelpText       // kHelpDates
//   kRows[12].Handler        // CalcSolarToLunar
//   kRows[52].Events         // EventsAnniversaries: the answer as calendar events (app/RowEvents.h)
//   kRows[12].Events         // nullptr: the answer is no list of dated events
//   kRowCount                // the number of rows; indices run 0 .. kRowCount - 1
//
// Adding a calculation: one line at the end of kRows, its handler (declared in app/Calculations.h)
// and, when no existing one fits, its help text (app/HelpTexts.h). A row whose answer lists dated
// events (holidays, festivals, birthdays, anniversaries) names its events function as a fourth item.
#include <cstdint>
#include <iterator>
#include <string_view>

#include "app/Calculations.h"
#include "app/HelpTexts.h"

namespace datecalc {

struct TRow {
    std::u16string_view ListText;  // eight characters, unique
    std::u16string_view HelpText;
    TCalculation Handler;
    TEventMaker Events = nullptr;  // how the answer becomes calendar events; none by default
};

// Layout: {list text, help text, handler[, events]}, in list order; the comment is the row's index.
inline constexpr TRow kRows[] = {
    {u"计算开机多长时间", kHelpPressOnly, CalcUptime},  // 0
    {u"两个日期相差天数", kHelpTwoDates, CalcDaysBetween},  // 1
    {u"两个日期相差时数", kHelpTwoDates, CalcHoursBetween},  // 2
    {u"两个日期相差分数", kHelpTwoDates, CalcMinutesBetween},  // 3
    {u"两个日期相差秒数", kHelpTwoDates, CalcSecondsBetween},  // 4
    {u"计算日期加减天数", kHelpDateAndCount, CalcAddDays},  // 5
    {u"计算日期加减时数", kHelpDateAndCount, CalcAddHours},  // 6
    {u"计算日期加减分数", kHelpDateAndCount, CalcAddMinutes},  // 7
    {u"计算日期加减秒数", kHelpDateAndCount, CalcAddSeconds},  // 8
    {u"计算日期是星期几", kHelpDates, CalcWeekday},  // 9
    {u"出生年月日算年龄", kHelpDates, CalcAge},  // 10
    {u"出生年月日算星座", kHelpDates, CalcStarSign},  // 11
    {u"公历日期转成农历", kHelpDates, CalcSolarToLunar},  // 12
    {u"农历日期转成公历", kHelpDates, CalcLunarToSolar},  // 13
    {u"日期转换汉字日期", kHelpDates, CalcChineseCharacters},  // 14
    {u"一年过去了多少天", kHelpDates, CalcDaysPassedInYear},  // 15
    {u"一年还余下多少天", kHelpDates, CalcDaysLeftInYear},  // 16
    {u"本月还余下多少天", kHelpDates, CalcDaysLeftInMonth},  // 17
    {u"出生年月计算属相", kHelpDates, CalcZodiac},  // 18
    {u"日期计算十二节气", kHelpDates, CalcSolarTerm},  // 19
    {u"日期计算天干地支", kHelpDates, CalcDateGanZhi},  // 20
    {u"时间计算天干地支", kHelpDateTimes, CalcHourGanZhi},  // 21
    {u"两个日期间隔星期", kHelpTwoDates, CalcWeeksBetween},  // 22
    {u"某年所有的星期几", kHelpDateAndWeekday, CalcWeekdaysOfYear},  // 23
    {u"某月所有的星期几", kHelpDateAndWeekday, CalcWeekdaysOfMonth},  // 24
    {u"推算宝宝的预产期", kHelpLastPeriod, CalcDueDate},  // 25
    {u"推算女性的月经期", kHelpPeriodAndCycle, CalcNextPeriod},  // 26
    {u"到今天活了的时间", kHelpBirthDateTime, CalcTimeLived},  // 27
    {u"日期时间转为Unix", kHelpDateQueries, CalcUnixTime},  // 28
    {u"日期是该月第几周", kHelpDateQueries, CalcWeekOfMonth},  // 29
    {u"计算某年的母亲节", kHelpYear, CalcMothersDay, EventsMothersDay},  // 30
    {u"计算某年的父亲节", kHelpYear, CalcFathersDay, EventsFathersDay},  // 31
    {u"前后一百年同属相", kHelpAnimal, CalcZodiacYears},  // 32
    {u"一百岁中公历生日", kHelpLunarBirthDate, CalcLunarBirthdays, EventsLunarBirthdays},  // 33
    {u"指定年份大年初一", kHelpYear, CalcSpringFestival, EventsSpringFestival},  // 34
    {u"指定年份正月十五", kHelpYear, CalcLanternFestival, EventsLanternFestival},  // 35
    {u"指定年份的清明节", kHelpYear, CalcQingming, EventsQingming},  // 36
    {u"指定年份的七夕节", kHelpYear, CalcQixi, EventsQixi},  // 37
    {u"指定年份的中秋节", kHelpYear, CalcMidAutumn, EventsMidAutumn},  // 38
    {u"指定年份的重阳节", kHelpYear, CalcDoubleNinth, EventsDoubleNinth},  // 39
    {u"指定年份的端午节", kHelpYear, CalcDragonBoat, EventsDragonBoat},  // 40
    {u"多少个工作后日期", kHelpDateAndWorkingDays, CalcWorkingDaysLater},  // 41
    {u"身份证推出生日期", kHelpIdNumbers, CalcBirthDateFromId},  // 42
    {u"法定工作日后日期", kHelpDateAndOfficialWorkingDays, CalcOfficialWorkingDaysLater},  // 43
    {u"两日期间工作日数", kHelpTwoDatesWorkingDays, CalcOfficialWorkingDaysBetween},  // 44
    {u"某年法定节假安排", kHelpHolidayYear, CalcHolidayArrangement, EventsHolidayArrangement},  // 45
    {u"指定年份节气时刻", kHelpSolarTermTimes, CalcSolarTermTimes, EventsSolarTermTimes},  // 46
    {u"指定年份农历月表", kHelpLunarMonths, CalcLunarMonths},  // 47
    {u"农历转公历含闰月", kHelpLunarToSolarLeap, CalcLunarToSolarWithLeap},  // 48
    {u"公历转农历全信息", kHelpFullLunar, CalcFullLunarDate},  // 49
    {u"公历日期生辰八字", kHelpFourPillars, CalcFourPillars},  // 50
    {u"指定月份农历月历", kHelpMonths, CalcMonthCalendar},  // 51
    {u"纪念日倒计时天数", kHelpAnniversaries, CalcAnniversaries, EventsAnniversaries},  // 52
    {u"指定年份三伏数九", kHelpDogDaysAndNines, CalcDogDaysAndNines, EventsDogDaysAndNines},  // 53
    {u"指定年份月相时刻", kHelpMoonPhaseTimes, CalcMoonPhaseTimes, EventsMoonPhaseTimes},  // 54
    {u"指定年份七十二候", kHelpPentads, CalcPentads, EventsPentads},  // 55
    {u"年号纪年转公历", kHelpEraToWestern, CalcEraToWestern},  // 56
    {u"公历转年号纪年", kHelpWesternToEra, CalcWesternToEra},  // 57
    {u"公历转老黄历", kHelpAlmanacDay, CalcAlmanacDay},  // 58
    {u"指定月份择日", kHelpChooseDays, CalcChooseDays},  // 59
};

inline constexpr std::int32_t kRowCount = static_cast<std::int32_t>(std::size(kRows));

// The row whose selection also sets parameter two to kCycleLengthPreset.
inline constexpr std::int32_t kPeriodRow = 26;
inline constexpr std::u16string_view kCycleLengthPreset = u"28";
static_assert(kRows[kPeriodRow].ListText == u"推算女性的月经期");

}  // namespace datecalc
