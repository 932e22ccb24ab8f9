#include "calendar/ganzhi/ChineseDate.h"

#include <algorithm>
#include <span>

#include "core/Failure.h"

namespace datecalc {

void AppendDateToChineseText(TText& out, TDateTime x) {
    if (!IsWritable(x)) ThrowDateEncodeError();  // only the years 1..9999 have four digits
    out.append(ChineseDateText(SplitDate(x)).View());
}

namespace {

constexpr bool NamesFit(std::span<const std::u16string_view> names, std::size_t units) {
    for (const std::u16string_view name : names) {
        if (name.size() > units) return false;
    }
    return true;
}
static_assert(NamesFit(YearDigitNames, 1) && NamesFit(MonthNumberNames, 2) && NamesFit(DayNumberNames, 2));

}  // namespace

TChineseDateText ChineseDateText(const TDateParts& date) {
    const auto y = static_cast<std::uint32_t>(date.Year);
    const std::u16string_view month = MonthNumberNames[static_cast<std::size_t>(date.Month)];
    const std::u16string_view day = DayNumberNames[static_cast<std::size_t>(date.Day)];
    TChineseDateText text;
    char16_t* p = text.Grow(7 + month.size() + day.size());
    *p++ = YearDigitNames[y / 1000][0];
    *p++ = YearDigitNames[y / 100 % 10][0];
    *p++ = YearDigitNames[y / 10 % 10][0];
    *p++ = YearDigitNames[y % 10][0];
    *p++ = u'年';
    p = std::copy(month.begin(), month.end(), p);
    *p++ = u'月';
    p = std::copy(day.begin(), day.end(), p);
    *p = u'日';
    return text;
}

TText DateToChineseText(TDateTime x) {
    TText out;
    AppendDateToChineseText(out, x);
    return out;
}

}  // namespace datecalc
