// Rows 12, 13 and 33 to 40: Gregorian to lunar and back, lunar birthdays over a hundred years and
// the festivals of a year.
#include <algorithm>
#include <string>

#include "app/Calculations.h"
#include "app/IcsYear.h"
#include "app/Patterns.h"
#include "app/StrictInput.h"
#include "calendar/almanac/ChineseCalendar.h"
#include "core/Utf.h"
#include "calendar/lunar/LunarToSolar.h"
#include "calendar/lunar/SolarToLunar.h"

namespace datecalc {
namespace {

// A lunar date typed in the form of a Gregorian date: year, month and day of the value; never the
// leap month.
TLunarDate LunarDateTyped(TDateTime value) noexcept {
    const TDateParts parts = SplitDate(value);
    return {parts.Year, parts.Month, parts.Day, false};
}

// What rows 34 to 40 answer: the picture of the answer line, the festival's lunar month and day
// (month 0: 清明, the day its term begins), and the festival whose event of the year's calendar
// file (app/IcsYear.h) the row exports.
struct TFestivalRow {
    std::u16string_view Picture;
    std::int32_t Month;
    std::int32_t Day;
    almanac::TFestival Festival;
};

// Layout: {picture, lunar month (0: the 清明 term), lunar day, festival}.
constexpr TFestivalRow kSpringFestivalRow{u"%d年的大年初一为：", 1, 1, almanac::kSpringFestival};
constexpr TFestivalRow kLanternFestivalRow{u"%d年的正月十五为：", 1, 15, almanac::kLanternFestival};
constexpr TFestivalRow kQingmingRow{u"%d年的清明节为：", 0, 0, almanac::kQingming};
constexpr TFestivalRow kQixiRow{u"%d年的七夕为：", 7, 7, almanac::kQixi};
constexpr TFestivalRow kMidAutumnRow{u"%d年的中秋节为：", 8, 15, almanac::kMidAutumn};
constexpr TFestivalRow kDoubleNinthRow{u"%d年的重阳节为：", 9, 9, almanac::kDoubleNinth};
constexpr TFestivalRow kDragonBoatRow{u"%d年的端午节为：", 5, 5, almanac::kDragonBoat};

struct TFestivalDay {
    std::int32_t Year;
    TDateTime Date;  // kNoSolarDate for a lunar year outside the tables
};

// 清明 is the civil day (Beijing time) its term begins on, as the computed calendar has it; a year
// that is no Gregorian year fails to build the date. The lunar festivals are the Gregorian dates of
// their lunar month and day in the lunar year of parameter one.
TFestivalDay FestivalDayOf(TCalcFrame& frame, const TFestivalRow& row) {
    const std::int32_t year = ReadYear(frame);
    if (row.Month == 0) {
        const std::optional<TIcsEvent> qingming = IcsFestivalEvent(year, almanac::kQingming);  // every year has one
        return {year, qingming ? static_cast<TDateTime>(qingming->FirstDay) : MakeDate(year, 4, 4)};
    }
    return {year, LunarToSolar({year, row.Month, row.Day, false})};
}

// The festival line: the picture with the year, then the date.
void AddFestivalLine(TCalcFrame& frame, const TFestivalRow& row) {
    const TFestivalDay day = FestivalDayOf(frame, row);
    TText line = FormatText(row.Picture, {std::int64_t{day.Year}});
    AppendIsoDate(line, day.Date);
    frame.Memo1.AddLine(line);
}

// The festival's event of the year's calendar file (same day, summary and UID as `--ics YEAR`);
// none for a year outside the lunar tables (its line shows 0001-01-01).
void AddFestivalEvent(TCalcFrame& frame, TCalendarEvents& events, const TFestivalRow& row) {
    const TFestivalDay day = FestivalDayOf(frame, row);
    if (day.Date == kNoSolarDate) return;
    if (std::optional<TIcsEvent> e = IcsFestivalEvent(day.Year, row.Festival)) events.push_back(std::move(*e));
}

}  // namespace

// 公历日期转成农历
void CalcSolarToLunar(TCalcFrame& frame) {
    RunBatch(frame, TBatchLine::DateAndAnswer,
             [](const TCivilDay& day, TBatchText& out) { out.append(LunarDateText(day).View()); });
}

// 农历日期转成公历: a month number always means the regular month; a lunar date that does not exist
// gives 0001-01-01.
void CalcLunarToSolar(TCalcFrame& frame) {
    RunBatch(frame, TBatchLine::DateAndAnswer, [](TDateTime value, std::u16string& out) {
        AppendIsoDate(out, LunarToSolar(LunarDateTyped(value)));
    });
}

// 一百岁中公历生日: the Gregorian dates of the lunar birthday in the birth year and the 100 after it.
void CalcLunarBirthdays(TCalcFrame& frame) {
    const TDateTime birth = ReadSingle(frame);
    if (birth == 0) return;
    TLunarDate date = LunarDateTyped(birth);
    for (std::int32_t age = 0; age <= 100; ++age) {
        TText line = IntText(age);
        line.append(u"岁的公历生日为:");
        AppendIsoDate(line, LunarToSolar(date));
        frame.Memo1.AddLine(line);
        ++date.Year;
    }
}

// The same birthdays as all-day events. A lunar birth date that does not exist is refused
// (农历无此日) and gives no events; a birthday on a 三十 falls on the 廿九 in the years whose month
// has 29 days, noted as anniversaries note it; only the years past the lunar tables are left out.
// The UID names the lunar birth date and the age.
void EventsLunarBirthdays(TCalcFrame& frame, TCalendarEvents& events) {
    const TDateTime birth = ReadSingle(frame);
    if (birth == 0) return;
    const TLunarDate born = LunarDateTyped(birth);
    if (LunarToSolar(born) == kNoSolarDate && LunarToSolar({born.Year, born.Month, 1, false}) != kNoSolarDate) {
        RefuseLine(frame, Trim(frame.Param1.Line(0)), u"农历无此日");
        return;
    }
    std::string key = std::to_string(born.Year * 10'000 + born.Month * 100 + born.Day);
    key.insert(0, 8 - std::min<std::size_t>(8, key.size()), '0');
    std::string description = "农历";
    if (born.Month >= 1 && born.Month <= 12) AppendUtf16ToUtf8(description, almanac::MonthNames[born.Month]);
    AppendUtf16ToUtf8(description, almanac::LunarDayName(born.Day));
    TLunarDate date = born;
    for (std::int32_t age = 0; age <= 100; ++age, ++date.Year) {
        TDateTime day = LunarToSolar(date);
        const bool on29 = day == kNoSolarDate && date.Day == 30 &&
                          (day = LunarToSolar({date.Year, date.Month, 29, false})) != kNoSolarDate;
        if (day == kNoSolarDate) continue;
        TIcsEvent e = IcsAllDay("lunar-birthday-" + key + "-" + std::to_string(age) + "@datecalc",
                                age == 0 ? "出生" : "农历生日（" + std::to_string(age) + "岁）", DayNumberOf(day));
        e.Description = on29 ? description + "（当月无三十，按廿九）" : description;
        e.Category = "生日";
        events.push_back(std::move(e));
    }
}

// 指定年份大年初一
void CalcSpringFestival(TCalcFrame& frame) { AddFestivalLine(frame, kSpringFestivalRow); }
void EventsSpringFestival(TCalcFrame& frame, TCalendarEvents& events) { AddFestivalEvent(frame, events, kSpringFestivalRow); }

// 指定年份正月十五
void CalcLanternFestival(TCalcFrame& frame) { AddFestivalLine(frame, kLanternFestivalRow); }
void EventsLanternFestival(TCalcFrame& frame, TCalendarEvents& events) {
    AddFestivalEvent(frame, events, kLanternFestivalRow);
}

// 指定年份的清明节: the day the 清明 term begins.
void CalcQingming(TCalcFrame& frame) { AddFestivalLine(frame, kQingmingRow); }
void EventsQingming(TCalcFrame& frame, TCalendarEvents& events) { AddFestivalEvent(frame, events, kQingmingRow); }

// 指定年份的七夕节
void CalcQixi(TCalcFrame& frame) { AddFestivalLine(frame, kQixiRow); }
void EventsQixi(TCalcFrame& frame, TCalendarEvents& events) { AddFestivalEvent(frame, events, kQixiRow); }

// 指定年份的中秋节
void CalcMidAutumn(TCalcFrame& frame) { AddFestivalLine(frame, kMidAutumnRow); }
void EventsMidAutumn(TCalcFrame& frame, TCalendarEvents& events) { AddFestivalEvent(frame, events, kMidAutumnRow); }

// 指定年份的重阳节
void CalcDoubleNinth(TCalcFrame& frame) { AddFestivalLine(frame, kDoubleNinthRow); }
void EventsDoubleNinth(TCalcFrame& frame, TCalendarEvents& events) { AddFestivalEvent(frame, events, kDoubleNinthRow); }

// 指定年份的端午节
void CalcDragonBoat(TCalcFrame& frame) { AddFestivalLine(frame, kDragonBoatRow); }
void EventsDragonBoat(TCalcFrame& frame, TCalendarEvents& events) { AddFestivalEvent(frame, events, kDragonBoatRow); }

}  // namespace datecalc
