#pragma once
// The holiday data file as the build tree ships it, read once for the tests.
#include <fstream>
#include <sstream>
#include <string>

#include "calendar/holiday/HolidayCalendar.h"

namespace datecalc {

inline const std::string& ShippedHolidayText() {
    static const std::string text = [] {
        std::ifstream in(DATECALC_SHIPPED_HOLIDAYS, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }();
    return text;
}

inline const THolidayCalendar& ShippedCalendar() {
    static const THolidayCalendar calendar(ParseHolidayFile(ShippedHolidayText(), "holidays.txt"));
    return calendar;
}

}  // namespace datecalc
