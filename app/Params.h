#pragma once
// Reading date-time parameter lines: "yyyymmdd", one separator, "hhnnss".
//
// Every "-", "/" and "." is removed first; then characters 1-4 are the year, 5-6 the month, 7-8 the
// day and, only when more than 10 characters remain, 10-11 the hour, 12-13 the minute and 14-15
// the second, each read with ParseInt. Character 9 is never examined; characters after 15 are
// ignored. The milliseconds are always 0.
//
//   ParseDateTimeLine(u"20190112:231239", v)    // true, 2019-01-12 23:12:39
//   ParseDateTimeLine(u"2019-01-12", v)         // true, 2019-01-12 00:00:00
//   ParseDateTimeLine(u"20190112:2312", v)      // false: the second is empty
//   ParseDateTimeLine(u"18991230", v)           // true, v == 0 ("no value" for the callers)
#include <cstdint>
#include <string_view>

#include "app/Frame.h"
#include "core/DateTime.h"

namespace datecalc {

inline constexpr std::u16string_view kBadInputMessage = u"输入格式有误";

bool ParseDateTimeLine(std::u16string_view line, TDateTime& value) noexcept;
// The same, also giving the date's year, month and day (for writing it without splitting value).
bool ParseDateTimeLine(std::u16string_view line, TDateTime& value, TDateParts& date) noexcept;

// True when nothing after head can change what ParseDateTimeLine reads from a line that begins
// with head: head holds the 16 characters other than "-", "/" and "." that the rules look at.
bool DateTimeLineIsSettled(std::u16string_view head) noexcept;

// Reads line apos of list id (1 = parameter one, 2 = parameter two, anything else: empty text).
// On failure sets the whole text of the result area to kBadInputMessage and gives 0.
TDateTime getdt(TCalcFrame& frame, std::int32_t id, std::int32_t apos);

// Line for a picked date and time: "yyyymmdd" of the date, ":", "hhnnss" of the time of day.
TText PickerLine(TDateTime date, TDateTime time);

}  // namespace datecalc
