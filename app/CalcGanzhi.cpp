// Rows 14, 18, 19, 20, 21 and 32: dates in Chinese characters, zodiac animals, solar terms and the
// stem-branch names.
#include <optional>

#include "app/Calculations.h"
#include "app/LunarDays.h"
#include "app/Patterns.h"
#include "calendar/ganzhi/ChineseDate.h"
#include "calendar/ganzhi/Sexagenary.h"
#include "calendar/ganzhi/SolarTerms.h"
#include "calendar/ganzhi/Zodiac.h"
#include "core/Clock.h"

namespace datecalc {

// 日期转换汉字日期
void CalcChineseCharacters(TCalcFrame& frame) {
    RunBatch(frame, TBatchLine::DateAndAnswer,
             [](const TCivilDay& day, TBatchText& out) { out.append(ChineseDateText(day.Parts).View()); });
}

// 出生年月计算属相: the animal of the lunar year the day lies in, on the calendar the lunar rows show
// (a person born 1990-01-15, 己巳年腊月十九, is 蛇, not 马).
void CalcZodiac(TCalcFrame& frame) {
    RunBatch(frame, TBatchLine::DateAndAnswer, [](const TCivilDay& day, TBatchText& out) {
        const std::optional<TShownLunarDay> lunar = ShownLunarDay(day.Number);
        out.append(ZodiacAnimalOfYear(lunar ? lunar->Year : day.Parts.Year));
    });
}

// 日期计算十二节气
void CalcSolarTerm(TCalcFrame& frame) {
    RunBatch(frame, TBatchLine::DateAndAnswer,
             [](TDateTime value, std::u16string& out) { out.append(SolarTermName(value)); });
}

// 日期计算天干地支
void CalcDateGanZhi(TCalcFrame& frame) {
    RunBatch(frame, TBatchLine::DateAndAnswer, [](const TCivilDay& day, TBatchText& out) {
        const TDateGanZhi names = DateGanZhi(day);
        out.append(names.Year).push_back(u'年').append(names.Month).push_back(u'月').append(names.Day).push_back(u'日');
    });
}

// 时间计算天干地支
void CalcHourGanZhi(TCalcFrame& frame) {
    RunBatch(frame, TBatchLine::DateAndAnswer,
             [](TDateTime value, std::u16string& out) { out.append(HourGanZhi(value)); });
}

// 前后一百年同属相: the years within a hundred either side of the current one whose animal is the
// text of parameter one's first line, exactly as typed.
void CalcZodiacYears(TCalcFrame& frame) {
    const std::int32_t current = YearPart(Today(frame.Clock));
    const TText animal(frame.Param1.Line(0));
    for (std::int32_t year = current - 100; year <= current + 100; ++year) {
        if (ZodiacAnimalName(MakeDate(year, 5, 1)) == animal) {
            frame.Memo1.AddLine(FormatText(u"%d年", {std::int64_t{year}}));
        }
    }
}

}  // namespace datecalc
