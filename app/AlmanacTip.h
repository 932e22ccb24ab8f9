#pragma once
// The almanac of a day as the month calendar shows it: a tooltip with its 值神, 建除 and 宜/忌 (rows 58's
// items, shortened), and whether its 值神 is one of the 黄道 six (the calendar marks those days lightly).
//
//   AlmanacTipOf(DayNumberFromCivil(2024, 9, 18)).Text   // u"玉堂（黄道） 建日\n宜：嫁娶 移徙\n忌：结婚姻 …"
//   IsYellowPathDay(DayNumberFromCivil(2024, 9, 18))     // true
//
// Error policy: nothing throws for a day in 0001-01-01..9999-12-31. When the rule file cannot be read,
// the tooltip has the 值神 and 建除 only, then u"（宜忌数据不可用）".
#include <cstdint>

#include "core/Text.h"

namespace datecalc {

struct TAlmanacTip {
    bool YellowPath = false;
    TText Text;
};

TAlmanacTip AlmanacTipOf(std::int64_t dayNumber);
bool IsYellowPathDay(std::int64_t dayNumber);

}  // namespace datecalc
