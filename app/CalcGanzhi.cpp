// Placeholder handlers: each row reports that its calculation is not in this build yet.
#include "app/Calculations.h"

namespace datecalc {

void CalcChineseCharacters(TCalcFrame&) { NotAvailable(14); }  // 日期转换汉字日期
void CalcZodiac(TCalcFrame&) { NotAvailable(18); }  // 出生年月计算属相
void CalcSolarTerm(TCalcFrame&) { NotAvailable(19); }  // 日期计算十二节气
void CalcDateGanZhi(TCalcFrame&) { NotAvailable(20); }  // 日期计算天干地支
void CalcHourGanZhi(TCalcFrame&) { NotAvailable(21); }  // 时间计算天干地支
void CalcZodiacYears(TCalcFrame&) { NotAvailable(32); }  // 前后一百年同属相

}  // namespace datecalc
