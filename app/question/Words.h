#pragma once
// The words the question reader knows, as tables: festivals and named days, the animals, what may
// follow a day (kTails), the words of an age or zodiac question, the seasonal markers. Adding a word
// is one line here.
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "app/question/Asks.h"

namespace datecalc::question {

using std::u16string_view;

// --- festivals --------------------------------------------------------------------------------

enum class TRule {
    Lunar,        // lunar month A day B of the lunar year named as the year
    LunarBefore,  // lunar month A day B of the lunar year before (腊八, 小年: before the year's 春节)
    Eve,          // the day before the year's 春节
    Term,         // solar term A (index into SolarTermNames) of the year
    Gregorian,    // month A day B
    NthSunday,    // the B-th Sunday of month A
    NthThursday,  // the B-th Thursday of month A
};

// Layout: {names separated by "|", rule, A, B, row of the date question (its parameter is the year;
// -1: row 49 on the day), the name in row 45's answer ("" when it is no official holiday)}.
struct TFestivalForm {
    u16string_view Names;
    TRule Rule;
    std::int32_t A;
    std::int32_t B;
    std::int32_t Row;
    u16string_view HolidayName;
};
inline constexpr TFestivalForm kFestivals[] = {
    {u"春节|大年初一|过年", TRule::Lunar, 1, 1, 34, u"春节"},
    {u"除夕|大年三十|年三十", TRule::Eve, 0, 0, -1, u"春节"},
    {u"元宵节|元宵", TRule::Lunar, 1, 15, 35, u""},
    {u"龙抬头", TRule::Lunar, 2, 2, -1, u""},
    {u"清明节|清明", TRule::Term, 6, 0, -1, u"清明节"},  // not 36: it answers 04-04 every year
    {u"端午节|端午", TRule::Lunar, 5, 5, 40, u"端午节"},
    {u"七夕节|七夕", TRule::Lunar, 7, 7, 37, u""},
    {u"中元节|中元", TRule::Lunar, 7, 15, -1, u""},
    {u"中秋节|中秋", TRule::Lunar, 8, 15, 38, u"中秋节"},
    {u"重阳节|重阳", TRule::Lunar, 9, 9, 39, u""},
    {u"腊八节|腊八", TRule::LunarBefore, 12, 8, -1, u""},
    {u"小年|北方小年", TRule::LunarBefore, 12, 23, -1, u""},
    {u"冬至", TRule::Term, 23, 0, -1, u""},
    {u"元旦", TRule::Gregorian, 1, 1, -1, u"元旦"},
    {u"五一劳动节|劳动节|五一", TRule::Gregorian, 5, 1, -1, u"劳动节"},
    {u"国庆节|国庆|十一", TRule::Gregorian, 10, 1, -1, u"国庆节"},
    {u"母亲节", TRule::NthSunday, 5, 2, 30, u""},
    {u"父亲节", TRule::NthSunday, 6, 3, 31, u""},
    {u"妇女节|三八妇女节|三八节", TRule::Gregorian, 3, 8, -1, u""},
    {u"植树节", TRule::Gregorian, 3, 12, -1, u""},
    {u"青年节|五四青年节|五四", TRule::Gregorian, 5, 4, -1, u""},
    {u"儿童节|六一儿童节|六一", TRule::Gregorian, 6, 1, -1, u""},
    {u"建党节|七一", TRule::Gregorian, 7, 1, -1, u""},
    {u"建军节|八一建军节|八一", TRule::Gregorian, 8, 1, -1, u""},
    {u"教师节", TRule::Gregorian, 9, 10, -1, u""},
    {u"高考", TRule::Gregorian, 6, 7, -1, u""},
    {u"情人节", TRule::Gregorian, 2, 14, -1, u""},
    {u"愚人节", TRule::Gregorian, 4, 1, -1, u""},
    {u"平安夜", TRule::Gregorian, 12, 24, -1, u""},
    {u"圣诞节|圣诞", TRule::Gregorian, 12, 25, -1, u""},
    {u"万圣节", TRule::Gregorian, 10, 31, -1, u""},
    {u"感恩节", TRule::NthThursday, 11, 4, -1, u""},
    {u"寒衣节", TRule::Lunar, 10, 1, -1, u""},
    {u"下元节", TRule::Lunar, 10, 15, -1, u""},
    {u"上巳节", TRule::Lunar, 3, 3, -1, u""},
    {u"南方小年", TRule::LunarBefore, 12, 24, -1, u""},
    {u"送灶|祭灶", TRule::LunarBefore, 12, 23, -1, u""},
    {u"双十一|双11", TRule::Gregorian, 11, 11, -1, u""},
    {u"双十二|双12", TRule::Gregorian, 12, 12, -1, u""},
};
inline constexpr std::int32_t kFestivalCount = static_cast<std::int32_t>(std::size(kFestivals));
inline constexpr std::int32_t kSpringFestival = 0;  // 春节's line

// Years named from today's. Layout: {word, years after today's}.
struct TYearWord {
    u16string_view Text;
    std::int32_t Years;
};
inline constexpr TYearWord kYearWords[] = {
    {u"今年", 0}, {u"本年", 0}, {u"明年", 1}, {u"来年", 1}, {u"去年", -1}, {u"上一年", -1}, {u"后年", 2},
    {u"大后年", 3}, {u"前年", -2}, {u"大前年", -3},
};

// Days named from today. Layout: {word, days after today}.
struct TDayWord {
    u16string_view Text;
    std::int32_t Days;
};
inline constexpr TDayWord kDayWords[] = {
    {u"大后天", 3}, {u"后天", 2},  {u"后儿", 2},   {u"明天", 1},  {u"明日", 1},   {u"明儿", 1},   {u"明儿个", 1},
    {u"今天", 0},   {u"今日", 0},  {u"今儿", 0},   {u"今儿个", 0}, {u"昨天", -1},  {u"昨日", -1},  {u"昨儿", -1},
    {u"昨儿个", -1}, {u"前天", -2}, {u"前儿", -2},  {u"大前天", -3},
};

// Which way a count goes. Layout: {word, sign, said before the count (往后推3天) or after it (3天后)}.
struct TDirectionWord {
    u16string_view Text;
    std::int32_t Sign;
    bool Before;
};
inline constexpr TDirectionWord kDirectionWords[] = {
    {u"后", 1, false},     {u"以后", 1, false},   {u"之后", 1, false},   {u"过后", 1, false},
    {u"前", -1, false},    {u"以前", -1, false},  {u"之前", -1, false},
    {u"往后推", 1, true},  {u"向后推", 1, true},  {u"往后", 1, true},    {u"向后", 1, true},
    {u"往前", -1, true},   {u"向前", -1, true},  {u"往后数", 1, true},  {u"再过", 1, true},
    {u"过", 1, true},      {u"往前推", -1, true}, {u"向前推", -1, true}, {u"往前数", -1, true},
};

// 公历 and 农历 as people also say them.
inline constexpr u16string_view kLunarWords[] = {u"农历", u"阴历", u"旧历", u"夏历"};
inline constexpr u16string_view kGregorianWords[] = {u"公历", u"阳历", u"新历", u"西历"};

// The animals of row 32, in its own words.
inline constexpr u16string_view kAnimals[] = {u"鼠", u"牛", u"虎", u"兔", u"龙", u"蛇", u"马", u"羊", u"猴", u"鸡", u"狗", u"猪"};

// --- the question forms ---------------------------------------------------------------------

// Layout: {words after the day, question}; matched against the whole rest of the question.
struct TTail {
    u16string_view Text;
    TAsk Ask;
};
inline constexpr TTail kTails[] = {
    {u"", TAsk::Date}, {u"是几号", TAsk::Date}, {u"几号", TAsk::Date}, {u"是哪天", TAsk::Date},
    {u"哪天", TAsk::Date}, {u"是哪一天", TAsk::Date}, {u"哪一天", TAsk::Date}, {u"是什么时候", TAsk::Date},
    {u"什么时候", TAsk::Date}, {u"是几月几号", TAsk::Date}, {u"是几月几日", TAsk::Date}, {u"几月几号", TAsk::Date},
    {u"几月几日", TAsk::Date}, {u"是多少号", TAsk::Date}, {u"日期", TAsk::Date}, {u"是哪日", TAsk::Date},
    {u"在哪天", TAsk::Date}, {u"啥时候", TAsk::Date}, {u"是啥时候", TAsk::Date},
    {u"是哪年哪月哪日", TAsk::Date}, {u"是哪年哪月哪天", TAsk::Date}, {u"是几年几月几号", TAsk::Date},
    {u"是几年几月几日", TAsk::Date}, {u"哪年哪月哪日", TAsk::Date}, {u"几年几月几号", TAsk::Date}, {u"是在哪天", TAsk::Date}, {u"是公历几号", TAsk::Date}, {u"是阳历几号", TAsk::Date},
    {u"公历是哪天", TAsk::Date}, {u"是公历哪天", TAsk::Date}, {u"是公历哪一天", TAsk::Date}, {u"公历是哪一天", TAsk::Date}, {u"是公历多少", TAsk::Date}, {u"是公历几月几号", TAsk::Date},
    {u"是公历几月几日", TAsk::Date}, {u"公历是几号", TAsk::Date}, {u"公历几号", TAsk::Date}, {u"公历是多少", TAsk::Date},
    {u"公历多少", TAsk::Date}, {u"是公历日期", TAsk::Date}, {u"公历日期", TAsk::Date}, {u"是公历什么时候", TAsk::Date}, {u"是几月几号星期几", TAsk::Weekday},
    {u"是几号星期几", TAsk::Weekday}, {u"几号星期几", TAsk::Weekday}, {u"几月几号星期几", TAsk::Weekday},
    {u"是星期几", TAsk::Weekday}, {u"星期几", TAsk::Weekday}, {u"是周几", TAsk::Weekday}, {u"周几", TAsk::Weekday},
    {u"是礼拜几", TAsk::Weekday}, {u"礼拜几", TAsk::Weekday},
    {u"农历是多少", TAsk::Lunar}, {u"农历是几号", TAsk::Lunar}, {u"农历几号", TAsk::Lunar},
    {u"是农历几号", TAsk::Lunar}, {u"农历是什么", TAsk::Lunar}, {u"是农历几月几日", TAsk::Lunar},
    {u"是农历几月几号", TAsk::Lunar}, {u"农历是哪天", TAsk::Lunar}, {u"农历", TAsk::Lunar},
    {u"是农历哪天", TAsk::Lunar}, {u"农历是几月几日", TAsk::Lunar}, {u"农历是几月几号", TAsk::Lunar},
    {u"阴历是多少", TAsk::Lunar}, {u"阴历几号", TAsk::Lunar}, {u"是阴历几号", TAsk::Lunar}, {u"农历日期", TAsk::Lunar},
    {u"那天农历是几号", TAsk::Lunar}, {u"那天是农历几号", TAsk::Lunar}, {u"那天农历是多少", TAsk::Lunar},
    {u"那天是农历多少", TAsk::Lunar}, {u"那天农历几号", TAsk::Lunar}, {u"那天是农历几月几日", TAsk::Lunar},
    {u"还有几天", TAsk::Countdown}, {u"还有多少天", TAsk::Countdown}, {u"还剩几天", TAsk::Countdown},
    {u"还剩多少天", TAsk::Countdown}, {u"还有多久", TAsk::Countdown}, {u"倒计时", TAsk::Countdown},
    {u"放几天", TAsk::Holiday}, {u"放几天假", TAsk::Holiday}, {u"放假几天", TAsk::Holiday},
    {u"放假安排", TAsk::Holiday}, {u"怎么放假", TAsk::Holiday}, {u"假期安排", TAsk::Holiday},
    {u"放多少天", TAsk::Holiday}, {u"放多少天假", TAsk::Holiday}, {u"休几天", TAsk::Holiday},
    {u"放假时间", TAsk::Holiday}, {u"法定节假日安排", TAsk::Holiday}, {u"节假日安排", TAsk::Holiday},
    {u"是几点", TAsk::TermInstant}, {u"几点", TAsk::TermInstant}, {u"几点交节", TAsk::TermInstant},
    {u"是几点几分", TAsk::TermInstant}, {u"几点几分", TAsk::TermInstant}, {u"交节时间", TAsk::TermInstant},
    {u"交节时刻", TAsk::TermInstant}, {u"是什么时刻", TAsk::TermInstant}, {u"具体时间", TAsk::TermInstant},
    {u"时刻", TAsk::TermInstant}, {u"几点开始", TAsk::TermInstant},
    {u"闰几月", TAsk::LeapMonth}, {u"闰哪个月", TAsk::LeapMonth}, {u"有闰月吗", TAsk::LeapMonth},
    {u"有没有闰月", TAsk::LeapMonth}, {u"闰月", TAsk::LeapMonth}, {u"闰月是几月", TAsk::LeapMonth},
    {u"农历闰几月", TAsk::LeapMonth}, {u"是闰几月", TAsk::LeapMonth}, {u"农历有闰月吗", TAsk::LeapMonth},
    {u"农历有没有闰月", TAsk::LeapMonth}, {u"有闰月没有", TAsk::LeapMonth},
    {u"是什么年号", TAsk::WesternToEra}, {u"是哪个年号", TAsk::WesternToEra}, {u"年号", TAsk::WesternToEra},
    {u"年号是什么", TAsk::WesternToEra}, {u"年号纪年", TAsk::WesternToEra}, {u"是哪朝哪年", TAsk::WesternToEra},
    {u"是哪个朝代", TAsk::WesternToEra}, {u"是什么朝代", TAsk::WesternToEra}, {u"用年号怎么说", TAsk::WesternToEra},
    {u"节气", TAsk::TermList}, {u"二十四节气", TAsk::TermList}, {u"节气时间", TAsk::TermList},
    {u"节气时刻", TAsk::TermList}, {u"二十四节气时间", TAsk::TermList}, {u"节气表", TAsk::TermList},
    {u"农历是什么日子", TAsk::Lunar}, {u"农历多少", TAsk::Lunar}, {u"是农历多少", TAsk::Lunar}, {u"农历是多少号", TAsk::Lunar},
    {u"农历几月几号", TAsk::Lunar}, {u"农历几月几日", TAsk::Lunar}, {u"是农历什么日子", TAsk::Lunar},
    {u"是农历几月初几", TAsk::Lunar}, {u"农历几月初几", TAsk::Lunar}, {u"是农历初几", TAsk::Lunar}, {u"农历初几", TAsk::Lunar},
    {u"农历是几月初几", TAsk::Lunar},
    {u"是工作日吗", TAsk::IsWorkday}, {u"是不是工作日", TAsk::IsWorkday}, {u"工作日吗", TAsk::IsWorkday},
    {u"上班吗", TAsk::IsWorkday}, {u"要上班吗", TAsk::IsWorkday}, {u"用上班吗", TAsk::IsWorkday},
    {u"用不用上班", TAsk::IsWorkday}, {u"上不上班", TAsk::IsWorkday}, {u"要不要上班", TAsk::IsWorkday},
    {u"放假吗", TAsk::IsWorkday}, {u"放不放假", TAsk::IsWorkday}, {u"休息吗", TAsk::IsWorkday},
    {u"是休息日吗", TAsk::IsWorkday}, {u"是节假日吗", TAsk::IsWorkday}, {u"休不休息", TAsk::IsWorkday},
    {u"需要上班吗", TAsk::IsWorkday}, {u"是假期吗", TAsk::IsWorkday}, {u"是不是假期", TAsk::IsWorkday},
    {u"是什么日子", TAsk::DayFacts}, {u"什么日子", TAsk::DayFacts}, {u"是什么节日", TAsk::DayFacts},
    {u"是什么节", TAsk::DayFacts}, {u"有什么节日", TAsk::DayFacts}, {u"是啥日子", TAsk::DayFacts},
    {u"是什么节气", TAsk::TermOfDay}, {u"什么节气", TAsk::TermOfDay}, {u"节气是什么", TAsk::TermOfDay},
    {u"是哪个节气", TAsk::TermOfDay}, {u"属于什么节气", TAsk::TermOfDay}, {u"在什么节气", TAsk::TermOfDay},
    {u"大写", TAsk::ChineseDate}, {u"大写怎么写", TAsk::ChineseDate}, {u"汉字日期", TAsk::ChineseDate},
    {u"用汉字怎么写", TAsk::ChineseDate}, {u"中文日期", TAsk::ChineseDate}, {u"大写日期", TAsk::ChineseDate},
    {u"汉字怎么写", TAsk::ChineseDate}, {u"怎么大写", TAsk::ChineseDate}, {u"日期大写", TAsk::ChineseDate},
    {u"时间戳", TAsk::Timestamp}, {u"时间戳是多少", TAsk::Timestamp}, {u"Unix时间戳", TAsk::Timestamp},
    {u"unix时间戳", TAsk::Timestamp}, {u"时间戳多少", TAsk::Timestamp},
    {u"干支", TAsk::Ganzhi}, {u"天干地支", TAsk::Ganzhi}, {u"是什么干支年", TAsk::Ganzhi}, {u"干支纪年", TAsk::Ganzhi},
    {u"是农历什么年", TAsk::Ganzhi}, {u"是什么年干支", TAsk::Ganzhi}, {u"是什么干支", TAsk::Ganzhi},
    {u"干支是什么", TAsk::Ganzhi}, {u"干支纪日", TAsk::Ganzhi}, {u"是什么天干地支", TAsk::Ganzhi},
    {u"是本月第几周", TAsk::MonthWeek}, {u"是这个月第几周", TAsk::MonthWeek}, {u"是当月第几周", TAsk::MonthWeek},
    {u"是该月第几周", TAsk::MonthWeek}, {u"本月第几周", TAsk::MonthWeek}, {u"是几月第几周", TAsk::MonthWeek},
    {u"是闰年吗", TAsk::LeapYear}, {u"是不是闰年", TAsk::LeapYear}, {u"是闰年还是平年", TAsk::LeapYear},
    {u"是平年还是闰年", TAsk::LeapYear}, {u"闰年吗", TAsk::LeapYear}, {u"是平年吗", TAsk::LeapYear},
    {u"有多少天", TAsk::LeapYear}, {u"一共有多少天", TAsk::LeapYear}, {u"有几天", TAsk::LeapYear},
    {u"一共多少天", TAsk::LeapYear}, {u"共有多少天", TAsk::LeapYear}, {u"是闰年", TAsk::LeapYear},
    {u"预产期", TAsk::DueDate}, {u"预产期是哪天", TAsk::DueDate}, {u"预产期是几号", TAsk::DueDate},
    {u"预产期是什么时候", TAsk::DueDate}, {u"算预产期", TAsk::DueDate}, {u"预产期是多少", TAsk::DueDate},
    {u"是今年第几天", TAsk::DayOfYear}, {u"是第几天", TAsk::DayOfYear}, {u"是一年中第几天", TAsk::DayOfYear},
    {u"是全年第几天", TAsk::DayOfYear}, {u"是当年第几天", TAsk::DayOfYear}, {u"是本年第几天", TAsk::DayOfYear},
    {u"是今年第多少天", TAsk::DayOfYear}, {u"是第多少天", TAsk::DayOfYear}, {u"是一年中第多少天", TAsk::DayOfYear},
    {u"是这一年第几天", TAsk::DayOfYear}, {u"是该年第几天", TAsk::DayOfYear}, {u"今年第几天", TAsk::DayOfYear},
    {u"是今年第几周", TAsk::YearWeek}, {u"是第几周", TAsk::YearWeek}, {u"是一年中第几周", TAsk::YearWeek},
    {u"是全年第几周", TAsk::YearWeek}, {u"是当年第几周", TAsk::YearWeek}, {u"是本年第几周", TAsk::YearWeek},
    {u"是今年第多少周", TAsk::YearWeek}, {u"是该年第几周", TAsk::YearWeek}, {u"第几周", TAsk::YearWeek},
    {u"今年第几周", TAsk::YearWeek}, {u"是第几个星期", TAsk::YearWeek}, {u"是今年第几个星期", TAsk::YearWeek},
    {u"有几周", TAsk::WeeksInYear}, {u"有多少周", TAsk::WeeksInYear}, {u"一共有几周", TAsk::WeeksInYear},
    {u"一共多少周", TAsk::WeeksInYear}, {u"有几个星期", TAsk::WeeksInYear}, {u"有多少个星期", TAsk::WeeksInYear},
    {u"共有几周", TAsk::WeeksInYear}, {u"一共有多少周", TAsk::WeeksInYear}, {u"有多少个周", TAsk::WeeksInYear},
};
// After 距离 and a day: how long until it.
inline constexpr std::initializer_list<u16string_view> kCountdownWords = {
    u"还有几天", u"还有多少天", u"还剩几天", u"还剩多少天", u"有几天", u"有多少天", u"几天", u"多少天", u"还有多久",
    u"有多久", u"还差几天", u"差几天", u"还要几天", u"还有多长时间", u"还要多久", u"还差多少天"};

// How many working days a month or a year has.
inline constexpr std::initializer_list<u16string_view> kWorkCountWords = {
    u"几个工作日", u"多少个工作日", u"多少工作日", u"多少天工作日", u"几天工作日", u"工作日有几天",
    u"工作日有多少天", u"几天班", u"多少天班", u"要上几天班", u"要上多少天班", u"上几天班", u"上多少天班"};

// How many days a month has.
inline constexpr std::initializer_list<u16string_view> kMonthLengthWords = {
    u"几天", u"多少天", u"有几天", u"有多少天", u"一共几天", u"一共多少天", u"总共几天", u"总共多少天", u"多少日", u"几日"};

// Before an age or zodiac question: the birth.
inline constexpr u16string_view kBorn[] = {u"生日", u"出生人", u"出生孩子", u"出生宝宝", u"出生的", u"生的", u"出生", u"生人", u"生", u"人", u""};
inline constexpr u16string_view kAgeNow[] = {u"今年", u"现在", u"到今天", u"到现在", u"目前", u"今天", u""};
inline constexpr u16string_view kAgeWords[] = {
    u"多大", u"多大了", u"几岁", u"几岁了", u"多少岁", u"多少岁了", u"年龄", u"周岁", u"是几岁", u"有多大", u"有几岁",
    u"年龄多大", u"几周岁", u"多少周岁", u"满几岁", u"满多少岁", u"周岁多少", u"有多大了", u"多大年纪", u"几周岁了",
    u"周岁几岁", u"多少周岁了", u"岁数", u"几岁啦", u"多大啦", u"多大岁数", u"多少岁数"};
// An age counted the old way: one at birth, one more at each 春节.
inline constexpr u16string_view kNominalAgeWords[] = {
    u"虚岁", u"虚岁多大", u"虚岁几岁", u"虚岁多少", u"虚岁多少岁", u"虚岁是多少", u"虚岁是几岁", u"几岁虚岁", u"多少虚岁",
    u"虚岁多大了", u"虚岁几岁了", u"虚几岁", u"虚岁有多大"};
// 八字, which needs the hour of birth: refused, the day's 干支 offered.
inline constexpr u16string_view kEightCharacterWords[] = {
    u"八字", u"生辰八字", u"八字是什么", u"是什么八字", u"八字怎么算", u"算八字", u"生辰八字是什么", u"四柱八字"};
// A star sign, answered with row 11's constellations.
inline constexpr u16string_view kSignWords[] = {
    u"是什么星座", u"什么星座", u"星座", u"星座是什么", u"是哪个星座", u"属什么星座", u"是啥星座", u"哪个星座"};
// Before a day: who was born, or the last period (dropped; a 问 after a person is dropped too).
inline constexpr u16string_view kSubjects[] = {
    u"我女儿", u"我儿子", u"我孩子", u"我家孩子", u"我家宝宝", u"我宝宝", u"我老婆", u"我老公", u"我妈妈", u"我妈",
    u"我爸爸", u"我爸", u"我爷爷", u"我奶奶", u"女儿", u"儿子", u"孩子", u"宝宝", u"老婆", u"老公", u"妈妈", u"爸爸",
    u"我", u"他", u"她", u"我女朋友", u"我男朋友", u"女朋友", u"男朋友", u"我对象", u"对象", u"我爱人", u"爱人",
    u"我姐", u"我哥", u"我弟", u"我妹", u"我外婆", u"我外公", u"我姥姥", u"我姥爷", u"我朋友", u"我同事",
    u"我和我对象", u"我和我女朋友", u"我和我男朋友", u"我和我老婆", u"我和我老公", u"我跟我对象", u"我和女朋友", u"我和男朋友", u"我和老婆", u"我和老公", u"我和对象", u"我和爱人", u"我跟女朋友",
    u"我跟男朋友", u"我跟老婆", u"我跟老公", u"我跟对象", u"我们", u"末次月经", u"最后一次月经", u"上次月经", u"末次月经时间"};
inline constexpr u16string_view kZodiacWords[] = {
    u"属什么", u"属啥", u"是属什么", u"属什么生肖", u"是什么生肖", u"生肖", u"生肖是什么", u"属相", u"属相是什么",
    u"是什么属相", u"属什么的", u"是什么年", u"是什么生肖年", u"是什么属相年", u"属什么年", u"是啥生肖", u"属相是啥", u"是啥属相", u"生肖是啥", u"属啥的"};


// A day of the year someone keeps, before it is said (我生日是3月5号, 结婚纪念日是5月20日).
inline constexpr std::initializer_list<u16string_view> kKeptDayWords = {
    u"生日", u"结婚纪念日", u"纪念日", u"恋爱纪念日", u"结婚周年纪念日", u"相识纪念日", u"周年纪念日"};
// After a birth: how old a baby is in months or days, counted to today (宝宝…出生，现在几个月了).
inline constexpr u16string_view kBabyMonthWords[] = {u"几个月", u"几个月大", u"多少个月", u"几个月了", u"有几个月", u"多少个月大"};
inline constexpr u16string_view kBabyDayWords[] = {u"多少天", u"几天", u"有多少天", u"多少天大", u"几天大", u"有几天"};
// After the first day of a count to a second one: what happened on it (我2020年9月1日开学的到今天多少天).
inline constexpr std::initializer_list<u16string_view> kEventWords = {
    u"开学的", u"开学", u"结婚的", u"结婚", u"入职的", u"入职", u"认识的", u"认识", u"毕业的", u"毕业", u"出生的",
    u"出生", u"生", u"恋爱的", u"在一起的", u"在一起", u"上班的", u"搬家的", u"退休的", u"领证的", u"领证", u"参加工作的",
    u"参加工作", u"工作的", u"相识的", u"相识", u"交往的", u"谈恋爱的", u"买房的", u"戒烟的", u"怀孕的", u"来这里的"};
// After the day of birth and before what is asked of it: who is meant (她现在几周岁, 他属什么), dropped.
inline constexpr u16string_view kPronouns[] = {u"他", u"她", u"它", u"孩子", u"宝宝", u"小孩", u"这孩子"};
// Asked together with a year's animal, which the animal's answer says too (2027年（农历丁未年）属羊):
// 2027年是什么年属啥.
inline constexpr u16string_view kAlsoYearWords[] = {u"是什么年", u"是什么干支年", u"是农历什么年", u"是啥年", u"是什么年份"};

// --- 三伏, 入梅/出梅, 数九 ------------------------------------------------------------------------

// The markers of row 53 (指定年份三伏数九). Layout: {word asked, the line of row 53 that answers it,
// kind}. Kind 0: 三伏, 1: 入梅/出梅, 2..11: 一九..九九 and 出九 (the winter beginning at the row
// year's 冬至, so its later days fall in the next year).
struct TMarkerWord {
    u16string_view Word;
    u16string_view Line;
    std::int32_t Kind;
};
inline constexpr TMarkerWord kMarkerWords[] = {
    {u"入伏", u"初伏", 0},   {u"三伏", u"初伏", 0},   {u"头伏", u"初伏", 0},   {u"初伏", u"初伏", 0},
    {u"中伏", u"中伏", 0},   {u"二伏", u"中伏", 0},   {u"末伏", u"末伏", 0},   {u"三伏天", u"初伏", 0},
    {u"出伏", u"出伏", 0},   {u"入梅", u"入梅", 1},   {u"出梅", u"出梅", 1},   {u"数九", u"一九", 2},
    {u"进九", u"一九", 2},   {u"入九", u"一九", 2},   {u"一九", u"一九", 2},   {u"二九", u"二九", 3},
    {u"三九", u"三九", 4},   {u"四九", u"四九", 5},   {u"五九", u"五九", 6},   {u"六九", u"六九", 7},
    {u"七九", u"七九", 8},   {u"八九", u"八九", 9},   {u"九九", u"九九", 10},  {u"出九", u"出九", 11},
};

// The quarters of the Moon asked by their everyday names (row 54). Layout: {word, quarter: 0 朔,
// 1 上弦, 2 望, 3 下弦}.
struct TMoonWord {
    u16string_view Text;
    std::int32_t Quarter;
};
inline constexpr TMoonWord kMoonWords[] = {
    {u"满月", 2}, {u"月圆", 2}, {u"望日", 2}, {u"望", 2},   {u"新月", 0}, {u"朔日", 0},
    {u"朔", 0},   {u"上弦月", 1}, {u"上弦", 1}, {u"下弦月", 3}, {u"下弦", 3},
};

// --- the text as read ---------------------------------------------------------------------------

// Traditional characters read as their simplified forms. Layout: {written, read}; one character each.
struct TVariant {
    char16_t Written;
    char16_t Read;
};
inline constexpr TVariant kVariants[] = {
    {u'週', u'周'}, {u'幾', u'几'}, {u'號', u'号'}, {u'農', u'农'}, {u'曆', u'历'}, {u'節', u'节'}, {u'離', u'离'},
    {u'還', u'还'}, {u'陰', u'阴'}, {u'陽', u'阳'}, {u'後', u'后'}, {u'個', u'个'}, {u'禮', u'礼'}, {u'與', u'与'},
    {u'臘', u'腊'}, {u'時', u'时'}, {u'間', u'间'}, {u'麼', u'么'}, {u'麽', u'么'}, {u'歲', u'岁'}, {u'屬', u'属'},
    {u'閏', u'闰'}, {u'氣', u'气'}, {u'東', u'东'}, {u'國', u'国'}, {u'慶', u'庆'}, {u'勞', u'劳'}, {u'動', u'动'},
    {u'兒', u'儿'}, {u'師', u'师'}, {u'聖', u'圣'}, {u'誕', u'诞'}, {u'過', u'过'}, {u'這', u'这'}, {u'從', u'从'},
    {u'為', u'为'}, {u'嗎', u'吗'}, {u'龍', u'龙'}, {u'雞', u'鸡'}, {u'豬', u'猪'}, {u'馬', u'马'}, {u'驚', u'惊'},
    {u'穀', u'谷'}, {u'滿', u'满'}, {u'種', u'种'}, {u'處', u'处'}, {u'竈', u'灶'}, {u'團', u'团'}, {u'燈', u'灯'},
    {u'婦', u'妇'}, {u'軍', u'军'}, {u'黨', u'党'}, {u'萬', u'万'}, {u'愛', u'爱'}, {u'點', u'点'}, {u'數', u'数'},
    {u'計', u'计'}, {u'餘', u'余'}, {u'現', u'现'}, {u'齡', u'龄'}, {u'舊', u'旧'}, {u'補', u'补'}, {u'調', u'调'},
    {u'幫', u'帮'}, {u'請', u'请'}, {u'問', u'问'}, {u'讓', u'让'}, {u'漢', u'汉'}, {u'紀', u'纪'}, {u'倆', u'俩'},
    {u'兩', u'两'}, {u'遠', u'远'}, {u'該', u'该'}, {u'樣', u'样'}, {u'寫', u'写'}, {u'說', u'说'}, {u'讀', u'读'},
    {u'會', u'会'}, {u'頭', u'头'}, {u'擡', u'抬'},
};
// Words read as others, of the same length. Layout: {written, read}.
struct TWordVariant {
    u16string_view Written;
    u16string_view Read;
};
inline constexpr TWordVariant kWordVariants[] = {
    {u"阴历", u"农历"}, {u"旧历", u"农历"}, {u"夏历", u"农历"}, {u"阳历", u"公历"}, {u"新历", u"公历"},
    {u"西历", u"公历"}, {u"礼拜", u"星期"},
};
// Typing slips in the words of a day (a near-shape or same-sound character), read as meant only when
// the question is not read as typed; the answer says the reading used. Layout: {written, read}.
inline constexpr TWordVariant kSlipWords[] = {
    {u"明添", u"明天"}, {u"后添", u"后天"}, {u"今添", u"今天"}, {u"昨添", u"昨天"}, {u"前添", u"前天"},
    {u"星其", u"星期"}, {u"新期", u"星期"}, {u"下州", u"下周"}, {u"上州", u"上周"}, {u"这州", u"这周"},
    {u"本州", u"本周"}, {u"中求", u"中秋"}, {u"元霄", u"元宵"}, {u"端五", u"端午"}, {u"重杨", u"重阳"}, {u"清名", u"清明"},
    {u"腊巴", u"腊八"}, {u"七希", u"七夕"}, {u"除息", u"除夕"}, {u"中湫", u"中秋"}, {u"是那天", u"是哪天"}, {u"那一天", u"哪一天"}, {u"其几", u"期几"},
    {u"下周期", u"下周"}, {u"上周期", u"上周"}, {u"这周期", u"这周"}, {u"本周期", u"本周"}, {u"下周其", u"下周"},
    {u"润年", u"闰年"}, {u"润月", u"闰月"}, {u"距里", u"距离"}, {u"巨离", u"距离"}, {u"聚离", u"距离"}, {u"中球", u"中秋"},
    {u"春结", u"春节"}, {u"春洁", u"春节"}, {u"过念", u"过年"}, {u"圣旦", u"圣诞"}, {u"国亲", u"国庆"}, {u"国青", u"国庆"}, {u"国情节", u"国庆节"},
    {u"园旦", u"元旦"}, {u"元但", u"元旦"}, {u"冬致", u"冬至"}, {u"夏致", u"夏至"}, {u"除昔", u"除夕"}, {u"重羊", u"重阳"},
    {u"蜡八", u"腊八"}, {u"圆宵", u"元宵"}, {u"农力", u"农历"}, {u"农立", u"农历"}, {u"浓历", u"农历"}, {u"公力", u"公历"},
    {u"阴力", u"农历"}, {u"阳力", u"公历"}, {u"生曰", u"生日"}, {u"生消", u"生肖"}, {u"属像", u"属相"}, {u"属象", u"属相"},
    {u"星坐", u"星座"}, {u"节汽", u"节气"}, {u"工做日", u"工作日"}, {u"多少添", u"多少天"}, {u"几添", u"几天"},
    {u"虚碎", u"虚岁"}, {u"周碎", u"周岁"}, {u"倒记时", u"倒计时"}, {u"几好", u"几号"}, {u"机号", u"几号"}, {u"礼拜期", u"礼拜"}, {u"上周其", u"上周"}, {u"这周其", u"这周"}, {u"本周其", u"本周"}, {u"星期期", u"星期"}, {u"周周", u"周"},
};
// A question's last word with a character left out, read as meant (said) when the question is not
// read as typed. Layout: {written, read}.
// In a festival's holiday question that asks its whole arrangement, with the working days moved for it
// (国庆节放假安排), rather than its days off alone (国庆放几天假).
inline constexpr u16string_view kArrangementWords[] = {u"安排", u"怎么放", u"调休", u"放假时间", u"怎么休", u"补班"};
// After 属X: an age asked, which the animal alone cannot answer (属狗的今年多大).
inline constexpr std::initializer_list<u16string_view> kAgeOfAnimalWords = {
    u"今年多大", u"今年几岁", u"今年多少岁", u"多大", u"几岁", u"多少岁", u"现在多大", u"现在几岁", u"今年多大岁数"};
// After 属X: its 本命年 asked (属马的本命年是哪年).
inline constexpr std::initializer_list<u16string_view> kOwnYearWords = {
    u"本命年是哪年", u"本命年是哪一年", u"本命年是什么时候", u"本命年", u"本命年是几几年", u"本命年在哪年", u"下一个本命年是哪年"};
// After a year: its year of the Republic's reckoning asked (2026年是民国多少年).
inline constexpr std::initializer_list<u16string_view> kRepublicYearWords = {
    u"是民国多少年", u"是民国几年", u"是民国哪年", u"民国多少年", u"民国几年", u"是民国什么年", u"是民国哪一年", u"是民国"};
// After a 干支 year: which years (甲子年是哪年).
inline constexpr std::initializer_list<u16string_view> kWhichYearWords = {
    u"是哪年", u"是哪一年", u"是公元哪年", u"是公历哪年", u"是哪些年", u"是哪几年", u"是几几年", u"是什么时候", u"对应哪年", u"是公元多少年"};
inline constexpr TWordVariant kShortEndings[] = {
    {u"是星期", u"是星期几"}, {u"星期", u"星期几"}, {u"是礼拜", u"是礼拜几"}, {u"是几月几", u"是几月几号"},
    {u"几月几", u"几月几号"}, {u"农历是", u"农历是多少"},
};
// Words said another way, read as the reader's own when the question is not read as typed (no note:
// they mean the same). Layout: {written, read}; either may be longer.
inline constexpr TWordVariant kSynonyms[] = {
    {u"那天老黄历宜忌", u"黄历"}, {u"那天黄历宜忌", u"黄历"}, {u"那天老黄历", u"黄历"}, {u"那天黄历", u"黄历"},
    {u"老黄历宜忌", u"黄历"}, {u"黄历宜忌", u"黄历"}, {u"黄历宜什么", u"宜什么"}, {u"黄历忌什么", u"忌什么"},
    {u"开始数九", u"数九"}, {u"开始入伏", u"入伏"}, {u"二月二龙抬头", u"龙抬头"}, {u"今天满多少天", u"现在多少天"},
    {u"全年有多少个工作日", u"有几个工作日"}, {u"全年有几个工作日", u"有几个工作日"}, {u"全年多少个工作日", u"有几个工作日"},
    {u"一共有多少个工作日", u"有几个工作日"}, {u"总共有多少个工作日", u"有几个工作日"}, {u"有多少个工作日", u"有几个工作日"},
    {u"要上几天班", u"有几个工作日"}, {u"上几天班", u"有几个工作日"}, {u"月份", u"月"},
    {u"公元1", u"1"}, {u"公元2", u"2"}, {u"公元3", u"3"}, {u"公元4", u"4"}, {u"公元5", u"5"}, {u"公元6", u"6"},
    {u"公元7", u"7"}, {u"公元8", u"8"}, {u"公元9", u"9"},
    {u"对应公历是", u"是公历"}, {u"对应公历", u"是公历"}, {u"对应农历是", u"是农历"},
    {u"换算成公历是", u"是公历"}, {u"转换成公历是", u"是公历"}, {u"转成公历是", u"是公历"}, {u"转公历是", u"是公历"},
    {u"换算成农历是", u"是农历"}, {u"转换成农历是", u"是农历"}, {u"转成农历是", u"是农历"}, {u"转农历是", u"是农历"},
    {u"一共相差", u"相差"}, {u"总共相差", u"相差"}, {u"一共差", u"相差"}, {u"总共差", u"相差"}, {u"共差", u"相差"},
    {u"相距", u"相差"}, {u"还剩下", u"还剩"}, {u"是多少日", u"是几号"}, {u"是几日", u"是几号"},
    {u"还有几天过生日", u"下次生日还有几天"}, {u"还有多少天过生日", u"下次生日还有多少天"},
    {u"离过生日还有", u"下次生日还有"}, {u"距离生日还有", u"下次生日还有"}, {u"离生日还有", u"下次生日还有"},
    {u"过生日还有", u"下次生日还有"}, {u"年公历", u"年"}, {u"年农历闰", u"年闰"}, {u"年农历有", u"年有"}, {u"对应农历日期", u"农历日期"}, {u"对应农历", u"农历"}, {u"到现在", u"到今天"}, {u"至今", u"到今天"}, {u"到目前", u"到今天"},
};
// At the end of a question that checks a claim (2027年情人节是周日，对吗): the day is read, the
// claim checked against it and said right or wrong, with the day's own value.
inline constexpr std::initializer_list<u16string_view> kCheckWords = {u"对吗", u"对不对", u"是吗", u"是不是", u"没错吧", u"对吧", u"是真的吗",
                                                 u"没错吗", u"吧", u"是对的吗", u"正确吗", u"对么", u"是么", u"吗"};
// Characters a question near a known one must keep to be read as it (闰年, 平年: 是马年吗 is not 是闰年吗).
inline constexpr u16string_view kSlipKeys = u"闰平";
// Dropped wherever they are (a comma between the subject and the question).
inline constexpr u16string_view kSeparators = u"，,、";
// Dropped at the start of a question.
inline constexpr std::u16string_view kLeads[] = {u"请问", u"我想知道", u"问一下", u"咋算", u"怎么算", u"帮我算一下", u"帮我算算",
                                                 u"帮我查一下", u"帮忙算一下", u"算一下", u"我朋友说", u"朋友说", u"我听说",
                                                 u"听说", u"有人说", u"别人说", u"网上说", u"我同事说", u"同事说", u"我记得",
                                                 u"你好", u"您好", u"请问一下", u"请问下", u"我想问一下", u"我想问下",
                                                 u"想问一下", u"想问下", u"问下", u"麻烦问一下", u"麻烦问下", u"麻烦",
                                                 u"我想问", u"想问"};
// Before a claim to check, in place of a word at its end (今天是不是周五).
inline constexpr u16string_view kCheckBefore = u"是不是";
// Dropped at its end.
inline constexpr std::u16string_view kClosings = u"?。.!呢啊呀~？！了哈哦嘛";
// Words dropped at its end, as the marks above (明天几号来着).
inline constexpr std::u16string_view kClosingWords[] = {u"来着", u"来的", u"呢啊", u"谢谢", u"多谢"};

}  // namespace datecalc::question
