// Rows 12, 13 and 33 to 40: Gregorian to lunar and back, lunar birthdays over a hundred years and
// the festivals of a year.
#include "app/Calculations.h"
#include "app/Patterns.h"
#include "calendar/lunar/LunarToSolar.h"
#include "calendar/lunar/SolarToLunar.h"

namespace datecalc {
namespace {

// A lunar date typed in the form of a Gregorian date: year, month and day of the value; never the
// leap month.
TLunarDate LunarDateTyped(TDateTime value) noexcept {
    const TDateParts parts = SplitDate(value);
    return {parts.Year, parts.Month, parts.Day, false};
}

// The festival line of rows 34, 35 and 37 to 40: the picture with the year, then the Gregorian date
// of the festival's lunar month and day in that lunar year.
void AddFestivalLine(TCalcFrame& frame, std::u16string_view picture, std::int32_t month, std::int32_t day) {
    const std::int32_t year = ReadYear(frame);
    TText line = FormatText(picture, {std::int64_t{year}});
    AppendIsoDate(line, LunarToSolar({year, month, day, false}));
    frame.Memo1.AddLine(line);
}

}  // namespace

// 公历日期转成农历
void CalcSolarToLunar(TCalcFrame& frame) {
    RunBatch(frame, TBatchLine::DateAndAnswer,
             [](const TCivilDay& day, TBatchText& out) { out.append(LunarDateText(day).View()); });
}

// 农历日期转成公历: a month number always means the regular month; a lunar date that does not exist
// gives 0001-01-01.
void CalcLunarToSolar(TCalcFrame& frame) {
    RunBatch(frame, TBatchLine::DateAndAnswer, [](TDateTime value, std::u16string& out) {
        AppendIsoDate(out, LunarToSolar(LunarDateTyped(value)));
    });
}

// 一百岁中公历生日: the Gregorian dates of the lunar birthday in the birth year and the 100 after it.
void CalcLunarBirthdays(TCalcFrame& frame) {
    const TDateTime birth = ReadSingle(frame);
    if (birth == 0) return;
    TLunarDate date = LunarDateTyped(birth);
    for (std::int32_t age = 0; age <= 100; ++age) {
        TText line = IntText(age);
        line.append(u"岁的公历生日为:");
        AppendIsoDate(line, LunarToSolar(date));
        frame.Memo1.AddLine(line);
        ++date.Year;
    }
}

// 指定年份大年初一
void CalcSpringFestival(TCalcFrame& frame) { AddFestivalLine(frame, u"%d年的大年初一为：", 1, 1); }

// 指定年份正月十五
void CalcLanternFestival(TCalcFrame& frame) { AddFestivalLine(frame, u"%d年的正月十五为：", 1, 15); }

// 指定年份的清明节: taken as 4 April; a year that is no Gregorian year fails to build the date.
void CalcQingming(TCalcFrame& frame) {
    const std::int32_t year = ReadYear(frame);
    const TDateTime date = MakeDate(year, 4, 4);
    TText line = FormatText(u"%d年的清明节为：", {std::int64_t{year}});
    AppendIsoDate(line, date);
    frame.Memo1.AddLine(line);
}

// 指定年份的七夕节
void CalcQixi(TCalcFrame& frame) { AddFestivalLine(frame, u"%d年的七夕为：", 7, 7); }

// 指定年份的中秋节
void CalcMidAutumn(TCalcFrame& frame) { AddFestivalLine(frame, u"%d年的中秋节为：", 8, 15); }

// 指定年份的重阳节
void CalcDoubleNinth(TCalcFrame& frame) { AddFestivalLine(frame, u"%d年的重阳节为：", 9, 9); }

// 指定年份的端午节
void CalcDragonBoat(TCalcFrame& frame) { AddFestivalLine(frame, u"%d年的端午节为：", 5, 5); }

}  // namespace datecalc
