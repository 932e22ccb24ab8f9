// Gregorian calculations: intervals and offsets (1-8, 22, 28), calendar queries (9, 15-17, 23, 24,
// 29-31, 41) and personal dates (10, 11, 25-27, 42).
//
// Rows 1-8 set the whole text of the result area; all others add lines. A date-time line that
// does not parse stops the single and two-value rows with the parser's message as the whole
// text; a batch row answers that line with its own text, a tab and the message, and goes on.
#include <cstdlib>
#include <string>

#include "app/Calculations.h"
#include "app/Patterns.h"
#include "calendar/gregorian/CalendarQueries.h"
#include "calendar/gregorian/Intervals.h"
#include "calendar/gregorian/PersonalDates.h"

namespace datecalc {
namespace {

constexpr std::u16string_view kDatePicture = u"yyyy-mm-dd";
constexpr std::u16string_view kDateTimePicture = u"yyyy-mm-dd hh:nn:ss";

// "<prefix>yyyy-mm-dd" of the value; throws for a value outside the years 1..9999.
TText DateLine(std::u16string_view prefix, TDateTime value) {
    TText line(prefix);
    AppendIsoDate(line, value);
    return line;
}

// 1-4: both lines are read before either is tested.
template <class TResult>
void RunPair(TCalcFrame& frame, TResult&& result) {
    const TDatePair pair = ReadPair(frame);
    if (pair.First == 0 || pair.Second == 0) return;
    frame.Memo1.SetText(result(pair.First, pair.Second));
}

TText WholeSpanText(std::int32_t scale, TDateTime from, TDateTime to, std::u16string_view unit) {
    TText text = IntText(Trunc(TimeSpanBetween(scale, from, to)));
    text.append(unit);
    return text;
}

// 5-8: parameter two is read only once parameter one has given a date-time.
template <class TShift>
void RunShift(TCalcFrame& frame, std::u16string_view picture, TShift&& shift) {
    const TDateTime value = ReadSingle(frame);
    if (value == 0) return;
    const std::int32_t count = ReadInteger(frame);
    frame.Memo1.SetText(DateTimeText(picture, shift(value, std::int64_t{count})));
}

// 23, 24: the dates come before the area is written, so a failure leaves it empty.
template <class TDates>
void RunWeekdayDates(TCalcFrame& frame, TDates&& datesOf) {
    const TDateTime value = ReadSingle(frame);
    if (value == 0) return;
    const std::int32_t digit = ReadInteger(frame);
    const std::vector<TDateTime> dates = datesOf(SplitDate(value), digit);
    frame.Memo1.Clear();
    for (const TDateTime date : dates) frame.Memo1.AddLine(DateLine(u"", date));
}

void AddHolidayLine(TCalcFrame& frame, std::u16string_view what, TDateTime (*holiday)(std::int32_t)) {
    const std::int32_t year = ReadYear(frame);
    TText line = FormatText(u"%d年", {std::int64_t{year}});
    line.append(what);
    AppendIsoDate(line, holiday(year));
    frame.Memo1.AddLine(line);
}

// The same day as an all-day event; the UID names the year and the holiday.
void AddHolidayEvent(TCalcFrame& frame, TCalendarEvents& events, std::string_view key, std::string_view name,
                     TDateTime (*holiday)(std::int32_t)) {
    const std::int32_t year = ReadYear(frame);
    const TDateTime day = holiday(year);
    TIcsEvent e = IcsAllDay(std::to_string(year) + "-" + std::string(key) + "@datecalc", std::string(name),
                            DayNumberOf(day));
    e.Category = "节日";
    events.push_back(std::move(e));
}

}  // namespace

// --- intervals and offsets -----------------------------------------------------------------

void CalcDaysBetween(TCalcFrame& frame) {  // 1 两个日期相差天数
    RunPair(frame, [](TDateTime a, TDateTime b) { return IntText(WholeDaysBetween(a, b)); });
}

void CalcHoursBetween(TCalcFrame& frame) {  // 2 两个日期相差时数
    RunPair(frame, [](TDateTime a, TDateTime b) { return WholeSpanText(1, a, b, u"小时"); });
}

void CalcMinutesBetween(TCalcFrame& frame) {  // 3 两个日期相差分数
    RunPair(frame, [](TDateTime a, TDateTime b) { return WholeSpanText(2, a, b, u"分钟"); });
}

void CalcSecondsBetween(TCalcFrame& frame) {  // 4 两个日期相差秒数
    RunPair(frame, [](TDateTime a, TDateTime b) { return WholeSpanText(3, a, b, u"秒"); });
}

void CalcAddDays(TCalcFrame& frame) {  // 5 计算日期加减天数
    RunShift(frame, kDatePicture, [](TDateTime v, std::int64_t n) { return AddDays(v, n); });
}

void CalcAddHours(TCalcFrame& frame) {  // 6 计算日期加减时数
    RunShift(frame, kDateTimePicture, [](TDateTime v, std::int64_t n) { return ShiftDateTime(v, n, 0, 0, 0); });
}

void CalcAddMinutes(TCalcFrame& frame) {  // 7 计算日期加减分数
    RunShift(frame, kDateTimePicture, [](TDateTime v, std::int64_t n) { return ShiftDateTime(v, 0, n, 0, 0); });
}

void CalcAddSeconds(TCalcFrame& frame) {  // 8 计算日期加减秒数
    RunShift(frame, kDateTimePicture, [](TDateTime v, std::int64_t n) { return ShiftDateTime(v, 0, 0, n, 0); });
}

void CalcWeeksBetween(TCalcFrame& frame) {  // 22 两个日期间隔星期
    const TDatePair pair = ReadPair(frame);
    if (pair.First == 0 || pair.Second == 0) return;
    frame.Memo1.AddLine(IntText(std::llabs(WholeDaysBetween(pair.Second, pair.First)) / 7));
}

void CalcUnixTime(TCalcFrame& frame) {  // 28 日期时间转为Unix
    RunBatch(frame, TBatchLine::DateAndAnswer, [](TDateTime v, std::u16string& out) {
        const double days = DaysApart(static_cast<TDateTime>(kUnixEpochDayNumber), v);
        AppendInt(out, RoundHalfEven(days * 86'400.0));
    });
}

// --- calendar queries ----------------------------------------------------------------------

void CalcWeekday(TCalcFrame& frame) {  // 9 计算日期是星期几
    RunBatch(frame, TBatchLine::AnswerOnly,
             [](const TCivilDay& day, TBatchText& out) { out.append(WeekdayName(day)); });
}

void CalcDaysPassedInYear(TCalcFrame& frame) {  // 15 一年过去了多少天
    RunBatch(frame, TBatchLine::DateAndAnswer, [](TDateTime v, std::u16string& out) {
        AppendInt(out, DayOfYearNumber(v));
        out.append(u"天");
    });
}

void CalcDaysLeftInYear(TCalcFrame& frame) {  // 16 一年还余下多少天
    RunBatch(frame, TBatchLine::DateAndAnswer, [](TDateTime v, std::u16string& out) {
        AppendInt(out, DaysLeftInYear(v));
        out.append(u"天");
    });
}

void CalcDaysLeftInMonth(TCalcFrame& frame) {  // 17 本月还余下多少天
    RunBatch(frame, TBatchLine::DateAndAnswer, [](TDateTime v, std::u16string& out) {
        AppendInt(out, DaysLeftInMonth(v));
        out.append(u"天");
    });
}

void CalcWeekdaysOfYear(TCalcFrame& frame) {  // 23 某年所有的星期几
    RunWeekdayDates(frame, [](TDateParts d, std::int32_t digit) { return WeekdayDatesInYear(d.Year, digit); });
}

void CalcWeekdaysOfMonth(TCalcFrame& frame) {  // 24 某月所有的星期几
    RunWeekdayDates(frame,
                    [](TDateParts d, std::int32_t digit) { return WeekdayDatesInMonth(d.Year, d.Month, digit); });
}

void CalcWeekOfMonth(TCalcFrame& frame) {  // 29 日期是该月第几周
    RunBatch(frame, TBatchLine::DateAndAnswer, [](TDateTime v, std::u16string& out) {
        out.append(u"第");
        AppendInt(out, WeekdayOccurrence(v));
        out.append(u"周");
    });
}

void CalcMothersDay(TCalcFrame& frame) { AddHolidayLine(frame, u"的母亲节是", MothersDay); }  // 30 计算某年的母亲节

void CalcFathersDay(TCalcFrame& frame) { AddHolidayLine(frame, u"的父亲节是", FathersDay); }  // 31 计算某年的父亲节

void EventsMothersDay(TCalcFrame& frame, TCalendarEvents& events) {
    AddHolidayEvent(frame, events, "mothers-day", "母亲节", MothersDay);
}

void EventsFathersDay(TCalcFrame& frame, TCalendarEvents& events) {
    AddHolidayEvent(frame, events, "fathers-day", "父亲节", FathersDay);
}

void CalcWorkingDaysLater(TCalcFrame& frame) {  // 41 多少个工作后日期
    const TDateTime start = ReadSingle(frame);
    if (start == 0) return;
    const std::int32_t count = ReadInteger(frame);
    frame.Memo1.AddLine(DateLine(u"", WorkingDaysLater(start, count)));
}

// --- personal dates ------------------------------------------------------------------------

void CalcAge(TCalcFrame& frame) {  // 10 出生年月日算年龄
    const TDateTime now = NowDateTime(frame.Clock);
    RunBatch(frame, TBatchLine::DateAndAnswer, [now](TDateTime v, std::u16string& out) {
        AppendInt(out, AgeInYears(v, now));
        out.append(u"岁");
    });
}

void CalcStarSign(TCalcFrame& frame) {  // 11 出生年月日算星座
    RunBatch(frame, TBatchLine::DateAndAnswer,
             [](TDateTime v, std::u16string& out) { out.append(ConstellationName(v)); });
}

void CalcDueDate(TCalcFrame& frame) {  // 25 推算宝宝的预产期
    const TDateTime lastPeriod = ReadSingle(frame);
    if (lastPeriod == 0) return;
    frame.Memo1.AddLine(DateLine(u"预产期为:", AddDays(lastPeriod, 280)));
}

void CalcNextPeriod(TCalcFrame& frame) {  // 26 推算女性的月经期
    const TDateTime lastPeriod = ReadSingle(frame);
    if (lastPeriod == 0) return;
    const std::int32_t cycle = ReadInteger(frame);
    frame.Memo1.AddLine(DateLine(u"下次经期大概为:", AddDays(lastPeriod, std::int64_t{cycle} - 1)));
}

void CalcTimeLived(TCalcFrame& frame) {  // 27 到今天活了的时间
    const TDateTime birth = ReadSingle(frame);
    if (birth == 0) return;
    const TDateTime today = Today(frame.Clock);
    const TDateTime timeOfDay = TimeOfDay(frame.Clock);
    const TDateTime now = FromLinearDays(ToLinearDays(today) + timeOfDay);
    frame.Memo1.Clear();
    frame.Memo1.AddLine(FormatText(u"已经在这个世界生活了%d天", {WholeDaysBetween(birth, now)}));
    frame.Memo1.AddLine(FormatText(u"已经在这个世界生活了%f小时", {TimeSpanBetween(1, birth, now)}));
    frame.Memo1.AddLine(FormatText(u"已经在这个世界生活了%f分钟", {TimeSpanBetween(2, birth, now)}));
    frame.Memo1.AddLine(FormatText(u"已经在这个世界生活了%f秒钟", {TimeSpanBetween(3, birth, now)}));
}

void CalcBirthDateFromId(TCalcFrame& frame) {  // 42 身份证推出生日期
    for (std::int64_t i = 0; frame.Param1.HasLine(i); ++i) {
        const std::u16string_view id = Trim(frame.Param1.Line(i));
        if (id.empty()) continue;
        const TDateTime birth = IdNumberToBirthDate(id);
        if (birth <= 0) continue;
        std::u16string& out = frame.Memo1.BeginLine();
        out.append(id);
        out.push_back(u'\t');
        AppendIsoDate(out, birth);
        frame.Memo1.EndLine();
    }
}

}  // namespace datecalc
