#include "calendar/ganzhi/ChineseDate.h"

#include "core/Failure.h"

namespace datecalc {

void AppendDateToChineseText(TText& out, TDateTime x) {
    if (!IsWritable(x)) ThrowDateEncodeError();  // only the years 1..9999 have four digits
    const TDateParts date = SplitDate(x);
    const std::int32_t y = date.Year;
    TShortText<12> text;  // four digits, 年, a month of 2, 月, a day of 2, 日
    text.append(YearDigitNames[y / 1000]);
    text.append(YearDigitNames[y % 1000 / 100]);
    text.append(YearDigitNames[y % 100 / 10]);
    text.append(YearDigitNames[y % 10]);
    text.append(u"年");
    text.append(MonthNumberNames[date.Month]);
    text.append(u"月");
    text.append(DayNumberNames[date.Day]);
    text.append(u"日");
    out.append(text.View());
}

TText DateToChineseText(TDateTime x) {
    TText out;
    AppendDateToChineseText(out, x);
    return out;
}

}  // namespace datecalc
