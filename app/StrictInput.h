#pragma once
// The strict readers of rows 43 and after: a value is exactly the digits and words it should be, or
// it is refused; every non-empty line of parameter one is answered, a line that cannot be answered
// is refused on its own line ("the line as typed", a tab, the reason) and the lines after it are
// still answered.
//
//   ReadYearText(u" 2026 ")             // 2026 (blanks around: space, tab, U+3000); also u"2026年"
//   ReadYearText(u"２０２６")             // 2026: full-width digits and separators read as ASCII ones
//   ReadYearText(u"20261")              // nullopt: more than four digits
//   ReadYearText(u"2026.5"), (u"+2026"), (u"0x7EA")   // nullopt
//   ReadDateText(u"2026-10-01", false)  // {Ok, 2026-10-01}; also 20261001, 2026/10/1, 2026.10.01
//   ReadDateText(u"202610011", false)   // {BadForm}: nine digits
//   ReadDateText(u"20240204:162700", true)      // {Ok, 16:27:00}; also "2024-02-04 16:27:00"
//   ReadDateText(u"20240204:9", true)           // {BadForm}: a time is complete or absent
//   ReadDateText(u"00000101", false)    // {OutOfRange}: the years are 1..9999
//   ReadDateText(u"20230229", false)    // {BadForm}: no such day
//   ReadIntegerText(u" -12 ")           // -12; u"2,02", u"1e3", u"2147483648" -> nullopt
//
// Error policy: the Read*Text functions never throw. ForEachLine and its year and date forms catch,
// per line, a TLineRefusal (the line is answered with its reason), a TFailure (with its message; the
// date-building failure reads kYearRangeMessage) and std::out_of_range (kYearRangeMessage), note
// the refused input for the press (app/Press.h) and go on. A line longer than the parameter list
// holds (TLineList::Head) is refused as the date batches refuse it. Anything else propagates.
// ReadParam2Integer throws TFailure naming the text, in Chinese.
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string_view>

#include "app/Frame.h"
#include "calendar/lunar/LunarToSolar.h"
#include "core/DateTime.h"
#include "core/Text.h"

namespace datecalc {

inline constexpr std::u16string_view kYearRangeMessage = u"日期超出范围：公元1年至9999年";
inline constexpr std::u16string_view kParam2IntegerPrefix = u"参数二应为整数：";
// A lunar date that the calendar does not have (a leap month of a year without it, a 三十 of a
// 29-day month).
inline constexpr std::u16string_view kNoSuchLunarDayMessage = u"农历无此日";
// A line that should be a year and is none.
inline constexpr std::u16string_view kBadYearMessage = u"输入格式有误：年份写作2026或2026年（公元1年至9999年）";

// Space, tab and the ideographic space U+3000 are the blanks allowed around a value.
std::u16string_view TrimBlanks(std::u16string_view text) noexcept;

// The text with full-width ASCII forms (U+FF01..U+FF5E: ０-９, －, ／, ．, ：) read as ASCII, in a
// buffer of its own (keep the object alive while Text() is used); a text longer than any value the
// readers take is left as it is (and refused).
class TAsciiFolded {
public:
    explicit TAsciiFolded(std::u16string_view text) noexcept;
    std::u16string_view Text() const noexcept { return text_; }

private:
    std::array<char16_t, 32> buffer_{};
    std::u16string_view text_;
};

// One to four decimal digits, optionally followed by 年, blanks around allowed: 0..9999 (0 is no
// year: the caller refuses it with kYearRangeMessage). In every reader here a full-width digit or
// separator (U+FF01..U+FF5E) reads as its ASCII form.
std::optional<std::int32_t> ReadYearText(std::u16string_view text) noexcept;

enum class TDateRead {
    Ok,
    BadForm,     // not a date of the forms below, or no such day
    OutOfRange,  // a well-formed date of the year 0
};

struct TDateReading {
    TDateRead Result = TDateRead::BadForm;
    TDateTime Value = 0;  // the date and time, when Ok
    TCivilDay Day{};      // the date, when Ok
    bool Julian = false;  // typed as a Julian date (ForEachDateLine only: app/WesternDates.h)
};

// A date: "yyyymmdd", or "yyyy" S "m" S "d" with one separator S of "-", "/", "." used twice (the
// month and day in one or two digits); when timeAllowed, optionally followed by ":hhnnss" or by a
// blank and "hh:nn:ss", complete. Blanks around allowed.
TDateReading ReadDateText(std::u16string_view text, bool timeAllowed) noexcept;

// A lunar date: "yyyymmdd", "yyyy闰mmdd" (the leap month after month mm), or "yyyy" S "m" S "d"
// with one separator S of "-", "/", "." used twice and 闰 before the month ("2023-闰2-1"); blanks
// around allowed. The month is 1..12 and the day 1..30; whether that month and day exist is the
// calendar's to say. The year is any four digits (the caller refuses 0).
std::optional<TLunarDate> ReadLunarDateText(std::u16string_view text) noexcept;

// An optional "+" or "-" and one to ten ASCII decimal digits within the 32-bit range; blanks
// around allowed.
std::optional<std::int32_t> ReadIntegerText(std::u16string_view text) noexcept;

// Thrown inside a per-line answer: that line is answered with Reason and the others go on.
class TLineRefusal : public std::exception {
public:
    explicit TLineRefusal(std::u16string_view reason) : reason_(reason) {}
    const TText& Reason() const noexcept { return reason_; }
    const char* what() const noexcept override { return "line refused"; }

private:
    TText reason_;
};

// Adds "line<TAB>reason" and notes the refused input.
void RefuseLine(TCalcFrame& frame, std::u16string_view line, std::u16string_view reason);

struct TParamLine {
    std::u16string_view Typed;    // the line as typed
    std::u16string_view Trimmed;  // without the blanks around it, never empty
    bool Several = false;         // parameter one holds more than one line
};

// Calls answer for every line of parameter one that is not blank, in order, refusing per line as
// the error policy above says.
void ForEachLine(TCalcFrame& frame, const std::function<void(const TParamLine&)>& answer);

// Every line a year: a line that is not one is answered kBadYearMessage, the year 0
// kYearRangeMessage. When parameter one holds more than one line, each year's answer is preceded
// by a line naming the year ("2027年").
void ForEachYearLine(TCalcFrame& frame, const std::function<void(std::int32_t year)>& answer);

// Every line a date (ReadDateText): BadForm is answered kBadInputMessage, OutOfRange
// kYearRangeMessage; a Julian date (儒略20260101, as app/WesternDates.h reads it, without a time) is
// read as its day, and a day the Gregorian reform dropped (1582-10-05 .. 14) is refused.
void ForEachDateLine(TCalcFrame& frame, bool timeAllowed,
                     const std::function<void(const TParamLine&, const TDateReading&)>& answer);

// One such date line (blanks around allowed), else TLineRefusal with the reason ForEachDateLine gives.
TDateReading ReadDateLine(std::u16string_view text, bool timeAllowed);

// The year and month a line names: "yyyymm", "yyyy" S "mm" with one separator S of "-", "/", ".", a
// date as ReadDateText reads it, or a Julian date (app/WesternDates.h: the Gregorian month that holds
// it). Throws TLineRefusal (kBadInputMessage, kYearRangeMessage) otherwise.
void ReadMonthLine(std::u16string_view line, std::int32_t& year, std::int32_t& month);

// Line 0 of parameter two as ReadIntegerText reads it, else TFailure(kParam2IntegerPrefix + text).
std::int32_t ReadParam2Integer(TCalcFrame& frame);

}  // namespace datecalc
