#pragma once
// What a question asks and the row that answers it: one line of kRoutes per kind of question.
#include <cstdint>
#include <string_view>

#include "core/DateTime.h"

namespace datecalc::question {

using std::u16string_view;

// --- what a question asks ------------------------------------------------------------------------

enum class TAsk {
    Date,             // 是几号, 哪天
    Weekday,          // 星期几
    Lunar,            // 农历是多少
    Countdown,        // 还有几天
    DaysBetween,      // A到B多少天
    WeeksBetween,     // A到B几周
    MonthsBetween,    // A到B几个月
    YearsBetween,     // A到B多少年
    WorkingBetween,   // A到B有几个工作日
    WorkingLater,     // N个工作日后
    Holiday,          // 放几天, 放假安排
    Age,              // 多大, 几岁
    NominalAge,       // 虚岁几岁
    Sign,             // 什么星座
    Zodiac,           // 属什么
    ZodiacYears,      // 属龙的年份
    LeapMonth,        // 闰几月
    TermInstant,      // 几点
    TermList,         // 某年节气时间
    IdNumber,         // 身份证
    DaysPassedInYear, // 今年过去了多少天
    DaysLeftInYear,   // 今年还剩多少天
    DaysLeftInMonth,  // 本月还剩多少天
    EraToWestern,     // 崇祯三年四月初三是公历哪天
    WesternToEra,     // 1630年5月14日是什么年号
    SeasonMarker,     // 今年什么时候入伏, 2027年几号数九
    IsWorkday,        // 明天上班吗, 国庆节是工作日吗
    DayFacts,         // 今天是什么日子
    TermOfDay,        // 今天是什么节气
    ChineseDate,      // 2026年12月16日大写
    Timestamp,        // 今天的时间戳
    Ganzhi,           // 今天的干支
    MonthWeek,        // 今天是本月第几周
    DueDate,          // 末次月经2026年3月1日预产期
    LeapYear,         // 2028年是闰年吗, 2027年有多少天
    MoonPhase,        // 下一个满月是哪天
    DayOfYear,        // 2026年10月1日是今年第几天
    YearWeek,         // 今天是今年第几周
    WeeksInYear,      // 2026年有几周, 一年有多少周
    Almanac,          // 明天宜嫁娶吗, 今天冲什么, 今天是黄道吉日吗
    ChooseDays,       // 下个月哪天宜搬家
};

// Whether a recurring day without a year is its next occurrence (true) or this year's.
constexpr bool AsksDayToCome(TAsk ask) {
    return ask != TAsk::Lunar && ask != TAsk::Age && ask != TAsk::NominalAge && ask != TAsk::Sign && ask != TAsk::Zodiac &&
           ask != TAsk::DayOfYear && ask != TAsk::YearWeek && ask != TAsk::TermOfDay &&
           ask != TAsk::ChineseDate && ask != TAsk::Timestamp && ask != TAsk::Ganzhi && ask != TAsk::MonthWeek &&
           ask != TAsk::DueDate &&
           ask != TAsk::WesternToEra;
}

// Whether the question, asked of no day, is asked of today (星期几, 农历多少, 上班吗).
constexpr bool AsksOfToday(TAsk ask) {
    return ask == TAsk::Weekday || ask == TAsk::Lunar || ask == TAsk::DayFacts || ask == TAsk::TermOfDay ||
           ask == TAsk::IsWorkday || ask == TAsk::Ganzhi || ask == TAsk::MonthWeek || ask == TAsk::DayOfYear ||
           ask == TAsk::YearWeek;
}

// The row each question goes to, and how its parameters are made.
enum class TParams {
    Day,            // P1 the day (yyyymmdd)
    TodayAndDay,    // P1 the day to come and its name (a day gone by: P1 today, P2 the day)
    TwoDays,        // P1 the first day, P2 the second
    DayAndCount,    // P1 the day to count from, P2 the count
    Year,           // P1 the year
    Text,           // P1 the text read (an animal, an ID number)
    Today,          // P1 today
    DayTwice,       // P1 and P2 the day (one day's working days)
};

// Layout: {question, row, parameters, list text}; one line per question kind (a festival's date
// question goes to its own row through kFestivals). A row given by its list text (Row -1) is found
// in the list when a question needs it, so its place in the list may change.
struct TRoute {
    TAsk Ask;
    std::int32_t Row;
    TParams Params;
    u16string_view ListText = {};
};
inline constexpr TRoute kRoutes[] = {
    {TAsk::Weekday, 9, TParams::Day},
    {TAsk::Lunar, 12, TParams::Day},
    {TAsk::Countdown, 52, TParams::TodayAndDay},
    {TAsk::DaysBetween, 1, TParams::TwoDays},
    {TAsk::WeeksBetween, 22, TParams::TwoDays},
    {TAsk::MonthsBetween, 1, TParams::TwoDays},
    {TAsk::YearsBetween, 1, TParams::TwoDays},
    {TAsk::WorkingBetween, 44, TParams::TwoDays},
    {TAsk::WorkingLater, 43, TParams::DayAndCount},
    {TAsk::Holiday, 45, TParams::Year},
    {TAsk::Age, 10, TParams::Day},
    {TAsk::NominalAge, 10, TParams::Day},
    {TAsk::Sign, 11, TParams::Day},
    {TAsk::Zodiac, 18, TParams::Day},
    {TAsk::ZodiacYears, 32, TParams::Text},
    {TAsk::LeapMonth, 47, TParams::Year},
    {TAsk::TermInstant, 46, TParams::Year},
    {TAsk::TermList, 46, TParams::Year},
    {TAsk::IdNumber, 42, TParams::Text},
    {TAsk::DaysPassedInYear, 15, TParams::Today},
    {TAsk::DaysLeftInYear, 16, TParams::Today},
    {TAsk::DaysLeftInMonth, 17, TParams::Today},
    {TAsk::EraToWestern, -1, TParams::Text, u"年号纪年转公历"},
    {TAsk::WesternToEra, -1, TParams::Day, u"公历转年号纪年"},
    {TAsk::SeasonMarker, 53, TParams::Year},
    {TAsk::IsWorkday, 44, TParams::DayTwice},
    {TAsk::DayFacts, 49, TParams::Day},
    {TAsk::TermOfDay, 19, TParams::Day},
    {TAsk::ChineseDate, 14, TParams::Day},
    {TAsk::Timestamp, 28, TParams::Day},
    {TAsk::Ganzhi, 20, TParams::Day},
    {TAsk::MonthWeek, 29, TParams::Day},
    {TAsk::DueDate, 25, TParams::Day},
    {TAsk::LeapYear, 15, TParams::Year},
    {TAsk::MoonPhase, 54, TParams::Year},
    {TAsk::DayOfYear, 15, TParams::Day},
    {TAsk::YearWeek, 15, TParams::Day},
    {TAsk::WeeksInYear, 15, TParams::Year},
    {TAsk::Almanac, -1, TParams::Day, u"公历转老黄历"},
    {TAsk::ChooseDays, -1, TParams::Text, u"指定月份择日"},
};
// Date questions: a day counted from today or shifted from another goes to 5 (加减天数), a lunar
// date to 48, a festival to its row (kFestivals), any other day to 49 (its full lunar date, terms
// and festivals).
inline constexpr std::int32_t kShiftRow = 5;
// A countdown to a day to come goes to 52 (纪念日倒计时天数) with the day and its name, whose line
// says 今天 or 还有N天; to a day gone by, to 1 (两个日期相差天数) from today.
inline constexpr std::int32_t kDaysBetweenRow = 1;
inline constexpr std::int32_t kLunarDateRow = 48;
inline constexpr std::int32_t kDayFactsRow = 49;
// Rows 12 and 34 to 40 answer from the lunar tables, which hold the years 1901..2099; a day of
// another year goes to 49 (the computed calendar) instead.
inline constexpr std::int32_t kFirstTableRow = 34;
inline constexpr std::int32_t kFirstTableYear = 1901;
inline constexpr std::int32_t kLastTableYear = 2099;
inline bool InTableYears(std::int64_t day) {
    const std::int32_t year = CivilFromDayNumber(day).Year;
    return year >= kFirstTableYear && year <= kLastTableYear;
}

}  // namespace datecalc::question
