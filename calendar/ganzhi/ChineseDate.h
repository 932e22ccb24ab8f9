#pragma once
// A Gregorian date written in Chinese characters: four year digits, "年", the month, "月", the day,
// "日". The year keeps its leading zeros and writes zero as the digit "0"; days 21 to 29 and 31 are
// two digit characters without "十". The time of day is ignored. A value outside the years 1..9999
// throws TFailure (kDateEncodeMessage), as DateTimeText does.
//
//   DateToChineseText(MakeDate(2020, 8, 1))                       // u"二0二0年八月一日"
//   DateToChineseText(MakeDate(2019, 12, 31))                     // u"二0一九年十二月三一日"
//   DateToChineseText(MakeDateTime(1999, 9, 30, 23, 59, 59, 0))   // u"一九九九年九月三十日"
//   DateToChineseText(MakeDate(618, 1, 1))                        // u"0六一八年一月一日"
#include <string_view>

#include "core/DateTime.h"
#include "core/Text.h"

namespace datecalc {

// Index = digit 0..9. Zero is the ASCII digit "0".
inline constexpr std::u16string_view YearDigitNames[10] = {
    u"0", u"一", u"二", u"三", u"四", u"五", u"六", u"七", u"八", u"九",
};

// Index = month 1..12; entry 0 is an unused dummy.
inline constexpr std::u16string_view MonthNumberNames[1 + 12] = {
    u"", u"一", u"二", u"三", u"四", u"五", u"六", u"七", u"八", u"九", u"十", u"十一", u"十二",
};

// Index = day 1..31; entry 0 is an unused dummy.
inline constexpr std::u16string_view DayNumberNames[1 + 31] = {
    u"",
    u"一", u"二", u"三", u"四", u"五", u"六", u"七", u"八", u"九", u"十",
    u"十一", u"十二", u"十三", u"十四", u"十五", u"十六", u"十七", u"十八", u"十九", u"二十",
    u"二一", u"二二", u"二三", u"二四", u"二五", u"二六", u"二七", u"二八", u"二九", u"三十",
    u"三一",
};

TText DateToChineseText(TDateTime x);
void AppendDateToChineseText(TText& out, TDateTime x);
// The same of a date in the years 1..9999 already split, built on the stack: four digits, 年, a
// month of two, 月, a day of two, 日.
using TChineseDateText = TShortText<12>;
TChineseDateText ChineseDateText(const TDateParts& date);

}  // namespace datecalc
