#pragma once
// The gods of the day and their 宜/忌 that rows 58 and 59 and the month calendar use: data/huangli.txt,
// installed as <prefix>/share/datecalc/huangli.txt and found beside the program as the holiday file is
// (app/Holidays.h). Read on the first call and kept for the life of the process.
//
// Error policy: a missing, unreadable or malformed file throws TFailure on every call, with
// u"找不到黄历数据文件<path>" or u"黄历数据文件有误：<file>:<line>: <what>".
#include "calendar/huangli/RuleBook.h"

namespace datecalc {

const huangli::TRuleBook& ShippedRuleBook();

// The day's almanac facts with the lunar day of the calendar the rows show (app/LunarDays.h: the months
// actually issued before 1912), so that 每月十二日 and 每月十五日 fall on the days shown as 十二 and 十五.
huangli::TDayAlmanac ShownDayAlmanac(std::int64_t dayNumber);

}  // namespace datecalc
