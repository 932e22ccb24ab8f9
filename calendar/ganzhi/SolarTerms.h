#pragma once
// The solar term (节气) in effect on a date, from fixed day thresholds that are the same in every
// year. Each month has two start days; a start day already belongs to the term that begins on it,
// and the days before the first start day still lie in the last term of the previous month. The
// year and the time of day play no part.
//
//   SolarTermName(MakeDate(2020, 8, 1))                   // u"大暑"
//   SolarTermName(MakeDate(2021, 2, 3))                   // u"立春"
//   SolarTermName(MakeDateTime(2019, 1, 4, 23, 0, 0, 0))  // u"冬至" (runs from 21 December on)
#include <cstdint>
#include <string_view>

#include "core/DateTime.h"

namespace datecalc {

struct TSolarTermRow {
    std::u16string_view BeforeFirst;  // days 1 .. FirstDay - 1: the last term of the previous month
    std::int32_t FirstDay;
    std::u16string_view FirstTerm;    // FirstDay .. SecondDay - 1
    std::int32_t SecondDay;
    std::u16string_view SecondTerm;   // SecondDay .. the end of the month
};

// Index = month 1..12; row 0 is an unused dummy.
inline constexpr TSolarTermRow SolarTermTable[1 + 12] = {
    {u"", 0, u"", 0, u""},
    {u"冬至", 5, u"小寒", 20, u"大寒"},
    {u"大寒", 3, u"立春", 18, u"雨水"},
    {u"雨水", 5, u"惊蛰", 20, u"春分"},
    {u"春分", 4, u"清明", 19, u"谷雨"},
    {u"谷雨", 5, u"立夏", 20, u"小满"},
    {u"小满", 5, u"芒种", 21, u"夏至"},
    {u"夏至", 6, u"小暑", 22, u"大暑"},
    {u"大暑", 7, u"立秋", 22, u"处暑"},
    {u"处暑", 7, u"白露", 22, u"秋分"},
    {u"秋分", 8, u"寒露", 23, u"霜降"},
    {u"霜降", 7, u"立冬", 22, u"小雪"},
    {u"小雪", 6, u"大雪", 21, u"冬至"},
};

std::u16string_view SolarTermName(TDateTime x) noexcept;

}  // namespace datecalc
