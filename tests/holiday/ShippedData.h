#pragma once
// The holiday data file as the build tree ships it, read once for the tests.
#include <string>

#include "calendar/holiday/HolidayCalendar.h"
#include "tests/support/ReadFile.h"

namespace datecalc {

inline const std::string& ShippedHolidayText() {
    static const std::string text = ReadWholeFile(DATECALC_SHIPPED_HOLIDAYS);
    return text;
}

inline const THolidayCalendar& ShippedCalendar() {
    static const THolidayCalendar calendar(ParseHolidayFile(ShippedHolidayText(), "holidays.txt"));
    return calendar;
}

}  // namespace datecalc
