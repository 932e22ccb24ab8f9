#include "app/Question.h"

#include <algorithm>
#include <array>
#include <exception>
#include <initializer_list>
#include <new>

#include "app/Catalogue.h"
#include "app/Frame.h"
#include "app/LineList.h"
#include "app/LunarDays.h"
#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/seasons/Seasons.h"

namespace datecalc {
namespace {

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
    WorkingBetween,   // A到B有几个工作日
    WorkingLater,     // N个工作日后
    Holiday,          // 放几天, 放假安排
    Age,              // 多大, 几岁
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
};

// Whether a recurring day without a year is its next occurrence (true) or this year's.
constexpr bool AsksDayToCome(TAsk ask) {
    return ask != TAsk::Weekday && ask != TAsk::Lunar && ask != TAsk::Age && ask != TAsk::Zodiac &&
           ask != TAsk::WesternToEra;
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
constexpr TRoute kRoutes[] = {
    {TAsk::Weekday, 9, TParams::Day},
    {TAsk::Lunar, 12, TParams::Day},
    {TAsk::Countdown, 52, TParams::TodayAndDay},
    {TAsk::DaysBetween, 1, TParams::TwoDays},
    {TAsk::WeeksBetween, 22, TParams::TwoDays},
    {TAsk::MonthsBetween, 1, TParams::TwoDays},
    {TAsk::WorkingBetween, 44, TParams::TwoDays},
    {TAsk::WorkingLater, 43, TParams::DayAndCount},
    {TAsk::Holiday, 45, TParams::Year},
    {TAsk::Age, 10, TParams::Day},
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
};
// Date questions: a day counted from today or shifted from another goes to 5 (加减天数), a lunar
// date to 48, a festival to its row (kFestivals), any other day to 49 (its full lunar date, terms
// and festivals).
constexpr std::int32_t kShiftRow = 5;
// A countdown to a day to come goes to 52 (纪念日倒计时天数) with the day and its name, whose line
// says 今天 or 还有N天; to a day gone by, to 1 (两个日期相差天数) from today.
constexpr std::int32_t kDaysBetweenRow = 1;
constexpr std::int32_t kLunarDateRow = 48;
constexpr std::int32_t kDayFactsRow = 49;
// Rows 12 and 34 to 40 answer from the lunar tables, which hold the years 1901..2099; a day of
// another year goes to 49 (the computed calendar) instead.
constexpr std::int32_t kFirstTableRow = 34;
constexpr std::int32_t kFirstTableYear = 1901;
constexpr std::int32_t kLastTableYear = 2099;
bool InTableYears(std::int64_t day) {
    const std::int32_t year = CivilFromDayNumber(day).Year;
    return year >= kFirstTableYear && year <= kLastTableYear;
}

// --- festivals --------------------------------------------------------------------------------

enum class TRule {
    Lunar,        // lunar month A day B of the lunar year named as the year
    LunarBefore,  // lunar month A day B of the lunar year before (腊八, 小年: before the year's 春节)
    Eve,          // the day before the year's 春节
    Term,         // solar term A (index into SolarTermNames) of the year
    Gregorian,    // month A day B
    NthSunday,    // the B-th Sunday of month A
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
constexpr TFestivalForm kFestivals[] = {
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
    {u"小年", TRule::LunarBefore, 12, 23, -1, u""},
    {u"冬至", TRule::Term, 23, 0, -1, u""},
    {u"元旦", TRule::Gregorian, 1, 1, -1, u"元旦"},
    {u"五一劳动节|劳动节|五一", TRule::Gregorian, 5, 1, -1, u"劳动节"},
    {u"国庆节|国庆", TRule::Gregorian, 10, 1, -1, u"国庆节"},
    {u"母亲节", TRule::NthSunday, 5, 2, 30, u""},
    {u"父亲节", TRule::NthSunday, 6, 3, 31, u""},
};
constexpr std::int32_t kFestivalCount = static_cast<std::int32_t>(std::size(kFestivals));

// The animals of row 32, in its own words.
constexpr u16string_view kAnimals[] = {u"鼠", u"牛", u"虎", u"兔", u"龙", u"蛇", u"马", u"羊", u"猴", u"鸡", u"狗", u"猪"};

// --- reading ----------------------------------------------------------------------------------

// A day as the question names it, before its year is settled.
struct TDayRef {
    enum class TType { Day, MonthDay, LunarDay, Festival, Term, YearOnly } Type = TType::Day;
    std::int64_t Day = 0;         // Type Day
    std::optional<std::int32_t> Year;  // said, or relative to today's (今年, 明年)
    std::int32_t Month = 0;       // MonthDay, LunarDay
    std::int32_t DayOfMonth = 0;  // MonthDay, LunarDay
    bool Leap = false;            // LunarDay
    std::int32_t Index = 0;       // Festival (kFestivals), Term (SolarTermNames)
    bool FromToday = false;       // Day: counted from today (明天, 下周三, 3天后)
    std::int64_t Shift = 0;       // days added after the day is found (春节前三天: -3)
    bool Shifted = false;
};

// A reading stopped: how far it got and, for a day that does not exist, why.
struct TStop {
    std::size_t At = 0;
    TText Reason;
};

class TReader {
public:
    TReader(u16string_view text, std::int64_t today) : s_(text), today_(today) {
        const TDateParts parts = CivilFromDayNumber(today);
        year_ = parts.Year;
        month_ = parts.Month;
    }

    std::optional<TQuestionPlan> Read();
    const TStop& Stop() const { return stop_; }

private:
    // The cursor.
    bool AtEnd() const { return pos_ >= s_.size(); }
    u16string_view Rest() const { return s_.substr(std::min(pos_, s_.size())); }
    bool Eat(u16string_view w) {
        if (Rest().starts_with(w)) {
            pos_ += w.size();
            return true;
        }
        return false;
    }
    bool EatAny(std::initializer_list<u16string_view> words) {
        for (const u16string_view w : words) {
            if (Eat(w)) return true;
        }
        return false;
    }
    // The longest of words at the cursor, eaten.
    bool EatLongest(std::initializer_list<u16string_view> words) {
        std::size_t best = 0;
        for (const u16string_view w : words) {
            if (w.size() > best && Rest().starts_with(w)) best = w.size();
        }
        if (best == 0) return false;
        pos_ += best;
        return true;
    }
    void Reached() { Reached(TText()); }
    void Reached(TText reason) {
        if (pos_ > stop_.At || (pos_ == stop_.At && stop_.Reason.empty())) {
            stop_.At = pos_;
            stop_.Reason = std::move(reason);
        }
    }
    void Refuse(TText reason) {
        if (pos_ >= stop_.At) {
            stop_.At = pos_;
            stop_.Reason = std::move(reason);
        }
    }

    std::optional<std::int64_t> Number();
    std::optional<std::int32_t> LunarMonth();
    std::optional<std::int32_t> LunarDayNumber();
    std::optional<std::int32_t> YearPrefix();
    std::optional<TDayRef> Day();
    std::optional<TDayRef> BaseDay();
    std::optional<TDayRef> DatedDay(std::optional<std::int32_t> year);
    std::optional<TDayRef> NumericDate();
    std::optional<TDayRef> Offset();
    std::optional<TDayRef> Week();
    std::optional<TDayRef> MonthRelative();
    std::optional<std::int32_t> FestivalAt();
    std::optional<std::int32_t> TermAt();
    void Shift(TDayRef& day);

    std::optional<TQuestionPlan> Fixed();
    std::optional<TQuestionPlan> IdNumber();
    std::optional<TQuestionPlan> ZodiacYears();
    std::optional<TQuestionPlan> TwoDays();
    std::optional<TQuestionPlan> Countdown();
    std::optional<TQuestionPlan> WorkingLater();
    std::optional<TQuestionPlan> AboutDay();
    std::optional<TQuestionPlan> EraDate();
    std::optional<TQuestionPlan> SeasonMarker();

    std::optional<std::int64_t> Resolve(const TDayRef& day, bool toCome);
    std::optional<std::int64_t> Occurrence(const TDayRef& day, std::int32_t year);
    std::optional<std::int64_t> FestivalDay(std::int32_t index, std::int32_t year);
    std::optional<std::int32_t> YearOf(const TDayRef& day, bool toCome);
    std::optional<TQuestionPlan> Plan(TAsk ask, const TDayRef* first, const TDayRef* second, std::int64_t count);
    TText Described(const TDayRef& day) const;

    u16string_view s_;
    std::size_t pos_ = 0;
    std::int64_t today_;
    std::int32_t year_;
    std::int32_t month_;
    TStop stop_;
};

// --- numbers ------------------------------------------------------------------------------------

// A digit as questions write it: also 两 (两周, 两个月).
constexpr std::int32_t ChineseDigit(char16_t c) { return c == u'两' ? 2 : ChineseDigitValue(c); }
constexpr std::int32_t ChineseUnit(char16_t c) {
    switch (c) {
        case u'十': return 10;
        case u'百': return 100;
        case u'千': return 1000;
        case u'万': return 10000;
        default: return 0;
    }
}

// Digits (at most 8) or a Chinese numeral: digit by digit of four or more (二〇二七), or with
// units (十, 三十五, 一百零五, 两千, 一万). The largest value is below 10^8.
std::optional<std::int64_t> TReader::Number() {
    const std::size_t start = pos_;
    std::size_t end = start;
    while (end < s_.size() && s_[end] >= u'0' && s_[end] <= u'9') ++end;
    if (end > start) {
        if (end - start > 8) return std::nullopt;
        std::int64_t v = 0;
        for (std::size_t i = start; i < end; ++i) v = v * 10 + (s_[i] - u'0');
        pos_ = end;
        return v;
    }
    while (end < s_.size() && (ChineseDigit(s_[end]) >= 0 || ChineseUnit(s_[end]) > 0)) ++end;
    const u16string_view t = s_.substr(start, end - start);
    if (t.empty() || t.size() > 12) return std::nullopt;
    bool unitless = true;
    for (const char16_t c : t) unitless = unitless && ChineseUnit(c) == 0;
    if (unitless) {
        if (t.size() == 1 || t.size() >= 4) {
            std::int64_t v = 0;
            for (const char16_t c : t) {
                if (c == u'两' && t.size() > 1) return std::nullopt;
                v = v * 10 + ChineseDigit(c);
            }
            pos_ = end;
            return v;
        }
        return std::nullopt;
    }
    std::int64_t total = 0;    // the ten-thousands
    std::int64_t section = 0;  // below ten thousand
    std::int64_t digit = -1;   // a digit waiting for its unit
    std::int32_t lastUnit = 10000;
    bool afterZero = false;
    for (const char16_t c : t) {
        const std::int32_t d = ChineseDigit(c);
        if (d == 0) {
            if (digit >= 0) return std::nullopt;
            afterZero = true;
            continue;
        }
        if (d > 0) {
            if (digit >= 0) return std::nullopt;
            digit = d;
            continue;
        }
        const std::int32_t unit = ChineseUnit(c);
        if (unit == 10000) {
            if (digit >= 0) section += digit;
            if (section == 0 || total != 0) return std::nullopt;
            total = section * 10000;
            section = 0;
            digit = -1;
            lastUnit = 10000;
            afterZero = false;
            continue;
        }
        if (unit >= lastUnit) return std::nullopt;
        if (digit < 0) {
            if (unit != 10 || section != 0 || afterZero) return std::nullopt;  // 十 alone: 10
            digit = 1;
        }
        section += digit * unit;
        digit = -1;
        lastUnit = unit;
        afterZero = false;
    }
    if (digit >= 0) section += digit;
    pos_ = end;
    return total + section;
}

// 正, 一 … 十二, 冬, 腊 or digits, then 月.
std::optional<std::int32_t> TReader::LunarMonth() {
    const std::size_t start = pos_;
    std::int64_t m = 0;
    if (Eat(u"正")) {
        m = 1;
    } else if (Eat(u"冬")) {
        m = 11;
    } else if (Eat(u"腊")) {
        m = 12;
    } else if (const auto n = Number()) {
        m = *n;
    }
    if (m == 0 || !Eat(u"月")) {
        pos_ = start;
        return std::nullopt;
    }
    if (m > 12) {
        Refuse(u"农历月份应为正月至腊月");
        pos_ = start;
        return std::nullopt;
    }
    return static_cast<std::int32_t>(m);
}

// 初一 … 初十, 十一 … 三十, 廿一, 卅, or digits; then 日 or 号 may follow.
std::optional<std::int32_t> TReader::LunarDayNumber() {
    const std::size_t start = pos_;
    std::int64_t d = 0;
    if (Eat(u"初")) {
        const auto n = Number();
        if (!n || *n < 1 || *n > 10) {
            pos_ = start;
            return std::nullopt;
        }
        d = *n;
    } else if (Eat(u"廿")) {
        const std::size_t at = pos_;
        const auto n = Number();
        if (n && (*n < 1 || *n > 9)) {
            pos_ = start;
            return std::nullopt;
        }
        if (!n) pos_ = at;
        d = 20 + (n ? *n : 0);
    } else if (Eat(u"卅")) {
        d = 30;
    } else if (const auto n = Number()) {
        d = *n;
    } else {
        return std::nullopt;
    }
    EatAny({u"日", u"号"});
    if (d < 1 || d > 30) {
        Refuse(u"农历日应为初一至三十");
        pos_ = start;
        return std::nullopt;
    }
    return static_cast<std::int32_t>(d);
}

// YYYY年, 二〇二七年, 今年, 明年, 去年, 后年, 前年.
std::optional<std::int32_t> TReader::YearPrefix() {
    if (Eat(u"今年")) return year_;
    if (Eat(u"明年")) return year_ + 1;
    if (Eat(u"去年")) return year_ - 1;
    if (Eat(u"后年")) return year_ + 2;
    if (Eat(u"前年")) return year_ - 2;
    const std::size_t start = pos_;
    const auto n = Number();
    if (n && Eat(u"年") && !Rest().starts_with(u"后") && !Rest().starts_with(u"前") &&
        !Rest().starts_with(u"以") && !Rest().starts_with(u"之")) {
        if (*n < kMinYear || *n > kMaxYear) {
            pos_ = start;
            Refuse(u"年份应为公元1年至9999年");
            return std::nullopt;
        }
        return static_cast<std::int32_t>(*n);
    }
    pos_ = start;
    return std::nullopt;
}

std::optional<std::int32_t> TReader::FestivalAt() {
    std::size_t best = 0;
    std::int32_t found = -1;
    for (std::int32_t i = 0; i < kFestivalCount; ++i) {
        u16string_view names = kFestivals[i].Names;
        while (!names.empty()) {
            const std::size_t bar = names.find(u'|');
            const u16string_view name = names.substr(0, bar);
            if (name.size() > best && Rest().starts_with(name)) {
                best = name.size();
                found = i;
            }
            names = bar == u16string_view::npos ? u16string_view() : names.substr(bar + 1);
        }
    }
    if (found < 0) return std::nullopt;
    pos_ += best;
    return found;
}

std::optional<std::int32_t> TReader::TermAt() {
    for (std::int32_t i = 0; i < 24; ++i) {
        if (Eat(almanac::SolarTermNames[i])) {
            Eat(u"节");  // 立春节, 冬至节
            return i;
        }
    }
    return std::nullopt;
}

// After a year (or none): a lunar date, a festival, a term, a Gregorian month and day, or nothing.
std::optional<TDayRef> TReader::DatedDay(std::optional<std::int32_t> year) {
    TDayRef day;
    day.Type = TDayRef::TType::YearOnly;
    day.Year = year;
    const std::size_t start = pos_;
    const bool lunar = EatAny({u"农历", u"阴历"});
    if (lunar && !year) {
        if (const auto y = YearPrefix()) day.Year = *y;
    }
    const bool leap = Eat(u"闰");
    if (lunar || leap) {
        const auto month = LunarMonth();
        const auto d = month ? LunarDayNumber() : std::nullopt;
        if (!d) {
            pos_ = start;
            if (lunar) return std::nullopt;
            return year ? std::optional<TDayRef>(day) : std::nullopt;  // 2025年闰几月: the year alone
        }
        day.Type = TDayRef::TType::LunarDay;
        day.Month = *month;
        day.DayOfMonth = *d;
        day.Leap = leap;
        return day;
    }
    if (const auto f = FestivalAt()) {
        day.Type = TDayRef::TType::Festival;
        day.Index = *f;
        return day;
    }
    if (const auto t = TermAt()) {
        day.Type = TDayRef::TType::Term;
        day.Index = *t;
        return day;
    }
    if (const auto m = Number()) {
        if (Eat(u"月")) {
            const std::size_t afterMonth = pos_;
            const auto d = Number();
            if (d) {
                EatAny({u"日", u"号"});
                if (*m < 1 || *m > 12) {
                    pos_ = start;
                    Refuse(u"没有" + IntText(*m) + u"月（月份为1至12）");
                    return std::nullopt;
                }
                if (*d < 1 || *d > 31 || *d > DaysInMonth(year.value_or(2000), static_cast<std::int32_t>(*m))) {
                    pos_ = start;
                    Refuse(year ? IntText(*year) + u"年" + IntText(*m) + u"月没有" + IntText(*d) + u"日"
                                : IntText(*m) + u"月没有" + IntText(*d) + u"日");
                    return std::nullopt;
                }
                day.Type = TDayRef::TType::MonthDay;
                day.Month = static_cast<std::int32_t>(*m);
                day.DayOfMonth = static_cast<std::int32_t>(*d);
                return day;
            }
            pos_ = afterMonth;
        }
        pos_ = start;  // a number that is no month: the year alone, if there is one
    }
    if (year && Eat(u"年底")) {
        day.Type = TDayRef::TType::Day;
        day.Day = DayNumberFromCivil(*year, 12, 31);
        day.FromToday = true;
        return day;
    }
    if (year) {
        day.Type = TDayRef::TType::YearOnly;
        return day;
    }
    return std::nullopt;
}

// 2026-10-01, 2026/10/1, 2026.10.1, 20261001, 10.1.
std::optional<TDayRef> TReader::NumericDate() {
    const std::size_t start = pos_;
    std::size_t end = start;
    while (end < s_.size() && ((s_[end] >= u'0' && s_[end] <= u'9') || s_[end] == u'-' || s_[end] == u'/' || s_[end] == u'.')) ++end;
    const u16string_view t = s_.substr(start, end - start);
    if (t.empty() || t.size() > 10) return std::nullopt;
    std::array<std::int64_t, 3> parts{};
    std::array<std::size_t, 3> widths{};
    std::size_t count = 0;
    char16_t mark = 0;
    for (std::size_t i = 0; i < t.size();) {
        if (count == 3) return std::nullopt;
        std::size_t j = i;
        while (j < t.size() && t[j] >= u'0' && t[j] <= u'9') ++j;
        if (j == i) return std::nullopt;
        std::int64_t v = 0;
        for (std::size_t k = i; k < j; ++k) v = v * 10 + (t[k] - u'0');
        parts[count] = v;
        widths[count] = j - i;
        ++count;
        if (j < t.size()) {
            if (mark != 0 && t[j] != mark) return std::nullopt;
            mark = t[j];
            ++j;
            if (j == t.size()) return std::nullopt;
        }
        i = j;
    }
    TDayRef day;
    std::int64_t y = 0, m = 0, d = 0;
    if (count == 1 && widths[0] == 8) {
        y = parts[0] / 10000;
        m = parts[0] / 100 % 100;
        d = parts[0] % 100;
        day.Year = static_cast<std::int32_t>(y);
    } else if (count == 3 && widths[0] == 4 && widths[1] <= 2 && widths[2] <= 2) {
        y = parts[0];
        m = parts[1];
        d = parts[2];
        day.Year = static_cast<std::int32_t>(y);
    } else if (count == 2 && mark == u'.' && widths[0] <= 2 && widths[1] <= 2) {
        m = parts[0];
        d = parts[1];
    } else {
        return std::nullopt;
    }
    if (day.Year && (y < kMinYear || y > kMaxYear)) {
        Refuse(u"年份应为公元1年至9999年");
        return std::nullopt;
    }
    if (m < 1 || m > 12 || d < 1 || d > DaysInMonth(day.Year.value_or(2000), static_cast<std::int32_t>(m))) {
        Refuse(u"没有这个日期：" + TText(t));
        return std::nullopt;
    }
    pos_ = end;
    day.Type = TDayRef::TType::MonthDay;
    day.Month = static_cast<std::int32_t>(m);
    day.DayOfMonth = static_cast<std::int32_t>(d);
    EatAny({u"日", u"号"});
    return day;
}

// N天后, N天前, N周后, N个星期后, N个月后, N年后 (以后, 之后, 以前, 之前), from today.
std::optional<TDayRef> TReader::Offset() {
    const std::size_t start = pos_;
    const auto n = Number();
    if (!n) return std::nullopt;
    enum { kDays, kWeeks, kMonths, kYears } unit;
    if (EatAny({u"天", u"日"})) {
        unit = kDays;
    } else if (EatAny({u"周", u"个星期", u"星期", u"个礼拜", u"礼拜"})) {
        unit = kWeeks;
    } else if (EatAny({u"个月", u"月"})) {
        unit = kMonths;
    } else if (Eat(u"年")) {
        unit = kYears;
    } else {
        pos_ = start;
        return std::nullopt;
    }
    std::int64_t sign = 0;
    if (EatAny({u"以后", u"之后", u"后"})) {
        sign = 1;
    } else if (EatAny({u"以前", u"之前", u"前"})) {
        sign = -1;
    } else {
        pos_ = start;
        return std::nullopt;
    }
    TDayRef day;
    day.FromToday = true;
    const std::int64_t k = *n * sign;
    if (unit == kDays || unit == kWeeks) {
        day.Day = today_ + (unit == kWeeks ? 7 * k : k);
    } else {
        const TDateParts p = CivilFromDayNumber(today_);
        const std::int64_t months = static_cast<std::int64_t>(p.Year) * 12 + (p.Month - 1) + (unit == kYears ? 12 * k : k);
        const std::int64_t y = months / 12;
        const auto m = static_cast<std::int32_t>(months % 12 + 1);
        if (months < 0 || y < kMinYear || y > kMaxYear) {
            Refuse(u"日期超出范围：公元1年至9999年");
            pos_ = start;
            return std::nullopt;
        }
        day.Day = DayNumberFromCivil(y, m, std::min(p.Day, DaysInMonth(y, m)));
    }
    return day;
}

constexpr std::int32_t WeekdayOf(char16_t c) {  // 1 = Monday .. 7 = Sunday
    switch (c) {
        case u'一': return 1;
        case u'二': return 2;
        case u'三': return 3;
        case u'四': return 4;
        case u'五': return 5;
        case u'六': return 6;
        case u'日': case u'天': case u'七': return 7;
        default: return 0;
    }
}

// 这周三, 本周五, 下周一, 下下周日, 上周六, 下个星期二, 周三; weeks run Monday to Sunday.
std::optional<TDayRef> TReader::Week() {
    const std::size_t start = pos_;
    std::int64_t weeks = 0;
    if (Rest().starts_with(u"下下下") || Rest().starts_with(u"上上上")) {
        Refuse(u"只认得上上周、上周、这周、下周和下下周");
        return std::nullopt;
    }
    if (Eat(u"下下")) {
        weeks = 2;
    } else if (Eat(u"上上")) {
        weeks = -2;
    } else if (Eat(u"下")) {
        weeks = 1;
    } else if (Eat(u"上")) {
        weeks = -1;
    } else {
        EatAny({u"这", u"本"});
    }
    Eat(u"个");
    if (!EatAny({u"周", u"星期", u"礼拜"})) {
        pos_ = start;
        return std::nullopt;
    }
    const std::int32_t wd = AtEnd() ? 0 : WeekdayOf(s_[pos_]);
    if (wd == 0) {
        pos_ = start;
        return std::nullopt;
    }
    ++pos_;
    const std::int64_t sundayBased = ((today_ + 6) % 7 + 7) % 7;  // 0 = Sunday: day 1 (1899-12-31) was one
    const std::int64_t monday = today_ - (sundayBased + 6) % 7;
    TDayRef day;
    day.FromToday = true;
    day.Day = monday + 7 * weeks + (wd - 1);
    return day;
}

// 下个月N号, 这个月N号, 上个月N号, 月底, 下个月底, 月初.
std::optional<TDayRef> TReader::MonthRelative() {
    const std::size_t start = pos_;
    std::int32_t shift = 0;
    bool named = true;
    if (EatAny({u"下个月", u"下月"})) {
        shift = 1;
    } else if (EatAny({u"上个月", u"上月"})) {
        shift = -1;
    } else if (EatAny({u"这个月", u"本月", u"这月"})) {
        shift = 0;
    } else {
        named = false;
    }
    std::int32_t y = year_;
    std::int32_t m = month_ + shift;
    if (m > 12) { m -= 12; ++y; }
    if (m < 1) { m += 12; --y; }
    if (y < kMinYear || y > kMaxYear) {
        pos_ = start;
        return std::nullopt;
    }
    TDayRef day;
    day.FromToday = true;
    if (EatAny({u"月底", u"月末"}) || (named && EatAny({u"底", u"末"}))) {
        day.Day = DayNumberFromCivil(y, m, DaysInMonth(y, m));
        return day;
    }
    if (!named) return std::nullopt;
    const auto d = Number();
    if (!d || !EatAny({u"号", u"日"})) {
        pos_ = start;
        return std::nullopt;
    }
    if (*d < 1 || *d > DaysInMonth(y, m)) {
        Refuse(IntText(y) + u"年" + IntText(m) + u"月没有" + IntText(*d) + u"日");
        pos_ = start;
        return std::nullopt;
    }
    day.Day = DayNumberFromCivil(y, m, static_cast<std::int32_t>(*d));
    return day;
}

// A day before any shift.
std::optional<TDayRef> TReader::BaseDay() {
    const std::size_t start = pos_;
    struct TWord {
        u16string_view Text;
        std::int32_t Days;
    };
    static constexpr TWord kWords[] = {{u"大后天", 3}, {u"后天", 2},  {u"明天", 1},  {u"明日", 1},   {u"今天", 0},
                                       {u"今日", 0},   {u"昨天", -1}, {u"昨日", -1}, {u"大前天", -3}, {u"前天", -2}};
    for (const TWord& w : kWords) {
        if (Eat(w.Text)) {
            TDayRef day;
            day.Day = today_ + w.Days;
            day.FromToday = true;
            return day;
        }
    }
    if (Eat(u"年底") || Eat(u"年末")) {
        TDayRef day;
        day.Day = DayNumberFromCivil(year_, 12, 31);
        day.FromToday = true;
        return day;
    }
    if (auto d = Week()) return d;
    if (auto d = MonthRelative()) return d;
    if (auto d = Offset()) return d;
    if (auto d = NumericDate()) return d;
    pos_ = start;
    const auto year = YearPrefix();
    if (auto d = DatedDay(year)) return d;
    pos_ = start;
    return std::nullopt;
}

// A base day, shifted at most once: 春节前三天, 国庆节后5天, 元旦3天后, 下周一之后两周.
void TReader::Shift(TDayRef& day) {
    if (day.Type == TDayRef::TType::YearOnly) return;
    const std::size_t start = pos_;
    std::int64_t sign = 0;
    std::optional<std::int64_t> n;
    std::int64_t unit = 1;
    auto readCount = [&]() -> bool {
        n = Number();
        if (!n) return false;
        if (EatAny({u"天", u"日"})) {
            unit = 1;
        } else if (EatAny({u"周", u"个星期", u"星期"})) {
            unit = 7;
        } else {
            return false;
        }
        return true;
    };
    if (EatAny({u"之后", u"以后", u"后"})) {
        sign = 1;
        if (!readCount()) sign = 0;
    } else if (EatAny({u"之前", u"以前", u"前"})) {
        sign = -1;
        if (!readCount()) sign = 0;
    } else if (readCount()) {
        if (EatAny({u"之后", u"以后", u"后"})) {
            sign = 1;
        } else if (EatAny({u"之前", u"以前", u"前"})) {
            sign = -1;
        }
    }
    if (sign == 0) {
        pos_ = start;
        return;
    }
    day.Shift = sign * *n * unit;
    day.Shifted = true;
}

std::optional<TDayRef> TReader::Day() {
    auto day = BaseDay();
    if (!day) return std::nullopt;
    Reached();
    Shift(*day);
    Reached();
    return day;
}

// --- settling the day -------------------------------------------------------------------------

std::optional<std::int64_t> TReader::FestivalDay(std::int32_t index, std::int32_t year) {
    const TFestivalForm& f = kFestivals[index];
    switch (f.Rule) {
        case TRule::Lunar:
            return ShownDayOfLunarDate({year, f.A, f.B, false});
        case TRule::LunarBefore:
            if (year - 1 < kMinYear) return std::nullopt;
            return ShownDayOfLunarDate({year - 1, f.A, f.B, false});
        case TRule::Eve: {
            const auto spring = ShownDayOfLunarDate({year, 1, 1, false});
            if (!spring || *spring - 1 < kMinDayNumber) return std::nullopt;
            return *spring - 1;
        }
        case TRule::Term:
            return almanac::SolarTermsOf(year).Terms[static_cast<std::size_t>(f.A)].CivilDay;
        case TRule::Gregorian:
            return DayNumberFromCivil(year, f.A, f.B);
        case TRule::NthSunday: {
            const std::int64_t first = DayNumberFromCivil(year, f.A, 1);
            const std::int64_t sundayBased = ((first + 6) % 7 + 7) % 7;  // 0 = Sunday
            return first + (7 - sundayBased) % 7 + 7 * (f.B - 1);
        }
    }
    return std::nullopt;
}

// The day in the given year (a lunar year for a lunar date), or nullopt when it has none.
std::optional<std::int64_t> TReader::Occurrence(const TDayRef& day, std::int32_t year) {
    if (year < kMinYear || year > kMaxYear) return std::nullopt;
    switch (day.Type) {
        case TDayRef::TType::MonthDay:
            if (day.DayOfMonth > DaysInMonth(year, day.Month)) return std::nullopt;
            return DayNumberFromCivil(year, day.Month, day.DayOfMonth);
        case TDayRef::TType::LunarDay:
            return ShownDayOfLunarDate({year, day.Month, day.DayOfMonth, day.Leap});
        case TDayRef::TType::Festival:
            return FestivalDay(day.Index, year);
        case TDayRef::TType::Term:
            return almanac::SolarTermsOf(year).Terms[static_cast<std::size_t>(day.Index)].CivilDay;
        default:
            return std::nullopt;
    }
}

TText TReader::Described(const TDayRef& day) const {
    TText t;
    switch (day.Type) {
        case TDayRef::TType::MonthDay:
            t = IntText(day.Month) + u"月" + IntText(day.DayOfMonth) + u"日";
            break;
        case TDayRef::TType::LunarDay:
            t = u"农历" + almanac::LunarMonthName(day.Month, day.Leap) + TText(almanac::LunarDayName(day.DayOfMonth));
            break;
        case TDayRef::TType::Festival: {
            const u16string_view names = kFestivals[day.Index].Names;
            t = TText(names.substr(0, names.find(u'|')));
            break;
        }
        case TDayRef::TType::Term:
            t = TText(almanac::SolarTermNames[day.Index]);
            break;
        default:
            break;
    }
    return t;
}

// The day a reference names, with its shift; nullopt (and the reason) when there is none.
std::optional<std::int64_t> TReader::Resolve(const TDayRef& day, bool toCome) {
    std::optional<std::int64_t> found;
    if (day.Type == TDayRef::TType::YearOnly) {
        Refuse(u"请说出哪一天");
        return std::nullopt;
    }
    if (day.Type == TDayRef::TType::Day) {
        found = day.Day;
    } else if (day.Year) {
        found = Occurrence(day, *day.Year);
        if (!found) {
            Refuse(IntText(*day.Year) + u"年没有" + Described(day));
            return std::nullopt;
        }
    } else if (!toCome) {
        found = Occurrence(day, year_);
        if (!found) {
            Refuse(IntText(year_) + u"年没有" + Described(day));
            return std::nullopt;
        }
    } else {
        // The next occurrence: a leap month or 2月29日 may be years away.
        std::int32_t from = year_;
        if (day.Type == TDayRef::TType::LunarDay) {
            const auto lunar = ShownLunarDay(today_);
            if (lunar) from = lunar->Year;
        }
        const std::int32_t span = day.Type == TDayRef::TType::LunarDay && (day.Leap || day.DayOfMonth == 30) ? 200 : 9;
        for (std::int32_t y = from - 1; y <= from + span && y <= kMaxYear; ++y) {
            if (y < kMinYear) continue;
            const auto d = Occurrence(day, y);
            if (d && *d >= today_) {
                found = d;
                break;
            }
        }
        if (!found) {
            Refuse(u"此后二百年内没有" + Described(day));
            return std::nullopt;
        }
    }
    const std::int64_t shifted = *found + day.Shift;
    if (shifted < kMinDayNumber || shifted > kMaxDayNumber) {
        Refuse(u"日期超出范围：公元1年至9999年");
        return std::nullopt;
    }
    return shifted;
}

// The year a year question is about: a year said, or the year of the day it names.
std::optional<std::int32_t> TReader::YearOf(const TDayRef& day, bool toCome) {
    if (day.Type == TDayRef::TType::YearOnly) return day.Year;
    const auto d = Resolve(day, toCome);
    if (!d) return std::nullopt;
    return CivilFromDayNumber(*d).Year;
}

TText DayText(std::int64_t day) {
    const TDateParts p = CivilFromDayNumber(day);
    TText t;
    const std::int32_t v[] = {p.Year / 100, p.Year % 100, p.Month, p.Day};
    for (const std::int32_t n : v) {
        t.push_back(static_cast<char16_t>(u'0' + n / 10));
        t.push_back(static_cast<char16_t>(u'0' + n % 10));
    }
    return t;
}

// "N个月M天" between two days (either order), whole months counted first.
TText MonthsApart(std::int64_t a, std::int64_t b) {
    if (b < a) std::swap(a, b);
    const TDateParts pa = CivilFromDayNumber(a);
    const TDateParts pb = CivilFromDayNumber(b);
    std::int64_t months = (static_cast<std::int64_t>(pb.Year) - pa.Year) * 12 + (pb.Month - pa.Month);
    auto monthsLater = [&](std::int64_t k) {
        const std::int64_t idx = static_cast<std::int64_t>(pa.Year) * 12 + (pa.Month - 1) + k;
        const std::int64_t y = idx / 12;
        const auto m = static_cast<std::int32_t>(idx % 12 + 1);
        return DayNumberFromCivil(y, m, std::min(pa.Day, DaysInMonth(y, m)));
    };
    while (months > 0 && monthsLater(months) > b) --months;
    const std::int64_t rest = b - monthsLater(months);
    TText t = u"相差" + IntText(months) + u"个月";
    if (rest != 0) t += IntText(rest) + u"天";
    return t;
}

const TRoute& RouteOf(TAsk ask) {
    for (const TRoute& r : kRoutes) {
        if (r.Ask == ask) return r;
    }
    return kRoutes[0];
}

// The row a question kind goes to, -1 when the list has no such row.
std::int32_t RowOf(TAsk ask) {
    const TRoute& route = RouteOf(ask);
    return route.ListText.empty() ? route.Row : FindCatalogueRow(route.ListText);
}

std::optional<TQuestionPlan> TReader::Plan(TAsk ask, const TDayRef* first, const TDayRef* second, std::int64_t count) {
    const bool toCome = AsksDayToCome(ask);
    TQuestionPlan plan;
    const TRoute& route = RouteOf(ask);
    plan.Row = RowOf(ask);
    if (plan.Row < 0) return std::nullopt;
    if (ask == TAsk::Date) {
        const auto d = Resolve(*first, toCome);
        if (!d) return std::nullopt;
        if (first->Shifted || first->FromToday) {
            plan.Row = kShiftRow;
            plan.Param1 = DayText(*d - first->Shift);
            if (first->FromToday && !first->Shifted) plan.Param1 = DayText(today_);
            plan.Param2 = IntText(first->Shifted ? first->Shift : *d - today_);
        } else if (first->Type == TDayRef::TType::Festival && kFestivals[first->Index].Row >= 0 &&
                   (kFestivals[first->Index].Row < kFirstTableRow || InTableYears(*d))) {
            plan.Row = kFestivals[first->Index].Row;
            plan.Param1 = IntText(CivilFromDayNumber(*d).Year);
        } else if (first->Type == TDayRef::TType::LunarDay) {
            const auto lunar = ShownLunarDay(*d);
            if (!lunar) return std::nullopt;
            plan.Row = kLunarDateRow;
            TText t = IntText(lunar->Year);
            while (t.size() < 4) t.insert(t.begin(), u'0');
            if (lunar->IsLeap) t += u"闰";
            t.push_back(static_cast<char16_t>(u'0' + lunar->Month / 10));
            t.push_back(static_cast<char16_t>(u'0' + lunar->Month % 10));
            t.push_back(static_cast<char16_t>(u'0' + lunar->Day / 10));
            t.push_back(static_cast<char16_t>(u'0' + lunar->Day % 10));
            plan.Param1 = t;
        } else {
            plan.Row = kDayFactsRow;
            plan.Param1 = DayText(*d);
        }
        return plan;
    }
    switch (route.Params) {
        case TParams::Day: {
            if (ask == TAsk::Age && first->Type != TDayRef::TType::Day && !first->Year) {
                Refuse(u"请说出完整的出生日期（年月日）");
                return std::nullopt;
            }
            if (ask == TAsk::Zodiac && first->Type == TDayRef::TType::YearOnly) {
                // The year's animal is its lunar year's: asked of the year's 正月初一.
                const std::optional<std::int64_t> newYear = ShownDayOfLunarDate({*first->Year, 1, 1, false});
                plan.Param1 = DayText(newYear ? *newYear : DayNumberFromCivil(*first->Year, 7, 1));
                return plan;
            }
            const auto d = Resolve(*first, toCome);
            if (!d) return std::nullopt;
            plan.Param1 = DayText(*d);
            if (ask == TAsk::Lunar && !InTableYears(*d)) plan.Row = kDayFactsRow;
            return plan;
        }
        case TParams::TodayAndDay: {
            const auto d = Resolve(*first, toCome);
            if (!d) return std::nullopt;
            if (*d < today_) {
                plan.Row = kDaysBetweenRow;
                plan.Param1 = DayText(today_);
                plan.Param2 = DayText(*d);
                return plan;
            }
            plan.Param1 = DayText(*d);
            if (!first->Shifted) {
                const TText name = Described(*first);
                if (!name.empty()) plan.Param1 += u" " + name;
            }
            return plan;
        }
        case TParams::TwoDays: {
            const auto a = Resolve(*first, toCome);
            if (!a) return std::nullopt;
            const auto b = Resolve(*second, toCome);
            if (!b) return std::nullopt;
            plan.Param1 = DayText(*a);
            plan.Param2 = DayText(*b);
            if (ask == TAsk::MonthsBetween) plan.Lead = MonthsApart(*a, *b);
            return plan;
        }
        case TParams::DayAndCount: {
            std::int64_t start = today_;
            if (first != nullptr) {
                const auto d = Resolve(*first, toCome);
                if (!d) return std::nullopt;
                start = *d;
            }
            plan.Param1 = DayText(start);
            plan.Param2 = IntText(count);
            return plan;
        }
        case TParams::Year: {
            const auto y = YearOf(*first, toCome);
            if (!y) return std::nullopt;
            plan.Param1 = IntText(*y);
            if (ask == TAsk::Holiday && first->Type == TDayRef::TType::Festival) {
                const u16string_view name = kFestivals[first->Index].HolidayName;
                if (name.empty()) {
                    Refuse(Described(*first) + u"不是法定节假日");
                    return std::nullopt;
                }
                plan.Pick = TText(name);
                plan.PickMissing = IntText(*y) + u"年" + TText(name) + u"没有放假安排";
            } else if (ask == TAsk::Holiday && first->Type != TDayRef::TType::YearOnly) {
                Refuse(u"请说出节日名称或年份");
                return std::nullopt;
            } else if (ask == TAsk::TermInstant) {
                std::int32_t term = -1;
                if (first->Type == TDayRef::TType::Term) term = first->Index;
                if (first->Type == TDayRef::TType::Festival && kFestivals[first->Index].Rule == TRule::Term) {
                    term = kFestivals[first->Index].A;
                }
                if (term < 0 || first->Shifted) {
                    Refuse(u"只有节气有交节时刻");
                    return std::nullopt;
                }
                plan.Pick = TText(almanac::SolarTermNames[term]) + u"\t";
            } else if (ask == TAsk::LeapMonth || ask == TAsk::TermList) {
                if (first->Type != TDayRef::TType::YearOnly) {
                    Refuse(u"请说出年份");
                    return std::nullopt;
                }
                if (ask == TAsk::LeapMonth) {
                    plan.Pick = u"闰";
                    plan.PickMissing = u"农历" + IntText(*y) + u"年没有闰月";
                }
            }
            return plan;
        }
        case TParams::Today:
            plan.Param1 = DayText(today_);
            return plan;
        case TParams::Text:  // read by their own forms (IdNumber, ZodiacYears)
            break;
    }
    return std::nullopt;
}

// --- the question forms ---------------------------------------------------------------------

// Layout: {words after the day, question}; matched against the whole rest of the question.
struct TTail {
    u16string_view Text;
    TAsk Ask;
};
constexpr TTail kTails[] = {
    {u"", TAsk::Date}, {u"是几号", TAsk::Date}, {u"几号", TAsk::Date}, {u"是哪天", TAsk::Date},
    {u"哪天", TAsk::Date}, {u"是哪一天", TAsk::Date}, {u"哪一天", TAsk::Date}, {u"是什么时候", TAsk::Date},
    {u"什么时候", TAsk::Date}, {u"是几月几号", TAsk::Date}, {u"是几月几日", TAsk::Date}, {u"几月几号", TAsk::Date},
    {u"几月几日", TAsk::Date}, {u"是多少号", TAsk::Date}, {u"日期", TAsk::Date}, {u"是哪日", TAsk::Date},
    {u"在哪天", TAsk::Date}, {u"是在哪天", TAsk::Date}, {u"是公历几号", TAsk::Date}, {u"是阳历几号", TAsk::Date},
    {u"公历是哪天", TAsk::Date}, {u"是公历哪天", TAsk::Date}, {u"是几月几号星期几", TAsk::Date},
    {u"是星期几", TAsk::Weekday}, {u"星期几", TAsk::Weekday}, {u"是周几", TAsk::Weekday}, {u"周几", TAsk::Weekday},
    {u"是礼拜几", TAsk::Weekday}, {u"礼拜几", TAsk::Weekday},
    {u"农历是多少", TAsk::Lunar}, {u"农历是几号", TAsk::Lunar}, {u"农历几号", TAsk::Lunar},
    {u"是农历几号", TAsk::Lunar}, {u"农历是什么", TAsk::Lunar}, {u"是农历几月几日", TAsk::Lunar},
    {u"是农历几月几号", TAsk::Lunar}, {u"农历是哪天", TAsk::Lunar}, {u"农历", TAsk::Lunar},
    {u"是农历哪天", TAsk::Lunar}, {u"农历是几月几日", TAsk::Lunar}, {u"农历是几月几号", TAsk::Lunar},
    {u"阴历是多少", TAsk::Lunar}, {u"阴历几号", TAsk::Lunar}, {u"是阴历几号", TAsk::Lunar}, {u"农历日期", TAsk::Lunar},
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
    {u"农历闰几月", TAsk::LeapMonth}, {u"是闰几月", TAsk::LeapMonth},
    {u"是什么年号", TAsk::WesternToEra}, {u"是哪个年号", TAsk::WesternToEra}, {u"年号", TAsk::WesternToEra},
    {u"年号是什么", TAsk::WesternToEra}, {u"年号纪年", TAsk::WesternToEra}, {u"是哪朝哪年", TAsk::WesternToEra},
    {u"是哪个朝代", TAsk::WesternToEra}, {u"是什么朝代", TAsk::WesternToEra}, {u"用年号怎么说", TAsk::WesternToEra},
    {u"节气", TAsk::TermList}, {u"二十四节气", TAsk::TermList}, {u"节气时间", TAsk::TermList},
    {u"节气时刻", TAsk::TermList}, {u"二十四节气时间", TAsk::TermList}, {u"节气表", TAsk::TermList},
};
// Before an age or zodiac question: the birth.
constexpr u16string_view kBorn[] = {u"出生人", u"出生", u"生人", u"生", u"人", u""};
constexpr u16string_view kAgeNow[] = {u"今年", u"现在", u"到今天", u"到现在", u"目前", u"今天", u""};
constexpr u16string_view kAgeWords[] = {u"多大", u"多大了", u"几岁", u"几岁了", u"多少岁", u"多少岁了",
                                        u"年龄", u"周岁", u"是几岁", u"有多大", u"有几岁", u"年龄多大"};
constexpr u16string_view kZodiacWords[] = {u"属什么", u"属啥", u"是属什么", u"属什么生肖", u"是什么生肖",
                                           u"生肖", u"生肖是什么", u"属相", u"属相是什么", u"是什么属相",
                                           u"属什么的", u"是什么年"};

// A day, then what is asked of it.
std::optional<TQuestionPlan> TReader::AboutDay() {
    pos_ = 0;
    const auto day = Day();
    if (!day) return std::nullopt;
    const u16string_view rest = Rest();
    for (const TTail& t : kTails) {
        if (rest == t.Text) {
            pos_ = s_.size();
            return Plan(t.Ask, &*day, nullptr, 0);
        }
    }
    for (const u16string_view born : kBorn) {
        if (!rest.starts_with(born)) continue;
        const u16string_view tail = rest.substr(born.size());
        for (const u16string_view now : kAgeNow) {
            if (!tail.starts_with(now)) continue;
            for (const u16string_view w : kAgeWords) {
                if (tail.substr(now.size()) == w) {
                    pos_ = s_.size();
                    return Plan(TAsk::Age, &*day, nullptr, 0);
                }
            }
        }
        for (const u16string_view w : kZodiacWords) {
            if (tail == w) {
                pos_ = s_.size();
                return Plan(TAsk::Zodiac, &*day, nullptr, 0);
            }
        }
    }
    return std::nullopt;
}

// 距离春节还有几天, 离元旦还有多少天, 到国庆还有几天.
std::optional<TQuestionPlan> TReader::Countdown() {
    pos_ = 0;
    if (!EatAny({u"距离", u"距", u"离", u"到"})) return std::nullopt;
    Eat(u"今天");
    EatAny({u"距离", u"离", u"到"});
    const auto day = Day();
    if (!day) return std::nullopt;
    if (!EatLongest({u"还有几天", u"还有多少天", u"还剩几天", u"还剩多少天", u"有几天", u"有多少天", u"几天",
                     u"多少天", u"还有多久", u"有多久", u"还差几天", u"差几天", u"还要几天"}) ||
        !AtEnd()) {
        return std::nullopt;
    }
    return Plan(TAsk::Countdown, &*day, nullptr, 0);
}

// A到B相差多少天, 从A到B有几周, A和B相差几个月, A到B有几个工作日.
std::optional<TQuestionPlan> TReader::TwoDays() {
    pos_ = 0;
    Eat(u"从");
    const auto first = Day();
    if (!first) return std::nullopt;
    if (!EatAny({u"到", u"至", u"和", u"与", u"跟", u"距离", u"离", u"-", u"~"})) return std::nullopt;
    Reached();
    const auto second = Day();
    if (!second) return std::nullopt;
    EatAny({u"之间", u"中间"});
    EatLongest({u"相差", u"相隔", u"间隔", u"隔", u"差", u"一共有", u"共有", u"有", u"一共", u"共", u"是", u"还有"});
    struct TUnit {
        u16string_view Text;
        TAsk Ask;
    };
    static constexpr TUnit kUnits[] = {
        {u"多少天", TAsk::DaysBetween}, {u"几天", TAsk::DaysBetween}, {u"多少日", TAsk::DaysBetween},
        {u"天数", TAsk::DaysBetween}, {u"几周", TAsk::WeeksBetween}, {u"多少周", TAsk::WeeksBetween},
        {u"几个星期", TAsk::WeeksBetween}, {u"多少个星期", TAsk::WeeksBetween}, {u"几个礼拜", TAsk::WeeksBetween},
        {u"几星期", TAsk::WeeksBetween}, {u"几个月", TAsk::MonthsBetween}, {u"多少个月", TAsk::MonthsBetween},
        {u"多少月", TAsk::MonthsBetween}, {u"几个工作日", TAsk::WorkingBetween},
        {u"多少个工作日", TAsk::WorkingBetween}, {u"多少工作日", TAsk::WorkingBetween},
        {u"工作日", TAsk::WorkingBetween}, {u"几天班", TAsk::WorkingBetween}, {u"要上几天班", TAsk::WorkingBetween},
    };
    const u16string_view rest = Rest();
    for (const TUnit& u : kUnits) {
        if (rest == u.Text) {
            pos_ = s_.size();
            return Plan(u.Ask, &*first, &*second, 0);
        }
    }
    return std::nullopt;
}

// N个工作日后(是哪天), 从A起N个工作日后, A后N个工作日, N个工作日前.
std::optional<TQuestionPlan> TReader::WorkingLater() {
    pos_ = 0;
    Eat(u"从");
    const std::size_t at = pos_;
    std::optional<TDayRef> from = BaseDay();
    if (from) {
        Reached();
        EatAny({u"开始", u"算起", u"起"});
    } else {
        pos_ = at;
    }
    std::int64_t sign = 0;
    if (from && EatAny({u"之后", u"以后", u"后"})) sign = 1;
    if (from && sign == 0 && EatAny({u"之前", u"以前", u"前"})) sign = -1;
    const auto n = Number();
    if (!n) return std::nullopt;
    if (!EatAny({u"个工作日", u"工作日"})) return std::nullopt;
    Reached();
    if (sign == 0) {
        if (EatAny({u"之后", u"以后", u"后"})) {
            sign = 1;
        } else if (EatAny({u"之前", u"以前", u"前"})) {
            sign = -1;
        } else {
            return std::nullopt;
        }
    }
    const u16string_view rest = Rest();
    bool dateTail = false;
    for (const TTail& t : kTails) dateTail = dateTail || (t.Ask == TAsk::Date && rest == t.Text);
    if (!dateTail) return std::nullopt;
    pos_ = s_.size();
    return Plan(TAsk::WorkingLater, from ? &*from : nullptr, nullptr, sign * *n);
}

// 身份证号110101199003071234出生日期, or the number alone.
std::optional<TQuestionPlan> TReader::IdNumber() {
    pos_ = 0;
    const bool named = EatAny({u"身份证号码", u"身份证号", u"身份证"});
    EatAny({u"是", u"为"});
    const std::size_t start = pos_;
    while (!AtEnd() && ((s_[pos_] >= u'0' && s_[pos_] <= u'9') || s_[pos_] == u'X' || s_[pos_] == u'x')) ++pos_;
    const std::size_t length = pos_ - start;
    if (length != 15 && length != 18) {
        if (named) Reached(u"身份证号应为15位或18位");
        return std::nullopt;
    }
    const u16string_view number = s_.substr(start, length);
    for (std::size_t i = 0; i + 1 < length; ++i) {
        if (number[i] < u'0' || number[i] > u'9') return std::nullopt;
    }
    // The birth date inside: yyyymmdd from the seventh character, or yymmdd of 1910..2009; row 42
    // answers the days after 1899-12-30.
    auto digits = [&](std::size_t at, std::size_t count) {
        std::int32_t v = 0;
        for (std::size_t i = at; i < at + count; ++i) v = v * 10 + (number[i] - u'0');
        return v;
    };
    std::int32_t year = 0;
    if (length == 18) {
        year = digits(6, 4);
    } else {
        year = digits(6, 2);
        year += year >= 10 ? 1900 : 2000;
    }
    const std::size_t monthAt = length == 18 ? 10 : 8;
    TCivilDay birth;
    if (!TryCivilDay(year, digits(monthAt, 2), digits(monthAt + 2, 2), birth) || birth.Number <= 0) {
        Reached(u"身份证号中的出生日期不存在");
        return std::nullopt;
    }
    Reached();
    if (!Rest().empty() && !EatLongest({u"出生日期", u"生日", u"是哪天出生", u"哪天出生", u"出生年月日", u"是哪年出生",
                                        u"出生", u"的出生日期", u"出生日期是多少", u"是什么时候出生", u"生日是哪天",
                                        u"出生年月", u"哪年出生"})) {
        return std::nullopt;
    }
    if (!AtEnd()) return std::nullopt;
    TQuestionPlan plan;
    plan.Row = RowOf(TAsk::IdNumber);
    plan.Param1 = TText(number);
    return plan;
}

// 属龙的年份, 属龙的是哪些年, 哪些年属龙, 龙年有哪些年.
std::optional<TQuestionPlan> TReader::ZodiacYears() {
    pos_ = 0;
    const bool asks = EatAny({u"哪些年份属", u"哪些年属", u"哪几年属", u"哪年属"});
    const bool shu = asks || Eat(u"属");
    std::int32_t animal = -1;
    for (std::int32_t i = 0; i < 12; ++i) {
        if (Eat(kAnimals[i])) {
            animal = i;
            break;
        }
    }
    if (animal < 0) return std::nullopt;
    if (asks) {
        if (!AtEnd()) return std::nullopt;
    } else {
        if (!shu && !Eat(u"年")) return std::nullopt;
        if (shu) Eat(u"人");
        if (!EatLongest({u"年份", u"是哪些年", u"是哪几年", u"有哪些年", u"哪些年", u"年份有哪些", u"哪年",
                         u"是哪年", u"有哪些年份", u"的年份", u"都是哪些年", u"是哪些年份"}) ||
            !AtEnd()) {
            return std::nullopt;
        }
    }
    TQuestionPlan plan;
    plan.Row = RowOf(TAsk::ZodiacYears);
    plan.Param1 = TText(kAnimals[animal]);
    return plan;
}

// An era date (崇祯三年四月初三, 民国三十八年十月一日, 贞观四年) asked in the Western calendar: the text
// before the question goes to the era row as it is, whose own reader reads or refuses it.
std::optional<TQuestionPlan> TReader::EraDate() {
    static constexpr u16string_view kWestern[] = {
        u"是公历哪天", u"是公历几号", u"是公历哪一天", u"是公历什么时候", u"公历是哪天", u"公历是几号",
        u"是公历哪年", u"是公元哪年", u"是公元几年", u"是公元多少年", u"是公历多少年", u"换算成公历",
        u"转公历", u"转成公历", u"对应公历", u"相当于公历哪天", u"相当于公元哪年", u"是阳历哪天", u"是西历哪年",
        u"是哪一年", u"是哪年"};
    pos_ = 0;
    for (const u16string_view tail : kWestern) {
        if (!s_.ends_with(tail) || s_.size() == tail.size()) continue;
        const u16string_view date = s_.substr(0, s_.size() - tail.size());
        const char16_t first = date.front();
        if ((first >= u'0' && first <= u'9') || first < u'\u4E00') return std::nullopt;  // a Western date
        if (date.find(u'年') == u16string_view::npos && date.find(u'载') == u16string_view::npos) return std::nullopt;
        TQuestionPlan plan;
        plan.Row = RowOf(TAsk::EraToWestern);
        if (plan.Row < 0) return std::nullopt;
        plan.Param1 = TText(date);
        pos_ = s_.size();
        return plan;
    }
    return std::nullopt;
}

// --- 三伏, 入梅/出梅, 数九 ------------------------------------------------------------------------

// The markers of row 53 (指定年份三伏数九). Layout: {word asked, the line of row 53 that answers it,
// kind}. Kind 0: 三伏, 1: 入梅/出梅, 2..11: 一九..九九 and 出九 (the winter beginning at the row
// year's 冬至, so its later days fall in the next year).
struct TMarkerWord {
    u16string_view Word;
    u16string_view Line;
    std::int32_t Kind;
};
constexpr TMarkerWord kMarkerWords[] = {
    {u"入伏", u"初伏", 0},   {u"三伏", u"初伏", 0},   {u"头伏", u"初伏", 0},   {u"初伏", u"初伏", 0},
    {u"中伏", u"中伏", 0},   {u"二伏", u"中伏", 0},   {u"末伏", u"末伏", 0},   {u"三伏天", u"初伏", 0},
    {u"出伏", u"出伏", 0},   {u"入梅", u"入梅", 1},   {u"出梅", u"出梅", 1},   {u"数九", u"一九", 2},
    {u"进九", u"一九", 2},   {u"入九", u"一九", 2},   {u"一九", u"一九", 2},   {u"二九", u"二九", 3},
    {u"三九", u"三九", 4},   {u"四九", u"四九", 5},   {u"五九", u"五九", 6},   {u"六九", u"六九", 7},
    {u"七九", u"七九", 8},   {u"八九", u"八九", 9},   {u"九九", u"九九", 10},  {u"出九", u"出九", 11},
};

// The day a marker falls on for the row year, nullopt outside 1..9999.
std::optional<std::int64_t> MarkerDay(std::int32_t kind, u16string_view line, std::int32_t year) {
    if (year < kMinYear || year > kMaxYear) return std::nullopt;
    std::int64_t day = 0;
    if (kind == 0) {
        const seasons::TDogDays dog = seasons::DogDaysOf(year);
        day = line == u"初伏" ? dog.Chu : line == u"中伏" ? dog.Zhong : line == u"末伏" ? dog.Mo : dog.End;
    } else if (kind == 1) {
        const seasons::TPlumRains plum = seasons::PlumRainsOf(year);
        day = line == u"入梅" ? plum.Start : plum.End;
    } else {
        const seasons::TNines nines = seasons::NinesOf(year);
        day = kind == 11 ? nines.End() : nines.Start(kind - 1);
    }
    if (day > kMaxDayNumber) return std::nullopt;
    return day;
}

// 今年什么时候入伏, 2024年中伏是几号, 几号数九, 明年三九是哪天. A year said is the year the marker falls
// in (2027年出九: March 2027, of the winter from 冬至 2026); none is the next one from today (today
// counts). Answered by row 53 on its row year, its line of the marker first.
std::optional<TQuestionPlan> TReader::SeasonMarker() {
    pos_ = 0;
    std::optional<std::int32_t> year;
    if (Eat(u"今年")) {
        year = year_;
    } else if (Eat(u"明年")) {
        year = year_ + 1;
    } else if (Eat(u"去年")) {
        year = year_ - 1;
    } else {
        year = YearPrefix();
    }
    const std::size_t afterYear = pos_;
    static constexpr u16string_view kBefore[] = {u"什么时候", u"哪天", u"哪一天", u"几号", u"几月几号", u"几月几日", u""};
    static constexpr u16string_view kAfter[] = {
        u"", u"是几号", u"几号", u"是哪天", u"哪天", u"是哪一天", u"哪一天", u"是什么时候", u"什么时候",
        u"是几月几号", u"几月几号", u"是几月几日", u"几月几日", u"日期", u"是哪日", u"从哪天开始", u"什么时候开始",
        u"哪天开始", u"开始", u"是什么日子"};
    for (const u16string_view before : kBefore) {
        pos_ = afterYear;
        if (!Eat(before)) continue;
        std::size_t best = 0;
        const TMarkerWord* marker = nullptr;
        for (const TMarkerWord& m : kMarkerWords) {
            if (m.Word.size() > best && Rest().starts_with(m.Word)) {
                best = m.Word.size();
                marker = &m;
            }
        }
        if (marker == nullptr) continue;
        pos_ += best;
        Reached();
        const u16string_view rest = Rest();
        bool asked = false;
        for (const u16string_view after : kAfter) {
            if (rest == after && (before.empty() || after.empty())) asked = true;
        }
        if (!asked) continue;
        pos_ = s_.size();
        const std::int32_t row = RowOf(TAsk::SeasonMarker);
        std::optional<std::int32_t> rowYear;
        // The row years whose marker may fall in the year asked, or from today on.
        const std::int32_t from = year ? *year - 1 : year_ - 1;
        const std::int32_t to = year ? *year : year_ + 1;
        for (std::int32_t y = from; y <= to && !rowYear; ++y) {
            const auto d = MarkerDay(marker->Kind, marker->Line, y);
            if (!d) continue;
            if (year ? CivilFromDayNumber(*d).Year == *year : *d >= today_) rowYear = y;
        }
        if (!rowYear) {
            Refuse(u"日期超出范围：公元1年至9999年");
            return std::nullopt;
        }
        TQuestionPlan plan;
        plan.Row = row;
        plan.Param1 = IntText(*rowYear);
        plan.Pick = TText(marker->Line) + u"\t";
        return plan;
    }
    return std::nullopt;
}

// Questions about today's year or month, and a year's plan without a year.
std::optional<TQuestionPlan> TReader::Fixed() {
    struct TFixed {
        u16string_view Text;
        TAsk Ask;
    };
    static constexpr TFixed kFixed[] = {
        {u"今年还剩多少天", TAsk::DaysLeftInYear}, {u"今年还剩几天", TAsk::DaysLeftInYear},
        {u"今年还有多少天", TAsk::DaysLeftInYear}, {u"今年还有几天", TAsk::DaysLeftInYear},
        {u"今年过去了多少天", TAsk::DaysPassedInYear}, {u"今年已经过去多少天", TAsk::DaysPassedInYear},
        {u"今年已经过去了多少天", TAsk::DaysPassedInYear}, {u"今天是今年第几天", TAsk::DaysPassedInYear},
        {u"本月还剩多少天", TAsk::DaysLeftInMonth}, {u"本月还剩几天", TAsk::DaysLeftInMonth},
        {u"这个月还剩几天", TAsk::DaysLeftInMonth}, {u"这个月还剩多少天", TAsk::DaysLeftInMonth},
        {u"本月还有多少天", TAsk::DaysLeftInMonth}, {u"这个月还有几天", TAsk::DaysLeftInMonth},
        {u"放假安排", TAsk::Holiday}, {u"节假日安排", TAsk::Holiday}, {u"法定节假日安排", TAsk::Holiday},
        {u"闰几月", TAsk::LeapMonth},
    };
    for (const TFixed& f : kFixed) {
        if (s_ == f.Text) {
            pos_ = s_.size();
            TDayRef year;
            year.Type = TDayRef::TType::YearOnly;
            year.Year = year_;
            return Plan(f.Ask, &year, nullptr, 0);
        }
    }
    return std::nullopt;
}

std::optional<TQuestionPlan> TReader::Read() {
    using TForm = std::optional<TQuestionPlan> (TReader::*)();
    static constexpr TForm kForms[] = {&TReader::Fixed,     &TReader::IdNumber,     &TReader::ZodiacYears,
                                       &TReader::Countdown, &TReader::WorkingLater, &TReader::TwoDays,
                                       &TReader::SeasonMarker, &TReader::AboutDay, &TReader::EraDate};
    for (const TForm form : kForms) {
        pos_ = 0;
        if (auto plan = (this->*form)()) return plan;
    }
    return std::nullopt;
}

// --- the text as read -----------------------------------------------------------------------------

// Blanks and 的 dropped, full-width digits, letters and marks made ASCII, a closing question mark,
// full stop or particle dropped, and a leading 请问 or 我想知道.
TText Normalized(u16string_view question) {
    TText t;
    for (const char16_t c : question) {
        if (c == u' ' || c == u'\t' || c == u'\u3000' || c == u'\r' || c == u'\n' || c == u'的' || c == u'\uFEFF') continue;
        if (c >= u'\uFF01' && c <= u'\uFF5E') {
            t.push_back(static_cast<char16_t>(c - 0xFEE0));
            continue;
        }
        t.push_back(c);
    }
    for (const u16string_view lead : {u16string_view(u"请问"), u16string_view(u"我想知道"), u16string_view(u"问一下")}) {
        if (u16string_view(t).starts_with(lead)) t.erase(0, lead.size());
    }
    while (!t.empty()) {
        const char16_t c = t.back();
        if (c == u'?' || c == u'。' || c == u'.' || c == u'!' || c == u'呢' || c == u'啊' || c == u'呀' || c == u'~' ||
            c == u'？' || c == u'！') {
            t.pop_back();
        } else {
            break;
        }
    }
    return t;
}

}  // namespace

TQuestionReading ReadQuestion(u16string_view question, std::int64_t today) noexcept {
    TQuestionReading reading;
    try {
        if (question.size() > kQuestionMaxLength) {
            reading.Understood = u"问题太长（最多" + IntText(static_cast<std::int64_t>(kQuestionMaxLength)) + u"个字）";
            return reading;
        }
        const TText text = Normalized(question);
        if (text.empty()) {
            reading.Understood = u"没有问题可读";
            return reading;
        }
        if (today < kMinDayNumber || today > kMaxDayNumber) {
            reading.Understood = u"今天的日期超出范围：公元1年至9999年";
            return reading;
        }
        TReader reader(text, today);
        reading.Plan = reader.Read();
        if (reading.Plan) return reading;
        const TStop& stop = reader.Stop();
        const std::size_t at = std::min(stop.At, text.size());
        if (!stop.Reason.empty()) {
            reading.Understood = at > 0 ? u"读懂了“" + text.substr(0, at) + u"”，但" + stop.Reason : stop.Reason;
        } else if (at == 0) {
            reading.Understood = u"读不懂“" + text + u"”";
        } else if (at >= text.size()) {
            reading.Understood = u"读懂了“" + text + u"”，但不知道要问什么";
        } else {
            reading.Understood = u"读懂了“" + text.substr(0, at) + u"”，读不懂“" + text.substr(at) + u"”";
        }
    } catch (const std::bad_alloc&) {
        reading.Plan.reset();
        reading.Understood = u"内存不足";
    } catch (const std::exception&) {
        reading.Plan.reset();
        reading.Understood = u"日期超出范围：公元1年至9999年";
    }
    return reading;
}

TText PlanSummary(const TQuestionPlan& plan) {
    TText t = IntText(plan.Row);
    if (IsCatalogueIndex(plan.Row)) {
        t.push_back(u' ');
        t += CatalogueRow(plan.Row).ListText;
    }
    if (!plan.Param1.empty() || !plan.Param2.empty()) {
        t.push_back(u' ');
        t += plan.Param1;
    }
    if (!plan.Param2.empty()) {
        t.push_back(u' ');
        t += plan.Param2;
    }
    return t;
}

TText ComposeAnswer(const TQuestionPlan& plan, u16string_view rowAnswer, const TPressOutcome& outcome) {
    if (outcome.End != TPressEnd::Answered || outcome.RefusedInput) return TText(rowAnswer);
    TText first = plan.Lead;
    if (first.empty() && !plan.Pick.empty()) {
        u16string_view rest = rowAnswer;
        while (!rest.empty()) {
            const std::size_t end = rest.find(u'\n');
            const u16string_view line = rest.substr(0, end);
            rest = end == u16string_view::npos ? u16string_view() : rest.substr(end + 1);
            const bool holiday = plan.Row == RowOf(TAsk::Holiday);
            if (line.find(plan.Pick) != u16string_view::npos &&
                (!holiday || line.find(u"放假") != u16string_view::npos)) {
                first = TText(line);
                break;
            }
        }
        if (first.empty()) first = plan.PickMissing;
    }
    if (first.empty()) return TText(rowAnswer);
    first.push_back(u'\n');
    first += rowAnswer;
    return first;
}

TPressOutcome PressQuestion(const TQuestionPlan& plan, TResultArea& result, const TClock& clock) {
    TTextLines param1(plan.Param1);
    TTextLines param2(plan.Param2);
    TResultArea answer;
    TCalcFrame frame{param1, param2, answer, clock};
    const TPressOutcome outcome = Press(plan.Row, frame);
    result.SetText(ComposeAnswer(plan, answer.Text(), outcome));
    return outcome;
}

}  // namespace datecalc
