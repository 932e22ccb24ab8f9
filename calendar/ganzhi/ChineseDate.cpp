#include "calendar/ganzhi/ChineseDate.h"

#include "core/Failure.h"

namespace datecalc {

void AppendDateToChineseText(TText& out, TDateTime x) {
    if (!IsWritable(x)) ThrowDateEncodeError();  // only the years 1..9999 have four digits
    const TDateParts date = SplitDate(x);
    const std::int32_t y = date.Year;
    out.append(YearDigitNames[y / 1000]);
    out.append(YearDigitNames[y % 1000 / 100]);
    out.append(YearDigitNames[y % 100 / 10]);
    out.append(YearDigitNames[y % 10]);
    out.append(u"年");
    out.append(MonthNumberNames[date.Month]);
    out.append(u"月");
    out.append(DayNumberNames[date.Day]);
    out.append(u"日");
}

TText DateToChineseText(TDateTime x) {
    TText out;
    AppendDateToChineseText(out, x);
    return out;
}

}  // namespace datecalc
