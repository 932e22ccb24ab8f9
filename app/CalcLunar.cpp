// Placeholder handlers: each row reports that its calculation is not in this build yet.
#include "app/Calculations.h"

namespace datecalc {

void CalcSolarToLunar(TCalcFrame&) { NotAvailable(12); }  // 公历日期转成农历
void CalcLunarToSolar(TCalcFrame&) { NotAvailable(13); }  // 农历日期转成公历
void CalcLunarBirthdays(TCalcFrame&) { NotAvailable(33); }  // 一百岁中公历生日
void CalcSpringFestival(TCalcFrame&) { NotAvailable(34); }  // 指定年份大年初一
void CalcLanternFestival(TCalcFrame&) { NotAvailable(35); }  // 指定年份正月十五
void CalcQingming(TCalcFrame&) { NotAvailable(36); }  // 指定年份的清明节
void CalcQixi(TCalcFrame&) { NotAvailable(37); }  // 指定年份的七夕节
void CalcMidAutumn(TCalcFrame&) { NotAvailable(38); }  // 指定年份的中秋节
void CalcDoubleNinth(TCalcFrame&) { NotAvailable(39); }  // 指定年份的重阳节
void CalcDragonBoat(TCalcFrame&) { NotAvailable(40); }  // 指定年份的端午节

}  // namespace datecalc
