// The question forms: a day and what is asked of it, a countdown, two days, working days, an ID number,
// the years of an animal, an era date, a seasonal marker, the fixed questions.
#include "app/question/Reader.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "app/Eras.h"
#include "app/LunarDays.h"
#include "app/question/Words.h"
#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/era/EraDates.h"
#include "calendar/era/EraTable.h"
#include "calendar/seasons/Seasons.h"

namespace datecalc::question {

using std::u16string_view;

namespace {

// What is asked after a birth, without the person it is asked of (她现在几周岁).
u16string_view WithoutPronoun(u16string_view tail) {
    std::size_t best = 0;
    for (const u16string_view w : kPronouns) {
        if (w.size() > best && w.size() < tail.size() && tail.starts_with(w)) best = w.size();
    }
    return tail.substr(best);
}

// Which age what follows a birth asks (今年几岁, 现在虚岁多大): the 周岁, the 虚岁, or neither. The
// words of the two never overlap (only the 虚岁 words hold 虚).
enum class TAgeAsked { None, Full, Nominal };

TAgeAsked AgeAsked(u16string_view tail) {
    for (const u16string_view now : kAgeNow) {
        if (!tail.starts_with(now)) continue;
        const u16string_view asked = tail.substr(now.size());
        if (std::ranges::find(kAgeWords, asked) != std::end(kAgeWords)) return TAgeAsked::Full;
        if (std::ranges::find(kNominalAgeWords, asked) != std::end(kNominalAgeWords)) return TAgeAsked::Nominal;
    }
    return TAgeAsked::None;
}

// What may be asked of the day of a birth as of any day (its date in the other calendar, its weekday).
bool AsksOfBirthDay(TAsk ask) {
    return ask == TAsk::Date || ask == TAsk::Weekday || ask == TAsk::Lunar || ask == TAsk::DayFacts;
}

// A year's animal asked after its 干支 (2027年是什么年属啥): the animal's answer names both.
u16string_view WithoutAlsoYearWord(u16string_view tail, TDayRef::TType type) {
    if (type != TDayRef::TType::YearOnly) return tail;
    for (const u16string_view w : kAlsoYearWords) {
        if (tail.size() > w.size() && tail.starts_with(w)) return tail.substr(w.size());
    }
    return tail;
}

}  // namespace

// A day, then what is asked of it.
std::optional<TQuestionPlan> TReader::AboutDay() {
    pos_ = 0;
    auto day = Day();
    if (!day) {
        // No day said: today's, for what a day is asked without one (星期几, 农历多少, 上班吗).
        pos_ = 0;
        for (const TTail& t : kTails) {
            if (!t.Text.empty() && s_ == t.Text && AsksOfToday(t.Ask)) {
                TDayRef today;
                today.Day = today_;
                today.FromToday = true;
                pos_ = s_.size();
                return Plan(t.Ask, &today, nullptr, 0);
            }
        }
        return std::nullopt;
    }
    const u16string_view rest = Rest();
    for (const TTail& t : kTails) {
        if (rest == t.Text) {
            pos_ = s_.size();
            return Plan(t.Ask, &*day, nullptr, 0);
        }
    }
    // 农历1990年8月15日出生的，阳历是哪天: the day of a birth, asked as any day.
    for (const u16string_view born : kBorn) {
        if (born.empty() || !rest.starts_with(born) || day->Type == TDayRef::TType::YearOnly) continue;
        for (const TTail& t : kTails) {
            if (!t.Text.empty() && rest.substr(born.size()) == t.Text && AsksOfBirthDay(t.Ask)) {
                pos_ = s_.size();
                return Plan(t.Ask, &*day, nullptr, 0);
            }
        }
    }
    if (day->Type == TDayRef::TType::YearOnly && day->Year) {
        if (auto plan = ZodiacOfBirthMonth(*day)) return plan;
        if (auto plan = AgeOfBirthYear(*day->Year)) return plan;
        if (pos_ == s_.size()) return std::nullopt;  // an age asked and refused
    }
    // 八字 needs the hour of birth, which no row reads: the 干支 of the day is offered instead.
    for (const u16string_view born : kBorn) {
        if (!rest.starts_with(born)) continue;
        for (const u16string_view w : kEightCharacterWords) {
            if (rest.substr(born.size()) == w) {
                Reached();
                suggestion_ = TText(s_.substr(0, pos_)) + u"的干支？";
                return std::nullopt;
            }
        }
    }
    for (const u16string_view born : kBorn) {
        if (!rest.starts_with(born)) continue;
        const u16string_view tail = WithoutPronoun(rest.substr(born.size()));
        if (const TAgeAsked asked = AgeAsked(tail); asked != TAgeAsked::None) {
            pos_ = s_.size();
            return Plan(asked == TAgeAsked::Nominal ? TAsk::NominalAge : TAsk::Age, &*day, nullptr, 0);
        }
        if (auto plan = BabyAge(*day, tail)) return plan;
        for (const u16string_view w : kZodiacWords) {
            if (WithoutAlsoYearWord(tail, day->Type) == w) {
                pos_ = s_.size();
                return Plan(TAsk::Zodiac, &*day, nullptr, 0);
            }
        }
        for (const u16string_view w : kSignWords) {
            if (tail == w) {
                pos_ = s_.size();
                return Plan(TAsk::Sign, &*day, nullptr, 0);
            }
        }
    }
    return std::nullopt;
}

// 2026年是马年吗 (是不是马年, 是马年对吗): the year's animal, said right or wrong first.
std::optional<TQuestionPlan> TReader::AnimalYear() {
    auto year = Day();
    if (!year || year->Type != TDayRef::TType::YearOnly || !year->Year) return std::nullopt;
    EatAny({u"是不是", u"是"});
    std::int32_t said = -1;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(std::size(kAnimals)); ++i) {
        if (Rest().starts_with(TText(kAnimals[i]) + u"年")) said = i;
    }
    if (said < 0) return std::nullopt;
    pos_ += 2;
    if (!AtEnd() && !(EatLongest(kCheckWords) && AtEnd())) return std::nullopt;
    auto plan = Plan(TAsk::Zodiac, &*year, nullptr, 0);
    if (!plan || plan->Lead.empty()) return std::nullopt;
    const bool right = plan->Lead.ends_with(u"属" + TText(kAnimals[said]));
    plan->Lead = (right ? u"对，" : u"不对，") + plan->Lead;
    return plan;
}

// 明天是元旦吗 (12月21日是不是冬至, 下周三是圣诞节对吗): the day's own facts (row 49), said first
// whether it is that festival in any year near it.
std::optional<TQuestionPlan> TReader::FestivalCheck() {
    const auto day = Day();
    if (!day || day->Type == TDayRef::TType::YearOnly || day->Type == TDayRef::TType::Festival) return std::nullopt;
    if (!EatAny({u"是不是", u"是"})) return std::nullopt;
    const auto index = FestivalAt();
    if (!index || (!AtEnd() && !(EatLongest(kCheckWords) && AtEnd()))) return std::nullopt;
    const auto d = Resolve(*day, true);
    if (!d) return std::nullopt;
    const std::int32_t y = CivilFromDayNumber(*d).Year;
    bool right = false;
    for (std::int32_t near = y - 1; near <= y + 1; ++near) {
        const auto f = near >= kMinYear && near <= kMaxYear ? FestivalDay(*index, near) : std::nullopt;
        right = right || f == d;
    }
    TDayRef facts;
    facts.Day = *d;
    auto plan = Plan(TAsk::DayFacts, &facts, nullptr, 0);
    if (!plan) return std::nullopt;
    const u16string_view names = kFestivals[*index].Names;
    const TText name(names.substr(0, names.find(u'|')));
    plan->Lead = (right ? u"对，" : u"不对，") + DashedDayText(*d) + (right ? u"是" : u"不是") + name;
    return plan;
}

// 宝宝2026年3月1日出生，现在几个月了 (多少天了): the months and days, or the days, from the birth to
// today; only after a birth said (出生, 生), a day to today.
std::optional<TQuestionPlan> TReader::BabyAge(const TDayRef& born, u16string_view tail) {
    const bool dated = (born.Type == TDayRef::TType::Day && !born.FromToday) || (born.Type == TDayRef::TType::MonthDay && born.Year);
    if (!dated || Rest() == tail) return std::nullopt;
    for (const u16string_view now : kAgeNow) {
        if (!tail.starts_with(now)) continue;
        const u16string_view asked = tail.substr(now.size());
        TAsk ask = TAsk::Date;
        for (const u16string_view w : kBabyMonthWords) ask = asked == w ? TAsk::MonthsBetween : ask;
        for (const u16string_view w : kBabyDayWords) ask = asked == w ? TAsk::DaysBetween : ask;
        if (ask == TAsk::Date) continue;
        const auto day = Resolve(born, false);
        if (!day) return std::nullopt;
        if (*day > today_) {
            pos_ = s_.size();
            Refuse(u"出生日期在今天之后");
            return std::nullopt;
        }
        TDayRef today;
        today.Day = today_;
        today.FromToday = true;
        pos_ = s_.size();
        return Plan(ask, &born, &today, 0);
    }
    return std::nullopt;
}

// 1993年6月出生属什么: a birth from March on is after that year's 春节 (which falls in January or
// February), so of the year's animal; a birth in January or February could be of either.
std::optional<TQuestionPlan> TReader::ZodiacOfBirthMonth(const TDayRef& year) {
    const std::size_t at = pos_;
    const auto m = Number();
    if (!m || *m < 1 || *m > 12 || !Eat(u"月")) {
        pos_ = at;
        return std::nullopt;
    }
    const u16string_view tail = Rest();
    for (const u16string_view born : kBorn) {
        if (!tail.starts_with(born)) continue;
        const u16string_view asked = WithoutPronoun(tail.substr(born.size()));
        if (auto plan = AgeOfBirthMonth(*year.Year, static_cast<std::int32_t>(*m), asked)) return plan;
        if (pos_ == s_.size()) return std::nullopt;  // an age asked and refused
        for (const u16string_view w : kZodiacWords) {
            if (asked != w) continue;
            if (*m <= 2) {
                Refuse(u"1、2月出生的生肖要看是否已过春节，请说出出生日期");
                return std::nullopt;
            }
            pos_ = s_.size();
            return Plan(TAsk::Zodiac, &year, nullptr, 0);
        }
    }
    pos_ = at;
    return std::nullopt;
}

// 2019年8月出生现在几周岁: certain when the month of birth is not this month (the birthday has
// passed in an earlier month, not come in a later one); in this month it depends on the day. A 虚岁
// needs only the lunar year of the birth, certain from March on (春节 falls in January or February).
std::optional<TQuestionPlan> TReader::AgeOfBirthMonth(std::int32_t year, std::int32_t month, u16string_view asked) {
    const TAgeAsked ageAsked = AgeAsked(asked);
    if (ageAsked == TAgeAsked::None) return std::nullopt;
    const bool nominal = ageAsked == TAgeAsked::Nominal;
    pos_ = s_.size();
    const TDateParts now = CivilFromDayNumber(today_);
    if (nominal) {
        if (month <= 2) {
            Refuse(u"1、2月出生的虚岁要看是否已过春节，请说出出生日期");
            return std::nullopt;
        }
        TDayRef born;
        born.Day = DayNumberFromCivil(year, month, 1);  // any day of the month: the same lunar year
        return Plan(TAsk::NominalAge, &born, nullptr, 0);
    }
    if (month == now.Month || std::pair(year, month) > std::pair(now.Year, now.Month)) {
        Refuse(month == now.Month ? TText(u"生日在本月，周岁要看生日过了没有，请说出出生日期") : TText(u"出生年月在今天之后"));
        return std::nullopt;
    }
    TDayRef born;
    born.Day = DayNumberFromCivil(year, month, 1);  // the row's stand-in: only the first line is shown
    auto plan = Plan(TAsk::Age, &born, nullptr, 0);
    if (!plan) return std::nullopt;
    const std::int32_t full = now.Year - year - (month > now.Month ? 1 : 0);
    plan->Lead = u"周岁" + IntText(full) + u"岁";
    if (month > now.Month) plan->Lead += u"（今年" + IntText(month) + u"月生日过后满" + IntText(full + 1) + u"周岁）";
    plan->FirstLineOnly = true;
    return plan;
}

// 90年出生今年多大: the years between the year of birth and this one, said as the 周岁 after this
// year's birthday, with the 周岁 before it; 虚岁 counted for a birth in the lunar year of that number
// (after its 春节), with the other count said for a birth before it.
std::optional<TQuestionPlan> TReader::AgeOfBirthYear(std::int32_t year) {
    for (const TYearWord& w : kYearWords) {
        if (s_.starts_with(w.Text)) return std::nullopt;  // 今年多大: whose age is not said
    }
    const std::size_t at = pos_;
    const u16string_view rest = Rest();
    TAgeAsked ageAsked = TAgeAsked::None;
    for (const u16string_view born : kBorn) {
        if (ageAsked == TAgeAsked::None && rest.starts_with(born)) ageAsked = AgeAsked(WithoutPronoun(rest.substr(born.size())));
    }
    if (ageAsked == TAgeAsked::None) return std::nullopt;
    const bool nominal = ageAsked == TAgeAsked::Nominal;
    pos_ = s_.size();
    if (year >= year_) {
        Refuse(year > year_ ? TText(u"出生年份在今年之后") : TText(u"今年出生，请说出出生日期"));
        return std::nullopt;
    }
    TDayRef born;
    born.Day = DayNumberFromCivil(year, 7, 1);  // the row's stand-in: only the first line is shown
    auto plan = Plan(nominal ? TAsk::NominalAge : TAsk::Age, &born, nullptr, 0);
    if (!plan) {
        pos_ = at;
        return std::nullopt;
    }
    const std::int32_t years = year_ - year;
    if (nominal) {
        // The count of a birth in the lunar year `year`; one before its 春节 has one 春节 more.
        const auto spring = FestivalDay(kSpringFestival, year_);
        if (!spring) return std::nullopt;
        const std::int32_t count = (today_ >= *spring ? year_ : year_ - 1) - year + 1;
        plan->Lead = u"虚岁" + IntText(count) + u"岁（按" + IntText(year) + u"年春节后出生算；生于" + IntText(year) + u"年春节前则虚岁" +
                     IntText(count + 1) + u"岁）";
    } else {
        plan->Lead = u"今年" + IntText(years) + u"岁（按年份相减；周岁：今年生日过后满" + IntText(years) + u"周岁，生日前" +
                     IntText(years - 1) + u"周岁）";
    }
    plan->FirstLineOnly = true;
    return plan;
}

// 距离春节还有几天, 离元旦还有多少天, 到国庆还有几天.
std::optional<TQuestionPlan> TReader::Countdown() {
    pos_ = 0;
    // 国庆节距离今天还有几天: the day first.
    if (const auto day = Day()) {
        if (EatAny({u"距离今天", u"离今天", u"距今天", u"距离现在", u"离现在", u"距今"}) && EatLongest(kCountdownWords) &&
            AtEnd()) {
            return Plan(TAsk::Countdown, &*day, nullptr, 0);
        }
    }
    pos_ = 0;
    // 今天离春节还差几天 (今天到元旦有几天 is a count between two days).
    if (EatAny({u"今天", u"现在"}) ? !EatAny({u"距离", u"距", u"离"}) : !EatAny({u"距离", u"距", u"离", u"到"})) {
        return std::nullopt;
    }
    Eat(u"今天");
    EatAny({u"距离", u"离", u"到"});
    const auto day = Day();
    if (!day) return std::nullopt;
    if (!EatLongest(kCountdownWords) || !AtEnd()) {
        return std::nullopt;
    }
    return Plan(TAsk::Countdown, &*day, nullptr, 0);
}

// A到B相差多少天, 从A到B有几周, A和B相差几个月, A到B有几个工作日.
std::optional<TQuestionPlan> TReader::TwoDays() {
    pos_ = 0;
    Eat(u"从");
    EatAny({u"出生", u"生日"});
    if (EatLongest(kEventWords)) EatAny({u"是", u"在", u"于"});  // 我们结婚是2018年10月1日，到今天多少天
    const auto first = Day();
    if (!first) return std::nullopt;
    EatLongest(kEventWords);
    if (!EatAny({u"到", u"至", u"和", u"与", u"跟", u"距离", u"离", u"-", u"~"})) return std::nullopt;
    Reached();
    const auto second = Day();
    if (!second) return std::nullopt;
    EatAny({u"之间", u"中间"});
    EatLongest({u"相差", u"相隔", u"间隔", u"隔", u"差", u"相差了", u"相隔了", u"间隔了", u"隔了", u"差了", u"一共有", u"共有", u"有", u"一共", u"共", u"是", u"还有",
                u"过了", u"过去了", u"经过了", u"一共过了", u"已经过了", u"活了", u"一共活了", u"已经活了", u"已经",
                u"已经有", u"总共", u"总共有", u"一共是", u"已经过去了", u"共计"});
    struct TUnit {
        u16string_view Text;
        TAsk Ask;
    };
    static constexpr TUnit kUnits[] = {
        {u"多少天", TAsk::DaysBetween}, {u"几天", TAsk::DaysBetween}, {u"多少日", TAsk::DaysBetween},
        {u"天数", TAsk::DaysBetween}, {u"几周", TAsk::WeeksBetween}, {u"多少周", TAsk::WeeksBetween},
        {u"几个星期", TAsk::WeeksBetween}, {u"多少个星期", TAsk::WeeksBetween}, {u"几个礼拜", TAsk::WeeksBetween},
        {u"几星期", TAsk::WeeksBetween}, {u"几个月", TAsk::MonthsBetween}, {u"多少个月", TAsk::MonthsBetween},
        {u"多少月", TAsk::MonthsBetween}, {u"多少年", TAsk::YearsBetween}, {u"几年", TAsk::YearsBetween},
        {u"多少周年", TAsk::YearsBetween}, {u"几周年", TAsk::YearsBetween}, {u"几个工作日", TAsk::WorkingBetween},
        {u"多少个工作日", TAsk::WorkingBetween}, {u"多少工作日", TAsk::WorkingBetween},
        {u"工作日", TAsk::WorkingBetween}, {u"几天班", TAsk::WorkingBetween}, {u"要上几天班", TAsk::WorkingBetween},
        {u"多久", TAsk::DaysBetween}, {u"多长时间", TAsk::DaysBetween}, {u"多少天数", TAsk::DaysBetween},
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
    if (shu && !asks && EatLongest(kAgeOfAnimalWords) && AtEnd()) {
        const std::int32_t last = year_ - ((year_ - 4 - animal) % 12 + 12) % 12;
        Refuse(u"属" + TText(kAnimals[animal]) + u"的人可能生于" + IntText(last - 24) + u"、" + IntText(last - 12) + u"、" +
               IntText(last) + u"年等，请说出生年份");
        return std::nullopt;
    }
    if (shu && !asks && EatLongest(kOwnYearWords) && AtEnd()) {
        return CycleYears(animal, u"属" + TText(kAnimals[animal]) + u"的本命年：", 12, animal);
    }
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

// 2026年是民国多少年: the year of the Republic's reckoning (1912 its first), said alone over the era row
// on the year's 1 July.
std::optional<TQuestionPlan> TReader::RepublicYear() {
    pos_ = 0;
    const auto year = Day();
    if (!year || year->Type != TDayRef::TType::YearOnly || !year->Year) return std::nullopt;
    if (!EatLongest(kRepublicYearWords) || !AtEnd()) return std::nullopt;
    static constexpr std::int32_t kFirstRepublicYear = 1912;
    if (*year->Year < kFirstRepublicYear) {
        Refuse(u"民国纪年从1912年开始");
        return std::nullopt;
    }
    TQuestionPlan plan;
    plan.Row = RowOf(TAsk::WesternToEra);
    if (plan.Row < 0) return std::nullopt;
    plan.Param1 = DayText(DayNumberFromCivil(*year->Year, 7, 1));
    const std::int32_t republic = *year->Year - kFirstRepublicYear + 1;
    plan.Lead = IntText(*year->Year) + u"年是民国" + (republic == 1 ? TText(u"元") : IntText(republic)) + u"年（民国纪年从1912年起）";
    plan.Note = yearNote_;  // 按2026年理解, for a two-digit year
    plan.FirstLineOnly = true;
    return plan;
}

// 甲子年是哪年: the years of a 干支 near today, the last (this year, said) and the next.
std::optional<TQuestionPlan> TReader::StemBranchYears() {
    static constexpr u16string_view kStems = u"甲乙丙丁戊己庚辛壬癸";
    static constexpr u16string_view kBranches = u"子丑寅卯辰巳午未申酉戌亥";
    pos_ = 0;
    if (s_.size() < 3 || s_[2] != u'年') return std::nullopt;
    const std::size_t stem = kStems.find(s_[0]);
    const std::size_t branch = kBranches.find(s_[1]);
    if (stem == u16string_view::npos || branch == u16string_view::npos) return std::nullopt;
    pos_ = 3;
    if (!EatLongest(kWhichYearWords) || !AtEnd()) return std::nullopt;
    if (stem % 2 != branch % 2) {
        pos_ = 0;
        Refuse(TText(s_.substr(0, 2)) + u"不是干支（天干与地支的奇偶不同，不相配）");
        return std::nullopt;
    }
    // The cycle's place of the 干支: the n in 0..59 with n % 10 == stem and n % 12 == branch.
    std::int32_t n = static_cast<std::int32_t>(stem);
    while (n % 12 != static_cast<std::int32_t>(branch)) n += 10;
    return CycleYears(n, TText(s_.substr(0, 3)) + u"：", 60, static_cast<std::int32_t>(branch));
}

// The years y with (y - 4) % cycle == place nearest to this year, the last (this year, said) and the
// next, as the first line over row 32's years of the animal `branch`.
std::optional<TQuestionPlan> TReader::CycleYears(std::int32_t place, TText lead, std::int32_t cycle, std::int32_t branch) {
    const std::int32_t last = year_ - ((year_ - 4 - place) % cycle + cycle) % cycle;
    lead += last == year_ ? IntText(last) + u"年（今年）" : u"上一个是" + IntText(last) + u"年";
    lead += u"，下一个是" + IntText(last + cycle) + u"年（农历年，从春节算起）";
    TQuestionPlan plan;
    plan.Row = RowOf(TAsk::ZodiacYears);
    if (plan.Row < 0) return std::nullopt;
    plan.Param1 = TText(kAnimals[branch]);
    plan.Lead = std::move(lead);
    plan.FirstLineOnly = true;
    pos_ = s_.size();
    return plan;
}

// When `date` begins with an era name (after a dynasty's, if one is written) and a year the era
// never reached: why (崇祯只有十七年); else empty. Every era of that name counts.
TText TReader::EraYearBeyondLast(u16string_view date) const {
    const std::shared_ptr<const TEraSetup> setup = CurrentEras();
    if (!setup || !setup->Table) return {};
    const TEraTable& table = *setup->Table;
    for (std::size_t skip = 0; skip <= 3 && skip < date.size(); ++skip) {
        if (skip > 0 && table.DynastiesNamed(date.substr(0, skip)).empty()) continue;
        for (std::size_t length = std::min<std::size_t>(6, date.size() - skip); length >= 1; --length) {
            const u16string_view name = date.substr(skip, length);
            const std::span<const std::int32_t> eras = table.ErasNamed(name);
            if (eras.empty()) continue;
            TReader year(date.substr(skip + length), today_);
            const auto n = year.Number();
            if (!n || !(year.Eat(u"年") || year.Eat(u"载"))) return {};
            std::int32_t last = 0;
            for (const std::int32_t e : eras) {
                const TEra& era = table.Eras[static_cast<std::size_t>(e)];
                if (era.MonthEnd > era.MonthBegin) {
                    last = std::max(last, table.Months[static_cast<std::size_t>(era.MonthEnd - 1)].Year);
                }
            }
            if (last == 0 || *n <= last) return {};
            TText why(name);
            why += u"只有";
            AppendChineseNumber(why, last);
            why += u"年";
            return why;
        }
    }
    return {};
}

// An era date asked its weekday (崇祯三年四月初三是星期几): row 9 on its day, the day first as the era
// rows write it (1630-05-14, 0630-02-18（儒略历）), when the date names one day.
std::optional<TQuestionPlan> TReader::EraWeekday() {
    static constexpr u16string_view kWeekday[] = {u"是星期几", u"星期几", u"是周几", u"周几"};
    for (const u16string_view tail : kWeekday) {
        if (!s_.ends_with(tail) || s_.size() == tail.size()) continue;
        const u16string_view date = s_.substr(0, s_.size() - tail.size());
        if (date.front() < u'\u4E00' || (date.find(u'年') == u16string_view::npos && date.find(u'载') == u16string_view::npos)) {
            return std::nullopt;
        }
        const std::shared_ptr<const TEraSetup> setup = CurrentEras();
        if (!setup || !setup->Table) return std::nullopt;
        std::vector<TEraAnswer> answers;
        if (LookUpEraDate(*setup->Table, date, answers) != TEraLookup::Found || answers.empty()) return std::nullopt;
        const std::int64_t day = answers.front().First;
        for (const TEraAnswer& a : answers) {
            if (a.First != day || a.Last != day) {
                pos_ = date.size();
                Refuse(u"这不是一天，或几个政权都用这个年号：请写到日，或加朝代（如唐、南明）");
                return std::nullopt;
            }
        }
        if (day < kMinDayNumber || day > kMaxDayNumber) return std::nullopt;
        TQuestionPlan plan;
        plan.Row = RowOf(TAsk::Weekday);
        plan.Param1 = DayText(day);
        plan.Prefix = WesternDateText(day) + u" ";
        pos_ = s_.size();
        return plan;
    }
    return std::nullopt;
}

// 康熙第六十一年 read as 康熙六十一年 (said), other dates as they are.
TText TReader::EraYearWithoutOrdinal(u16string_view date) {
    const std::size_t at = date.find(u'第');
    const std::size_t year = date.find(u'年');
    if (at == 0 || at == u16string_view::npos || year == u16string_view::npos || year < at + 2) return TText(date);
    for (std::size_t i = at + 1; i < year; ++i) {
        if ((date[i] < u'0' || date[i] > u'9') && ChineseDigitValue(date[i]) < 0 && date[i] != u'十' && date[i] != u'百') {
            return TText(date);
        }
    }
    TText mended(date);
    mended.erase(at, 1);
    note_ = u"按“" + mended.substr(0, year) + u"”理解";
    return mended;
}

// Whether `date` begins with an era name, in Chinese characters, and its year number up to the first
// 年 (or 载): 康熙六十一年, 民国38年, 明崇祯三年. 甲子年 and 明年 are not numbered, 1962年 has no era
// name, 生日是1962年 has words that are not one (checked against the era table when it is loaded).
namespace {
bool EraYearNumbered(u16string_view date) {
    static constexpr u16string_view kYearDigits = u"0123456789零〇一二三四五六七八九十百廿卅元";
    const std::size_t at = std::min(date.find(u'年'), date.find(u'载'));
    if (at == u16string_view::npos) return false;
    std::size_t number = at;
    while (number > 0 && kYearDigits.find(date[number - 1]) != u16string_view::npos) --number;
    if (number == at || number == 0) return false;
    const u16string_view name = date.substr(0, number);
    if (std::any_of(name.begin(), name.end(), [](char16_t c) { return c < u'\u4E00' || c > u'\u9FFF'; })) return false;
    const std::shared_ptr<const TEraSetup> setup = CurrentEras();
    if (!setup || !setup->Table || name.ends_with(u"民国")) return true;  // 民国 is read by the row itself
    for (std::size_t length = 1; length <= std::min<std::size_t>(6, name.size()); ++length) {
        const u16string_view last = name.substr(name.size() - length);  // 康熙, 民国
        if (!setup->Table->ErasNamed(last).empty() || !setup->Table->DynastiesNamed(last).empty()) return true;
    }
    return false;
}
}  // namespace

// An era date (崇祯三年四月初三, 民国三十八年十月一日, 贞观四年) asked in the Western calendar: the text
// before the question goes to the era row as it is, whose own reader reads or refuses it.
std::optional<TQuestionPlan> TReader::EraDate() {
    static constexpr u16string_view kWestern[] = {
        u"是公历哪天", u"是公历几号", u"是公历哪一天", u"是公历什么时候", u"公历是哪天", u"公历是几号",
        u"是公历哪年", u"是公元哪年", u"是公元几年", u"是公元多少年", u"是公历多少年", u"换算成公历",
        u"转公历", u"转成公历", u"对应公历", u"相当于公历哪天", u"相当于公元哪年", u"是阳历哪天", u"是西历哪年",
        u"是公元哪一年", u"是哪一年", u"是哪年"};
    pos_ = 0;
    for (const u16string_view tail : kWestern) {
        if (!s_.ends_with(tail) || s_.size() == tail.size()) continue;
        const TText date = EraYearWithoutOrdinal(s_.substr(0, s_.size() - tail.size()));
        const char16_t first = date.front();
        if ((first >= u'0' && first <= u'9') || first < u'\u4E00') return std::nullopt;  // a Western date
        if (date.starts_with(u"农历") || date.starts_with(u"公历")) return std::nullopt;   // 农历2027年正月十五
        if (!EraYearNumbered(date)) return std::nullopt;  // 属马本命年, 甲子年, 生日是农历九月初九明年
        TQuestionPlan plan;
        plan.Row = RowOf(TAsk::EraToWestern);
        if (plan.Row < 0) return std::nullopt;
        plan.Param1 = TText(date);
        plan.Refusal = EraYearBeyondLast(date);
        pos_ = s_.size();
        return plan;
    }
    return std::nullopt;
}

// 公元前221年是什么年号: the era row on 1 July (Julian) of that year, said; the row knows the years
// the era table holds and answers 无年号纪年 before the first era.
std::optional<TQuestionPlan> TReader::BeforeCommonEra() {
    static constexpr u16string_view kEraWords[] = {u"是什么年号", u"是哪个年号", u"年号", u"年号是什么", u"用年号怎么说",
                                                   u"是什么年号纪年", u"年号纪年"};
    // The era table begins with 汉高祖元年 (公元前206年): before it, the era row names no dynasty.
    static constexpr u16string_view kDynastyWords[] = {u"是什么朝代", u"是哪个朝代", u"什么朝代", u"哪个朝代", u"是哪朝",
                                                       u"属于什么朝代", u"是哪朝哪年"};
    static constexpr std::int64_t kFirstEraYearBce = 206;
    pos_ = 0;
    if (!Eat(u"公元前")) return std::nullopt;
    const auto year = Number();
    if (!year || *year < 1 || *year > kMaxYear || !Eat(u"年")) return std::nullopt;
    for (const u16string_view w : kDynastyWords) {
        if (Rest() != w || *year <= kFirstEraYearBce) continue;
        pos_ = s_.size();
        Refuse(u"年号表从公元前" + IntText(kFirstEraYearBce) + u"年（汉高祖元年）开始，更早的朝代答不出");
        return std::nullopt;
    }
    for (const u16string_view w : kEraWords) {
        if (Rest() != w && std::find(std::begin(kDynastyWords), std::end(kDynastyWords), Rest()) == std::end(kDynastyWords)) continue;
        TQuestionPlan plan;
        plan.Row = RowOf(TAsk::WesternToEra);
        if (plan.Row < 0) return std::nullopt;
        plan.Param1 = u"公元前" + IntText(*year) + u"-07-01";
        note_ = u"按公元前" + IntText(*year) + u"年7月1日（儒略历）那天回答";
        pos_ = s_.size();
        return plan;
    }
    Reached();
    return std::nullopt;
}

// --- 三伏, 入梅/出梅, 数九 ------------------------------------------------------------------------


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
        u"哪天开始", u"开始", u"是什么日子", u"是哪几天", u"哪几天", u"是几号到几号", u"从几号到几号"};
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

// 这个月有几个工作日, 今年一共多少个工作日, 2027年3月有多少个工作日: row 44 over the month or year.
// A month or a year named at the cursor: 2027年3月, 2027年, 今年, 这个月, 下个月, 上个月, or a month
// alone (3月, this year's: said). Month 0: the whole year.
std::optional<std::pair<std::int32_t, std::int32_t>> TReader::Period() {
    std::optional<std::int32_t> year = YearPrefix();
    std::int32_t month = 0;
    const std::size_t afterYear = pos_;
    if (!year) {
        if (EatAny({u"这个月", u"本月", u"这月", u"当月"})) {
            month = month_;
        } else if (EatAny({u"下个月", u"下月"})) {
            month = month_ + 1;
        } else if (EatAny({u"上个月", u"上月"})) {
            month = month_ - 1;
        } else if (const auto m = Number(); m && *m >= 1 && *m <= 12 && Eat(u"月")) {
            month = static_cast<std::int32_t>(*m);
            note_ = u"按" + IntText(year_) + u"年" + IntText(month) + u"月理解";
        } else {
            return std::nullopt;
        }
        year = year_;
        if (month > 12) { month = 1; ++*year; }
        if (month < 1) { month = 12; --*year; }
    } else if (const auto m = Number(); m && Eat(u"月")) {
        if (*m < 1 || *m > 12) return std::nullopt;
        month = static_cast<std::int32_t>(*m);
    } else {
        pos_ = afterYear;
    }
    if (*year < kMinYear || *year > kMaxYear) return std::nullopt;
    EatLongest({u"一共有", u"总共有", u"共有", u"一共", u"总共", u"共", u"有", u"是"});
    return std::pair{*year, month};
}

// 这个月有几个工作日, 2027年有多少个工作日, 12月有几个工作日.
std::optional<TQuestionPlan> TReader::WorkingInPeriod() {
    pos_ = 0;
    const auto period = Period();
    if (!period || !EatLongest(kWorkCountWords) || !AtEnd()) return std::nullopt;
    const auto [year, month] = *period;
    TDayRef first;
    TDayRef last;
    first.Day = DayNumberFromCivil(year, month == 0 ? 1 : month, 1);
    last.Day = month == 0 ? DayNumberFromCivil(year, 12, 31) : DayNumberFromCivil(year, month, DaysInMonth(year, month));
    return Plan(TAsk::WorkingBetween, &first, &last, 0);
}

// 2028年2月有几天, 这个月有多少天: row 1 from its first day to the next month's, its length first.
std::optional<TQuestionPlan> TReader::MonthLength() {
    pos_ = 0;
    const auto period = Period();
    if (!period || period->second == 0 || !EatLongest(kMonthLengthWords) || !AtEnd()) return std::nullopt;
    const auto [year, month] = *period;
    if (year == kMaxYear && month == 12) return std::nullopt;
    TDayRef first;
    TDayRef next;
    first.Day = DayNumberFromCivil(year, month, 1);
    next.Day = first.Day + DaysInMonth(year, month);
    auto plan = Plan(TAsk::DaysBetween, &first, &next, 0);
    if (plan) plan->Lead = IntText(year) + u"年" + IntText(month) + u"月有" + IntText(DaysInMonth(year, month)) + u"天";
    return plan;
}

// The number of single-character edits from a to b, or more than `limit` (then limit + 1).
std::size_t EditDistance(u16string_view a, u16string_view b, std::size_t limit) {
    if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > limit) return limit + 1;
    std::array<std::size_t, kQuestionMaxLength + 1> row{};
    if (b.size() > kQuestionMaxLength) return limit + 1;
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        std::size_t best = row[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
            best = std::min(best, row[j]);
        }
        if (best > limit) return limit + 1;
    }
    return std::min(row[b.size()], limit + 1);
}

// A day, then words a slip away from what may follow it (星期几 typed 星其几): one character off
// a known question of three or more, when only one kind of question is that near, is read as it
// and said (按“星期几”理解); two off one of six or more, or as near to two kinds, is refused with
// the closest reading offered (是不是要问：明天是几号？).
std::optional<TQuestionPlan> TReader::NearTail() {
    const bool countdown = EatAny({u"距离", u"距", u"离"});
    const auto day = Day();
    if (!day || AtEnd()) return std::nullopt;
    const std::size_t at = pos_;
    const u16string_view rest = Rest();
    const TTail* best = nullptr;
    std::size_t bestDistance = 3;
    bool ambiguous = false;
    auto consider = [&](const TTail& t) {
        if (t.Text.size() < 2) return;
        const std::size_t d = EditDistance(rest, t.Text, 2);
        if (d < bestDistance) {
            best = &t;
            bestDistance = d;
            ambiguous = false;
        } else if (d == bestDistance && best != nullptr && best->Ask != t.Ask) {
            ambiguous = true;
        }
    };
    std::array<TTail, std::size(kCountdownWords)> countdownTails{};
    std::size_t k = 0;
    for (const u16string_view w : kCountdownWords) countdownTails[k++] = TTail{w, TAsk::Countdown};
    if (countdown) {
        for (const TTail& t : countdownTails) consider(t);
    } else {
        for (const TTail& t : kTails) consider(t);
    }
    // Near enough: one character off a question of three to five, two off a longer one.
    if (best == nullptr || best->Text.size() < 3 || bestDistance * 3 > best->Text.size()) return std::nullopt;
    // The word that makes the question is never the slip (是猫年吗 is not 是闰年吗).
    const bool keyKept = std::none_of(kSlipKeys.begin(), kSlipKeys.end(), [&](char16_t key) {
        return best->Text.find(key) != u16string_view::npos && rest.find(key) == u16string_view::npos;
    });
    if (bestDistance == 1 && !ambiguous && best->Text.size() >= 3 && keyKept) {
        note_ = u"按“" + TText(best->Text) + u"”理解";
        pos_ = s_.size();
        return Plan(best->Ask, &*day, nullptr, 0);
    }
    pos_ = at;
    Reached();
    suggestion_ = TText(s_.substr(0, at)) + TText(best->Text) + u"？";
    return std::nullopt;
}

// What is asked first, then the day: 还有几天过年, 还有多少天到春节, 哪天是冬至, 几月几号是母亲节.
std::optional<TQuestionPlan> TReader::AskedFirst() {
    TAsk ask = TAsk::Date;
    if (EatLongest(kCountdownWords)) {
        ask = TAsk::Countdown;
        EatAny({u"就到", u"到", u"就是", u"是"});
    } else if (!EatLongest({u"几月几号是", u"几月几日是", u"几号是", u"哪天是", u"哪一天是", u"什么时候是"})) {
        return std::nullopt;
    }
    const auto day = Day();
    if (!day || !AtEnd()) return std::nullopt;
    return Plan(ask, &*day, nullptr, 0);
}

// 生日是3月21号，明年是星期几; 农历生日是腊月十八，下次生日是阳历几号: a birthday (a month and day, or a
// lunar one), then the year asked (明年, 2028年) or its next one (下次), then what is asked of it.
std::optional<TQuestionPlan> TReader::Birthday() {
    bool lunar = false;
    for (const u16string_view w : kLunarWords) lunar = lunar || Eat(w);
    if (!EatLongest(kKeptDayWords)) return std::nullopt;
    EatAny({u"是", u"在"});
    auto day = BaseDay();
    if (!day || day->Year || (day->Type != TDayRef::TType::MonthDay && day->Type != TDayRef::TType::LunarDay)) {
        return std::nullopt;
    }
    if (lunar) {
        day->Type = TDayRef::TType::LunarDay;  // 农历生日是12月18
        note_.clear();                          // 农历 was said: not 按农历理解
    }
    Reached();
    day->Year = YearPrefix();
    if (!day->Year) EatAny({u"下一次", u"下次", u"下个"});
    EatAny({u"过生日", u"生日"});
    const u16string_view rest = Rest();
    for (const TTail& t : kTails) {
        if (!t.Text.empty() && rest == t.Text) {
            pos_ = s_.size();
            return Plan(t.Ask, &*day, nullptr, 0);
        }
    }
    return std::nullopt;
}

// 明年除夕是腊月二十九还是三十: a day the reader knows and two guesses at it, answered with the day's
// lunar date (its weekday when the guesses are weekdays, its date when they have digits), never by
// picking a guess.
std::optional<TQuestionPlan> TReader::Choice() {
    auto day = Day();
    if (!day || day->Type == TDayRef::TType::YearOnly) return std::nullopt;
    Eat(u"是");
    const u16string_view rest = Rest();
    const std::size_t either = rest.find(u"还是");
    if (either == 0 || either == u16string_view::npos || either + 2 >= rest.size()) return std::nullopt;
    // The guesses say what is asked; guesses that are no day (工作日还是休息日) are not read here.
    const auto holds = [rest](u16string_view marks) {
        return std::any_of(rest.begin(), rest.end(), [marks](char16_t c) { return marks.find(c) != u16string_view::npos; });
    };
    TAsk ask = TAsk::Lunar;
    if (rest.find(u"星期") != u16string_view::npos || rest.find(u"周") != u16string_view::npos ||
        rest.find(u"礼拜") != u16string_view::npos) {
        ask = TAsk::Weekday;
    } else if (holds(u"0123456789号")) {
        ask = TAsk::Date;
    } else if (!holds(u"初十廿卅正腊冬闰")) {
        return std::nullopt;
    }
    if (ask == TAsk::Lunar && !day->Year && (day->Type == TDayRef::TType::Festival || day->Type == TDayRef::TType::Term)) {
        day->Year = YearOf(*day, true);  // 除夕 asked in December: the coming one
        if (!day->Year) return std::nullopt;
    }
    pos_ = s_.size();
    return Plan(ask, &*day, nullptr, 0);
}

// 下一个闰月 (是什么时候, 是哪年): row 47 on the lunar year of the next leap month to begin, its line
// first.
std::optional<TQuestionPlan> TReader::NextLeapMonth() {
    if (!EatAny({u"下一个闰月", u"下个闰月", u"下一次闰月", u"下次闰月"})) return std::nullopt;
    Reached();
    if (!AtEnd() && !EatLongest({u"是什么时候", u"什么时候", u"是哪年", u"在哪年", u"是哪一年", u"是几月", u"是哪个月",
                                 u"是哪天", u"在什么时候"})) {
        return std::nullopt;
    }
    if (!AtEnd()) return std::nullopt;
    const auto lunar = ShownLunarDay(today_);
    if (!lunar) return std::nullopt;
    for (std::int32_t y = lunar->Year; y <= lunar->Year + 40 && y <= kMaxYear; ++y) {
        for (std::int32_t m = 1; m <= 12; ++m) {
            const auto first = ShownDayOfLunarDate({y, m, 1, true});
            if (first && *first >= today_) {
                TQuestionPlan plan;
                plan.Row = RowOf(TAsk::LeapMonth);
                plan.Param1 = IntText(y);
                plan.Pick = u"闰";
                return plan;
            }
        }
    }
    Refuse(u"四十年内没有闰月");
    return std::nullopt;
}

// 下一个节气 (是什么, 是哪天, 什么时候): row 46 on the year of the next term after today, its line first.
std::optional<TQuestionPlan> TReader::NextTerm() {
    if (!EatAny({u"下一个节气", u"下个节气", u"下一节气"})) return std::nullopt;
    Reached();
    if (!AtEnd() && !EatLongest({u"是什么", u"是哪个", u"是什么时候", u"什么时候", u"是哪天", u"是几号", u"是几点",
                                 u"几点", u"哪天"})) {
        return std::nullopt;
    }
    if (!AtEnd()) return std::nullopt;
    for (std::int32_t y = year_; y <= year_ + 1 && y <= kMaxYear; ++y) {
        const auto& terms = almanac::SolarTermsOf(y).Terms;
        for (std::size_t i = 0; i < terms.size(); ++i) {
            if (terms[i].CivilDay > today_) {
                TQuestionPlan plan;
                plan.Row = RowOf(TAsk::TermList);
                plan.Param1 = IntText(y);
                plan.Pick = TText(almanac::SolarTermNames[i]) + u"\t";
                plan.FirstLineOnly = true;
                return plan;
            }
        }
    }
    Refuse(u"日期超出范围：公元1年至9999年");
    return std::nullopt;
}

// 下一个满月是哪天, 下次新月, 满月是几号: row 54 on the year of the next such quarter of the Moon
// (today counts), its line first.
std::optional<TQuestionPlan> TReader::NextMoon() {
    const bool next = EatAny({u"下一个", u"下一次", u"下个", u"下次", u"最近一次", u"最近"});
    const TMoonWord* word = nullptr;
    for (const TMoonWord& w : kMoonWords) {
        if (Rest().starts_with(w.Text) && (word == nullptr || w.Text.size() > word->Text.size())) word = &w;
    }
    if (word == nullptr || (!next && word->Text.size() < 2)) return std::nullopt;
    pos_ += word->Text.size();
    Reached();
    if (!AtEnd() && !EatLongest({u"是哪天", u"是几号", u"是什么时候", u"什么时候", u"哪天", u"几号", u"是几月几号",
                                 u"是哪一天", u"在哪天", u"是几点"})) {
        return std::nullopt;
    }
    if (!AtEnd()) return std::nullopt;
    for (std::int64_t d = today_; d <= today_ + 31 && d <= kMaxDayNumber; ++d) {
        const auto phase = seasons::MoonPhaseOnDay(d);
        if (phase && phase->Quarter == word->Quarter) {
            TQuestionPlan plan;
            plan.Row = RowOf(TAsk::MoonPhase);
            plan.Param1 = IntText(CivilFromDayNumber(d).Year);
            plan.Pick = TText(seasons::MoonPhaseNames[word->Quarter]) + u"\t" + DashedDayText(d);
            return plan;
        }
    }
    Refuse(u"日期超出范围：公元1年至9999年");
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
        {u"今年已经过去了多少天", TAsk::DaysPassedInYear}, {u"今天是今年第几天", TAsk::DayOfYear},
        {u"本月还剩多少天", TAsk::DaysLeftInMonth}, {u"本月还剩几天", TAsk::DaysLeftInMonth},
        {u"这个月还剩几天", TAsk::DaysLeftInMonth}, {u"这个月还剩多少天", TAsk::DaysLeftInMonth},
        {u"本月还有多少天", TAsk::DaysLeftInMonth}, {u"这个月还有几天", TAsk::DaysLeftInMonth},
        {u"放假安排", TAsk::Holiday}, {u"节假日安排", TAsk::Holiday}, {u"法定节假日安排", TAsk::Holiday},
        {u"闰几月", TAsk::LeapMonth},
        {u"今年剩多少天", TAsk::DaysLeftInYear}, {u"今年剩几天", TAsk::DaysLeftInYear},
        {u"今年结束还有几天", TAsk::DaysLeftInYear}, {u"距离今年结束还有多少天", TAsk::DaysLeftInYear},
        {u"距离今年结束还有几天", TAsk::DaysLeftInYear}, {u"今年还剩下多少天", TAsk::DaysLeftInYear},
        {u"今天是本年第几天", TAsk::DayOfYear}, {u"今天是一年中第几天", TAsk::DayOfYear},
        {u"今天是今年第多少天", TAsk::DayOfYear}, {u"今年已经过了多少天", TAsk::DaysPassedInYear},
        {u"今年过了多少天", TAsk::DaysPassedInYear}, {u"本周是第几周", TAsk::YearWeek}, {u"这周是第几周", TAsk::YearWeek},
        {u"本周是今年第几周", TAsk::YearWeek}, {u"这周是今年第几周", TAsk::YearWeek}, {u"现在是第几周", TAsk::YearWeek},
        {u"今年第几周", TAsk::YearWeek}, {u"现在是今年第几周", TAsk::YearWeek}, {u"本周是第几周了", TAsk::YearWeek},
        {u"一年有几周", TAsk::WeeksInYear}, {u"一年有多少周", TAsk::WeeksInYear}, {u"一年有几个星期", TAsk::WeeksInYear},
        {u"一年有多少个星期", TAsk::WeeksInYear}, {u"一年多少周", TAsk::WeeksInYear}, {u"一年几周", TAsk::WeeksInYear},
        {u"本月还有几天", TAsk::DaysLeftInMonth}, {u"本月剩几天", TAsk::DaysLeftInMonth},
        {u"这个月还有多少天", TAsk::DaysLeftInMonth}, {u"这个月剩几天", TAsk::DaysLeftInMonth},
        {u"本月还剩下多少天", TAsk::DaysLeftInMonth},
    };
    // 今天是2026年第几天: today's year said by its number.
    TText text(s_);
    const TText thisYear = u"今天是" + IntText(year_) + u"年";
    if (text.starts_with(thisYear)) text.replace(0, thisYear.size(), u"今天是今年");
    for (const TFixed& f : kFixed) {
        if (text == f.Text) {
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
    static constexpr TForm kForms[] = {
        &TReader::Fixed,         &TReader::IdNumber,     &TReader::ZodiacYears,   &TReader::Countdown,
        &TReader::WorkingLater,  &TReader::TwoDays,      &TReader::SeasonMarker,  &TReader::WorkingInPeriod,
        &TReader::MonthLength,   &TReader::ChooseDays,    &TReader::BeforeCommonEra,
        &TReader::NextLeapMonth, &TReader::NextTerm,     &TReader::NextMoon,      &TReader::AskedFirst,
        &TReader::Birthday,      &TReader::AboutDay,     &TReader::Almanac,       &TReader::Choice,        &TReader::EraWeekday,
        &TReader::EraDate,       &TReader::AnimalYear,   &TReader::StemBranchYears, &TReader::RepublicYear,   &TReader::FestivalCheck};
    static constexpr TForm kSlips[] = {&TReader::NearTail};
    for (const std::span<const TForm> forms : {std::span<const TForm>(kForms), std::span<const TForm>(kSlips)}) {
        for (const TForm form : forms) {
            pos_ = 0;
            yearNote_.clear();
            note_.clear();
            if (auto plan = (this->*form)()) {
                plan->Note = yearNote_;
                if (!note_.empty()) plan->Note += (plan->Note.empty() ? u"" : u"；") + note_;
                return plan;
            }
        }
    }
    return std::nullopt;
}

}  // namespace datecalc::question
