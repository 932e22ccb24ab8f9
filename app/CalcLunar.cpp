// Rows 12, 13 and 33 to 40: Gregorian to lunar and back, lunar birthdays over a hundred years and
// the festivals of a year.
#include <algorithm>
#include <string>

#include "app/Calculations.h"
#include "app/Patterns.h"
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
// (month 0: the Gregorian 4 April of 清明), and the festival as a calendar event.
struct TFestivalRow {
    std::u16string_view Picture;
    std::int32_t Month;
    std::int32_t Day;
    std::string_view Summary;  // UTF-8
    std::string_view Key;      // the UID's name of the festival
};

// Layout: {picture, lunar month (0: 4 April), lunar day, summary, key}.
constexpr TFestivalRow kSpringFestivalRow{u"%d年的大年初一为：", 1, 1, "大年初一", "spring-festival"};
constexpr TFestivalRow kLanternFestivalRow{u"%d年的正月十五为：", 1, 15, "正月十五", "lantern-festival"};
constexpr TFestivalRow kQingmingRow{u"%d年的清明节为：", 0, 0, "清明节", "qingming"};
constexpr TFestivalRow kQixiRow{u"%d年的七夕为：", 7, 7, "七夕", "qixi"};
constexpr TFestivalRow kMidAutumnRow{u"%d年的中秋节为：", 8, 15, "中秋节", "mid-autumn"};
constexpr TFestivalRow kDoubleNinthRow{u"%d年的重阳节为：", 9, 9, "重阳节", "double-ninth"};
constexpr TFestivalRow kDragonBoatRow{u"%d年的端午节为：", 5, 5, "端午节", "dragon-boat"};

struct TFestivalDay {
    std::int32_t Year;
    TDateTime Date;  // kNoSolarDate for a lunar year outside the tables
};

// 清明 is taken as 4 April; a year that is no Gregorian year fails to build the date. The lunar
// festivals are the Gregorian dates of their lunar month and day in the lunar year of parameter one.
TFestivalDay FestivalDayOf(TCalcFrame& frame, const TFestivalRow& row) {
    const std::int32_t year = ReadYear(frame);
    if (row.Month == 0) return {year, MakeDate(year, 4, 4)};
    return {year, LunarToSolar({year, row.Month, row.Day, false})};
}

// The festival line: the picture with the year, then the date.
void AddFestivalLine(TCalcFrame& frame, const TFestivalRow& row) {
    const TFestivalDay day = FestivalDayOf(frame, row);
    TText line = FormatText(row.Picture, {std::int64_t{day.Year}});
    AppendIsoDate(line, day.Date);
    frame.Memo1.AddLine(line);
}

// The same day as an all-day event; none for a year outside the lunar tables (its line shows
// 0001-01-01). The UID names the year and the festival.
void AddFestivalEvent(TCalcFrame& frame, TCalendarEvents& events, const TFestivalRow& row) {
    const TFestivalDay day = FestivalDayOf(frame, row);
    if (row.Month != 0 && day.Date == kNoSolarDate) return;
    TIcsEvent e = IcsAllDay(std::to_string(day.Year) + "-" + std::string(row.Key) + "@datecalc",
                            std::string(row.Summary), DayNumberOf(day.Date));
    e.Category = "节日";
    events.push_back(std::move(e));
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

// The same birthdays as all-day events, leaving out the years whose date does not exist (their
// lines show 0001-01-01). The UID names the lunar birth date and the age.
void EventsLunarBirthdays(TCalcFrame& frame, TCalendarEvents& events) {
    const TDateTime birth = ReadSingle(frame);
    if (birth == 0) return;
    const TLunarDate born = LunarDateTyped(birth);
    std::string key = std::to_string(born.Year * 10'000 + born.Month * 100 + born.Day);
    key.insert(0, 8 - std::min<std::size_t>(8, key.size()), '0');
    std::string description = "农历";
    if (born.Month >= 1 && born.Month <= 12) AppendUtf16ToUtf8(description, almanac::MonthNames[born.Month]);
    AppendUtf16ToUtf8(description, almanac::LunarDayName(born.Day));
    TLunarDate date = born;
    for (std::int32_t age = 0; age <= 100; ++age, ++date.Year) {
        const TDateTime day = LunarToSolar(date);
        if (day == kNoSolarDate) continue;
        TIcsEvent e = IcsAllDay("lunar-birthday-" + key + "-" + std::to_string(age) + "@datecalc",
                                age == 0 ? "出生" : "农历生日（" + std::to_string(age) + "岁）", DayNumberOf(day));
        e.Description = description;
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

// 指定年份的清明节: taken as 4 April.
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
