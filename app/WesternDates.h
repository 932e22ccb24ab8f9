#pragma once
// Western dates of the rows after 42 around the Gregorian reform: one convention for all of them.
// A date typed as it is (20260101, 2026-01-01) is Gregorian, proleptic before 1582-10-15; with the
// prefix 儒略 (or the mark （儒略历） after it, as the rows write it) it is Julian. Days written
// before 1582-10-15 are in the Julian calendar, marked （儒略历）, as historians write them; a
// Gregorian date typed before it is echoed as typed, marked （格里历外推）. 1582-10-05 .. 14 did not
// exist in the Gregorian calendar.
//
//   ReadWesternDay(u"儒略06260702", day, julian)    // true: day 0626-07-05 Gregorian, julian
//   ReadWesternDay(u"15821010", day, julian)        // throws TLineRefusal(kReformGapMessage)
//   AppendTypedDate(out, day, true)                 // u"0626-07-02（儒略历）"
//   AppendTypedDate(out, day, false)                // u"0626-07-05（格里历外推）"
//   AppendWesternDate(out, day)  (calendar/era)     // u"0626-07-02（儒略历）"
//
// Error policy: ReadWesternDay answers false for a text of no date form; it throws TLineRefusal
// for a date out of range (kYearRangeMessage) or in the reform's gap (kReformGapMessage).
#include <cstdint>
#include <string_view>

#include "core/DateTime.h"
#include "core/Text.h"

namespace datecalc {

inline constexpr std::u16string_view kReformGapMessage =
    u"格里历无此日：1582-10-05至10-14改历时略去（儒略历日期前加“儒略”）";
inline constexpr std::u16string_view kJulianMark = u"（儒略历）";

// Whether a proleptic Gregorian day is one the reform dropped (1582-10-05 .. 14).
bool IsDroppedByReform(std::int64_t day) noexcept;

// Whether the line names a Julian date (儒略 before it or （儒略历） after it, a time may follow).
bool IsJulianDateText(std::u16string_view text) noexcept;

// The day a line names (a date of the forms of ReadDateText, 儒略 and 公元前N-m-d before the year 1
// when beforeYearOne); julian says whether it was typed Julian.
bool ReadWesternDay(std::u16string_view s, std::int64_t& day, bool& julian, bool beforeYearOne = true);

// The date as it was typed, yyyy-mm-dd, a Julian one marked （儒略历）, a Gregorian one before the
// reform （格里历外推）.
void AppendTypedDate(TText& out, std::int64_t day, bool julian);

// "yyyy-mm-dd hh:nn:ss" of a clock time, the date written as AppendTypedDate writes it.
void AppendTypedDateTime(TText& out, TDateTime clock, bool julian);

// "yyyy-mm-dd hh:nn:ss" of a clock time, the date written as AppendWesternDate writes it (Julian and
// marked before 1582-10-15: "0626-06-29（儒略历） 19:12:54").
void AppendWesternDateTime(TText& out, TDateTime clock);

}  // namespace datecalc
