#pragma once
// One handler per row of the function list. Each reads its parameters through the patterns of
// app/Patterns.h, calls the calendar routines and writes the result area; failures propagate as
// TFailure. The row table in app/Rows.h pairs each handler with its list text and help text.
//
// A row whose answer is a list of dated events also has an events function: it reads the same
// parameters the same way (through the same helper as the handler) and adds one calendar event for
// each date the answer lists, instead of the lines. It fails where the handler fails, and writes
// into the result area only what the handler would write for refused input, so a caller knows the
// answer was partial. app/RowEvents.h runs it.
#include <cstdint>
#include <vector>

#include "app/Frame.h"
#include "app/Ics.h"
#include "core/Text.h"

namespace datecalc {

using TCalculation = void (*)(TCalcFrame&);
using TCalendarEvents = std::vector<TIcsEvent>;
using TEventMaker = void (*)(TCalcFrame&, TCalendarEvents&);

// CalcEra.cpp
void CalcEraToWestern(TCalcFrame&);         // 56 年号纪年转公历
void CalcWesternToEra(TCalcFrame&);         // 57 公历转年号纪年

// CalcHuangli.cpp
void CalcAlmanacDay(TCalcFrame&);           // 58 公历转老黄历
void CalcChooseDays(TCalcFrame&);           // 59 指定月份择日

// CalcShell.cpp
void CalcUptime(TCalcFrame&);               // 0 计算开机多长时间
// The clock text of row 0: hours (not reduced modulo 24), minutes and seconds, each at least two
// digits. 90061 gives u"25:01:01".
TText SecondsToClockText(std::int64_t seconds);

// CalcGregorian.cpp
void CalcDaysBetween(TCalcFrame&);          // 1 两个日期相差天数
void CalcHoursBetween(TCalcFrame&);         // 2 两个日期相差时数
void CalcMinutesBetween(TCalcFrame&);       // 3 两个日期相差分数
void CalcSecondsBetween(TCalcFrame&);       // 4 两个日期相差秒数
void CalcAddDays(TCalcFrame&);              // 5 计算日期加减天数
void CalcAddHours(TCalcFrame&);             // 6 计算日期加减时数
void CalcAddMinutes(TCalcFrame&);           // 7 计算日期加减分数
void CalcAddSeconds(TCalcFrame&);           // 8 计算日期加减秒数
void CalcWeekday(TCalcFrame&);              // 9 计算日期是星期几
void CalcAge(TCalcFrame&);                  // 10 出生年月日算年龄
void CalcStarSign(TCalcFrame&);             // 11 出生年月日算星座
void CalcDaysPassedInYear(TCalcFrame&);     // 15 一年过去了多少天
void CalcDaysLeftInYear(TCalcFrame&);       // 16 一年还余下多少天
void CalcDaysLeftInMonth(TCalcFrame&);      // 17 本月还余下多少天
void CalcWeeksBetween(TCalcFrame&);         // 22 两个日期间隔星期
void CalcWeekdaysOfYear(TCalcFrame&);       // 23 某年所有的星期几
void CalcWeekdaysOfMonth(TCalcFrame&);      // 24 某月所有的星期几
void CalcDueDate(TCalcFrame&);              // 25 推算宝宝的预产期
void CalcNextPeriod(TCalcFrame&);           // 26 推算女性的月经期
void CalcTimeLived(TCalcFrame&);            // 27 到今天活了的时间
void CalcUnixTime(TCalcFrame&);             // 28 日期时间转为Unix
void CalcWeekOfMonth(TCalcFrame&);          // 29 日期是该月第几周
void CalcMothersDay(TCalcFrame&);           // 30 计算某年的母亲节
void CalcFathersDay(TCalcFrame&);           // 31 计算某年的父亲节
void EventsMothersDay(TCalcFrame&, TCalendarEvents&);  // 30
void EventsFathersDay(TCalcFrame&, TCalendarEvents&);  // 31
void CalcWorkingDaysLater(TCalcFrame&);     // 41 多少个工作后日期
void CalcBirthDateFromId(TCalcFrame&);      // 42 身份证推出生日期

// CalcLunar.cpp
void CalcSolarToLunar(TCalcFrame&);         // 12 公历日期转成农历
void CalcLunarToSolar(TCalcFrame&);         // 13 农历日期转成公历
void CalcLunarBirthdays(TCalcFrame&);       // 33 一百岁中公历生日
void CalcSpringFestival(TCalcFrame&);       // 34 指定年份大年初一
void CalcLanternFestival(TCalcFrame&);      // 35 指定年份正月十五
void CalcQingming(TCalcFrame&);             // 36 指定年份的清明节
void CalcQixi(TCalcFrame&);                 // 37 指定年份的七夕节
void CalcMidAutumn(TCalcFrame&);            // 38 指定年份的中秋节
void CalcDoubleNinth(TCalcFrame&);          // 39 指定年份的重阳节
void CalcDragonBoat(TCalcFrame&);           // 40 指定年份的端午节
void EventsLunarBirthdays(TCalcFrame&, TCalendarEvents&);    // 33
void EventsSpringFestival(TCalcFrame&, TCalendarEvents&);    // 34
void EventsLanternFestival(TCalcFrame&, TCalendarEvents&);   // 35
void EventsQingming(TCalcFrame&, TCalendarEvents&);          // 36
void EventsQixi(TCalcFrame&, TCalendarEvents&);              // 37
void EventsMidAutumn(TCalcFrame&, TCalendarEvents&);         // 38
void EventsDoubleNinth(TCalcFrame&, TCalendarEvents&);       // 39
void EventsDragonBoat(TCalcFrame&, TCalendarEvents&);        // 40

// CalcGanzhi.cpp
void CalcChineseCharacters(TCalcFrame&);    // 14 日期转换汉字日期
void CalcZodiac(TCalcFrame&);               // 18 出生年月计算属相
void CalcSolarTerm(TCalcFrame&);            // 19 日期计算十二节气
void CalcDateGanZhi(TCalcFrame&);           // 20 日期计算天干地支
void CalcHourGanZhi(TCalcFrame&);           // 21 时间计算天干地支
void CalcZodiacYears(TCalcFrame&);          // 32 前后一百年同属相

// CalcHoliday.cpp
void CalcOfficialWorkingDaysLater(TCalcFrame&);   // 43 法定工作日后日期
void CalcOfficialWorkingDaysBetween(TCalcFrame&);  // 44 两日期间工作日数
void CalcHolidayArrangement(TCalcFrame&);          // 45 某年法定节假安排
void EventsHolidayArrangement(TCalcFrame&, TCalendarEvents&);  // 45

// CalcAlmanac.cpp
void CalcSolarTermTimes(TCalcFrame&);       // 46 指定年份节气时刻
void EventsSolarTermTimes(TCalcFrame&, TCalendarEvents&);  // 46
void CalcLunarMonths(TCalcFrame&);          // 47 指定年份农历月表
void CalcLunarToSolarWithLeap(TCalcFrame&); // 48 农历转公历含闰月
void CalcFullLunarDate(TCalcFrame&);        // 49 公历转农历全信息
void CalcFourPillars(TCalcFrame&);          // 50 公历日期生辰八字

// CalcMonth.cpp
void CalcMonthCalendar(TCalcFrame&);        // 51 指定月份农历月历

// CalcAnniversary.cpp
void CalcAnniversaries(TCalcFrame&);        // 52 纪念日倒计时天数
void EventsAnniversaries(TCalcFrame&, TCalendarEvents&);  // 52

// CalcSeasons.cpp
void CalcDogDaysAndNines(TCalcFrame&);      // 53 指定年份三伏数九
void EventsDogDaysAndNines(TCalcFrame&, TCalendarEvents&);  // 53
void CalcMoonPhaseTimes(TCalcFrame&);       // 54 指定年份月相时刻
void EventsMoonPhaseTimes(TCalcFrame&, TCalendarEvents&);   // 54
void CalcPentads(TCalcFrame&);              // 55 指定年份七十二候
void EventsPentads(TCalcFrame&, TCalendarEvents&);          // 55

}  // namespace datecalc
