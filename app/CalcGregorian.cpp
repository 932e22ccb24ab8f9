// Placeholder handlers: each row reports that its calculation is not in this build yet.
#include "app/Calculations.h"

namespace datecalc {

void CalcDaysBetween(TCalcFrame&) { NotAvailable(1); }  // 两个日期相差天数
void CalcHoursBetween(TCalcFrame&) { NotAvailable(2); }  // 两个日期相差时数
void CalcMinutesBetween(TCalcFrame&) { NotAvailable(3); }  // 两个日期相差分数
void CalcSecondsBetween(TCalcFrame&) { NotAvailable(4); }  // 两个日期相差秒数
void CalcAddDays(TCalcFrame&) { NotAvailable(5); }  // 计算日期加减天数
void CalcAddHours(TCalcFrame&) { NotAvailable(6); }  // 计算日期加减时数
void CalcAddMinutes(TCalcFrame&) { NotAvailable(7); }  // 计算日期加减分数
void CalcAddSeconds(TCalcFrame&) { NotAvailable(8); }  // 计算日期加减秒数
void CalcWeekday(TCalcFrame&) { NotAvailable(9); }  // 计算日期是星期几
void CalcAge(TCalcFrame&) { NotAvailable(10); }  // 出生年月日算年龄
void CalcStarSign(TCalcFrame&) { NotAvailable(11); }  // 出生年月日算星座
void CalcDaysPassedInYear(TCalcFrame&) { NotAvailable(15); }  // 一年过去了多少天
void CalcDaysLeftInYear(TCalcFrame&) { NotAvailable(16); }  // 一年还余下多少天
void CalcDaysLeftInMonth(TCalcFrame&) { NotAvailable(17); }  // 本月还余下多少天
void CalcWeeksBetween(TCalcFrame&) { NotAvailable(22); }  // 两个日期间隔星期
void CalcWeekdaysOfYear(TCalcFrame&) { NotAvailable(23); }  // 某年所有的星期几
void CalcWeekdaysOfMonth(TCalcFrame&) { NotAvailable(24); }  // 某月所有的星期几
void CalcDueDate(TCalcFrame&) { NotAvailable(25); }  // 推算宝宝的预产期
void CalcNextPeriod(TCalcFrame&) { NotAvailable(26); }  // 推算女性的月经期
void CalcTimeLived(TCalcFrame&) { NotAvailable(27); }  // 到今天活了的时间
void CalcUnixTime(TCalcFrame&) { NotAvailable(28); }  // 日期时间转为Unix
void CalcWeekOfMonth(TCalcFrame&) { NotAvailable(29); }  // 日期是该月第几周
void CalcMothersDay(TCalcFrame&) { NotAvailable(30); }  // 计算某年的母亲节
void CalcFathersDay(TCalcFrame&) { NotAvailable(31); }  // 计算某年的父亲节
void CalcWorkingDaysLater(TCalcFrame&) { NotAvailable(41); }  // 多少个工作后日期
void CalcBirthDateFromId(TCalcFrame&) { NotAvailable(42); }  // 身份证推出生日期

}  // namespace datecalc
