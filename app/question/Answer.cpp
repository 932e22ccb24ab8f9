// The plan of a question's answer (the row and its parameters), the text as read, and the answer shown.
#include "app/question/Reader.h"

#include <algorithm>
#include <exception>
#include <new>

#include "app/Catalogue.h"
#include "app/Frame.h"
#include "app/LineList.h"
#include "app/LunarDays.h"
#include "app/question/Words.h"
#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/ganzhi/Sexagenary.h"
#include "calendar/holiday/FestivalDays.h"

namespace datecalc::question {

using std::u16string_view;
TText DashedDayText(std::int64_t day) {
    const TText t = DayText(day);
    return t.substr(0, 4) + u"-" + t.substr(4, 2) + u"-" + t.substr(6, 2);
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
TText YearsApart(std::int64_t a, std::int64_t b) {
    if (b < a) std::swap(a, b);
    const TDateParts pa = CivilFromDayNumber(a);
    const TDateParts pb = CivilFromDayNumber(b);
    // The day `years` years after a: the same month and day, 28 February for a 29 February.
    auto yearsLater = [&](std::int64_t years) {
        const std::int64_t y = pa.Year + years;
        return DayNumberFromCivil(y, pa.Month, std::min(pa.Day, DaysInMonth(y, pa.Month)));
    };
    std::int64_t years = static_cast<std::int64_t>(pb.Year) - pa.Year;
    while (years > 0 && yearsLater(years) > b) --years;
    const std::int64_t rest = b - yearsLater(years);
    TText t = u"相差" + IntText(years) + u"年";
    if (rest != 0) t += IntText(rest) + u"天";
    return t;
}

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

namespace {

// For the animal of a day between 春节 and 立春 (either order), which the row gives by 春节: the
// animal by 立春, which some reckon by (按春节划分；按立春划分则属羊); else empty.
TText SpringBeginsNote(std::int64_t day) {
    const TDateParts p = CivilFromDayNumber(day);
    if (p.Month > 2 || p.Year < 2 || p.Year > 9999) return {};
    const auto newYear = LunarNewYearDay(p.Year);
    std::optional<std::int64_t> springBegins;
    for (const almanac::TTermInstant& t : almanac::SolarTermsInYear(p.Year)) {
        if (t.Index == 2 && t.GregorianYear == p.Year) springBegins = almanac::BeijingDayOf(t.JdUt);
    }
    if (!newYear || !springBegins) return {};
    if (day == *springBegins) return u"按春节划分；立春当天出生的，按立春划分要看出生时刻是否已过交节时刻";
    const std::int32_t byNewYear = day < *newYear ? p.Year - 1 : p.Year;
    const std::int32_t bySpring = day < *springBegins ? p.Year - 1 : p.Year;
    if (byNewYear == bySpring) return {};
    return u"按春节划分；按立春划分则属" + TText(kAnimals[static_cast<std::size_t>(((bySpring - 4) % 12 + 12) % 12)]);
}

}  // namespace

// The ISO 8601 week of a day (weeks from Monday; week 1 holds the year's first Thursday), said with
// its rule: "2026-12-16是2026年第51周（…）", or "2027-01-01属于2026年第53周（…）".
std::pair<std::int32_t, std::int64_t> IsoWeekOf(std::int64_t day) {
    const std::int64_t isoWeekday = ((day + 5) % 7 + 7) % 7 + 1;  // day 0, 1899-12-30, was a Saturday
    const std::int64_t thursday = day - isoWeekday + 4;
    const std::int32_t year = CivilFromDayNumber(thursday).Year;
    return {year, (thursday - DayNumberFromCivil(year, 1, 1)) / 7 + 1};
}

TText YearWeekText(std::int64_t day) {
    const auto [year, week] = IsoWeekOf(day);
    const bool sameYear = CivilFromDayNumber(day).Year == year;
    return DashedDayText(day) + (sameYear ? u"是" : u"属于") + IntText(year) + u"年第" + IntText(week) +
           u"周（按ISO 8601：周一为一周之始，含当年第一个星期四的周为第1周）";
}

// Row 10 counts an age by the years alone; the first line says the age asked: 周岁 when the
// birthday has not come yet this year, 虚岁 (one at birth, one more at each 春节 since) when asked.
// The 春节 between two days are as many as the lunar years between them, one a year since the 岁首
// has stayed at 正月 (the Tang calendars of 690-700 and 761-762 moved it: births before 1000 are
// refused, as are births after today). nullopt and the reason when the 虚岁 cannot be counted.
std::optional<TText> TReader::AgeLead(TAsk ask, std::int64_t born) {
    static constexpr std::int32_t kFirstNominalAgeYear = 1000;
    const TDateParts b = CivilFromDayNumber(born);
    const TDateParts now = CivilFromDayNumber(today_);
    if (ask == TAsk::NominalAge) {
        if (born > today_ || b.Year < kFirstNominalAgeYear) {
            Refuse(born > today_ ? TText(u"出生日期在今天之后") : u"只算公元" + IntText(kFirstNominalAgeYear) + u"年以后出生的虚岁");
            return std::nullopt;
        }
        const auto lunarYear = [this](std::int64_t day) -> std::optional<std::int32_t> {
            const std::int32_t y = CivilFromDayNumber(day).Year;
            const auto spring = FestivalDay(kSpringFestival, y);
            if (!spring) return std::nullopt;
            return day >= *spring ? y : y - 1;
        };
        const auto bornIn = lunarYear(born);
        const auto nowIn = lunarYear(today_);
        if (!bornIn || !nowIn) {
            Refuse(u"定不出春节，算不出虚岁");
            return std::nullopt;
        }
        return u"虚岁" + IntText(*nowIn - *bornIn + 1) + u"岁（出生即一岁，每过一个春节加一岁）";
    }
    if (born > today_ || std::pair(now.Month, now.Day) >= std::pair(b.Month, b.Day)) return TText();
    // A 29 February birthday in a common year is said as the birthday, not as a day.
    const TText birthday = b.Day <= DaysInMonth(now.Year, b.Month) ? IntText(b.Month) + u"月" + IntText(b.Day) + u"日" : TText(u"生日过后");
    return u"周岁" + IntText(now.Year - b.Year - 1) + u"岁（今年" + birthday + u"满" + IntText(now.Year - b.Year) + u"周岁）";
}

std::optional<TQuestionPlan> TReader::Plan(TAsk ask, const TDayRef* first, const TDayRef* second, std::int64_t count) {
    if (ask == TAsk::IsWorkday && first && !second && first->Type == TDayRef::TType::Festival && !first->Shifted &&
        !kFestivals[first->Index].HolidayName.empty() && s_.find(u"放") != u16string_view::npos) {
        // 端午放假吗, 国庆放不放假: a public holiday's days off, its arrangement line.
        return Plan(TAsk::Holiday, first, nullptr, count);
    }
    const bool toCome = AsksDayToCome(ask);
    TQuestionPlan plan;
    const TRoute& route = RouteOf(ask);
    plan.Row = RowOf(ask);
    if (plan.Row < 0) return std::nullopt;
    if (ask == TAsk::Date) {
        const auto d = Resolve(*first, toCome);
        if (!d) return std::nullopt;
        if (first->Shifted || first->FromToday) {
            // Row 5 from the day before its shift (today for a day counted from today).
            std::int64_t base = today_;
            if (first->Shifted) {
                TDayRef unshifted = *first;
                unshifted.Shift = 0;
                unshifted.ShiftMonths = 0;
                const auto b = Resolve(unshifted, toCome);
                if (!b) return std::nullopt;
                base = *b;
            }
            plan.Row = kShiftRow;
            plan.Param1 = DayText(base);
            plan.Param2 = IntText(*d - base);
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
            // The row echoes the lunar date in digits, which reads like a Gregorian one: say it in words.
            plan.Lead = u"农历" + TText(YearGanZhi(lunar->Year)) + u"年" + almanac::LunarMonthName(lunar->Month, lunar->IsLeap) +
                        TText(almanac::LunarDayName(lunar->Day)) + u"是" + DashedDayText(*d);
            plan.FirstLineOnly = true;
        } else {
            plan.Row = kDayFactsRow;
            plan.Param1 = DayText(*d);
            // A day named by the Gregorian calendar, which the row does not name (感恩节, 圣诞节): its name
            // with its date first (the row names the terms and the lunar festivals).
            const auto rule = first->Type == TDayRef::TType::Festival ? kFestivals[first->Index].Rule : TRule::Lunar;
            if (rule == TRule::Gregorian || rule == TRule::NthThursday) {
                plan.Lead = IntText(CivilFromDayNumber(*d).Year) + u"年" + Described(*first) + u"是" + DashedDayText(*d);
            }
        }
        return plan;
    }
    switch (route.Params) {
        case TParams::Day: {
            if ((ask == TAsk::Age || ask == TAsk::NominalAge) && first->Type != TDayRef::TType::Day && !first->Year) {
                Refuse(u"请说出完整的出生日期（年月日）");
                return std::nullopt;
            }
            if ((ask == TAsk::Zodiac || ask == TAsk::Ganzhi) && first->Type == TDayRef::TType::YearOnly) {
                // The animal of a year is that of its lunar year, which holds 1 July (春节 falls in
                // January or February).
                plan.Param1 = DayText(DayNumberFromCivil(*first->Year, 7, 1));
                const auto begins = FestivalDay(kSpringFestival, *first->Year);
                const auto next = FestivalDay(kSpringFestival, *first->Year + 1);
                if (begins && next) {
                    note_ = u"按农历" + IntText(*first->Year) + u"年（" + DashedDayText(*begins) + u"至" +
                            DashedDayText(*next - 1) + u"）回答";
                }
                if (ask == TAsk::Zodiac) {
                    // The row answers for 1 July, a stand-in day not asked: the year and its animal alone.
                    const std::int64_t y = *first->Year;
                    plan.Lead = IntText(y) + u"年（农历" + TText(YearGanZhi(y)) + u"年）属" +
                                TText(kAnimals[static_cast<std::size_t>(((y - 4) % 12 + 12) % 12)]);
                    plan.FirstLineOnly = true;
                }
                if (ask == TAsk::Ganzhi) {
                    // The year's own pillar: the row's month and day pillars are of a day not asked.
                    plan.Lead = IntText(*first->Year) + u"年是" + TText(YearGanZhi(*first->Year)) + u"年";
                    plan.FirstLineOnly = true;
                }
                return plan;
            }
            if (first->Type == TDayRef::TType::YearOnly && first->Year) {
                if ((ask == TAsk::YearWeek || ask == TAsk::DayOfYear) && *first->Year == year_) {
                    TDayRef today;  // 本周是第几周 (kFixed): this week's
                    today.Day = today_;
                    return Plan(ask, &today, nullptr, 0);
                }
                if (ask == TAsk::WesternToEra) {
                    // 1644年是什么年号: the eras of the lunar year that begins in it, on its 正月初一.
                    const auto spring = FestivalDay(kSpringFestival, *first->Year);
                    if (spring) {
                        plan.Param1 = DayText(*spring);
                        note_ = u"按" + IntText(*first->Year) + u"年正月初一那天回答";
                        return plan;
                    }
                }
            }
            const auto d = Resolve(*first, toCome);
            if (!d) return std::nullopt;
            plan.Param1 = DayText(*d);
            if (ask == TAsk::Weekday) plan.Prefix = DashedDayText(*d) + u" ";
            if (ask == TAsk::Zodiac) note_ = SpringBeginsNote(*d);
            if (ask == TAsk::DayOfYear) {
                const TDateParts p = CivilFromDayNumber(*d);
                plan.Lead = DashedDayText(*d) + u"是" + IntText(p.Year) + u"年的第" +
                            IntText(*d - DayNumberFromCivil(p.Year, 1, 1) + 1) + u"天";
                plan.FirstLineOnly = true;  // the row's line says the same number as "days passed"
            }
            if (ask == TAsk::YearWeek) {
                plan.Lead = YearWeekText(*d);
                plan.FirstLineOnly = true;  // the row's line counts days, not weeks
            }
            if (ask == TAsk::Age || ask == TAsk::NominalAge) {
                auto lead = AgeLead(ask, *d);
                if (!lead) return std::nullopt;
                plan.Lead = std::move(*lead);
                // Row 10 counts the years alone: under a 周岁 not yet reached or a 虚岁 it disagrees.
                plan.FirstLineOnly = true;
            }
            if (ask == TAsk::Sign) note_ = u"按太阳实际所在的星座回答（天文上的星座分界，含蛇夫座），与星座运势常用的日期不同";
            if (ask == TAsk::Lunar && !InTableYears(*d)) plan.Row = kDayFactsRow;
            return plan;
        }
        case TParams::TodayAndDay: {
            TDayRef day = *first;
            if (day.Type == TDayRef::TType::YearOnly && day.Year) {
                // 到2027年还有几天: to its first day, said.
                day.Type = TDayRef::TType::MonthDay;
                day.Month = 1;
                day.DayOfMonth = 1;
                note_ = u"按" + IntText(*day.Year) + u"年1月1日理解";
            }
            first = &day;
            const auto d = Resolve(*first, toCome);
            if (!d) return std::nullopt;
            if (*d < today_) {
                plan.Row = kDaysBetweenRow;
                plan.Param1 = DayText(today_);
                plan.Param2 = DayText(*d);
                plan.Lead = DashedDayText(*d) + u"已过去" + IntText(today_ - *d) + u"天";
                return plan;
            }
            plan.Param1 = DayText(*d);
            plan.LineEnd = u"\t当天";  // the day itself is counted to: no years to count
            if (!first->Shifted) {
                const TText name = Described(*first);
                if (!name.empty()) plan.Param1 += u" " + name;
            }
            return plan;
        }
        case TParams::TwoDays: {
            const auto a = Resolve(*first, toCome);
            if (!a) return std::nullopt;
            // The second day takes the first's year when it names none (2024年3月1日到5月1日).
            TDayRef b2 = *second;
            if (!b2.Year && first->Year && b2.Type != TDayRef::TType::Day && b2.Type != TDayRef::TType::YearOnly) {
                b2.Year = first->Year;
            }
            const auto b = Resolve(b2, toCome);
            if (!b) return std::nullopt;
            plan.Param1 = DayText(*a);
            plan.Param2 = DayText(*b);
            // The count with its unit first, above the row's bare number.
            const std::int64_t days = *b > *a ? *b - *a : *a - *b;
            if (ask == TAsk::MonthsBetween) plan.Lead = MonthsApart(*a, *b);
            if (ask == TAsk::YearsBetween) plan.Lead = YearsApart(*a, *b);
            if (ask == TAsk::DaysBetween) plan.Lead = u"相差" + IntText(days) + u"天";
            if (ask == TAsk::WeeksBetween) {
                plan.Lead = u"相差" + IntText(days / 7) + u"周";
                if (days % 7 != 0) plan.Lead += IntText(days % 7) + u"天";
            }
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
                plan.PickMissing = IntText(*y) + u"年" + TText(name) + u"没有放假安排";
                const bool arrangement = std::any_of(std::begin(kArrangementWords), std::end(kArrangementWords),
                                                     [this](u16string_view w) { return s_.find(w) != u16string_view::npos; });
                if (arrangement) {
                    // Its days off and the working days moved for it, in the order of their dates.
                    plan.Lines = {TText(name)};
                } else {
                    plan.Pick = TText(name);
                    plan.FirstLineOnly = true;
                }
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
            } else if (ask == TAsk::WeeksInYear) {
                // Row 15 on the year's last day counts its days: 52 weeks and one or two days, and
                // the ISO weeks (the week of 28 December is the year's last).
                if (first->Type != TDayRef::TType::YearOnly) {
                    Refuse(u"请说出年份");
                    return std::nullopt;
                }
                const std::int64_t last = DayNumberFromCivil(*y, 12, 31);
                const std::int64_t days = last - DayNumberFromCivil(*y, 1, 1) + 1;
                plan.Param1 = DayText(last);
                plan.Lead = IntText(*y) + u"年有" + IntText(days) + u"天，即52周" + IntText(days - 364) + u"天；按ISO 8601共" +
                            IntText(IsoWeekOf(DayNumberFromCivil(*y, 12, 28)).second) + u"周";
            } else if (ask == TAsk::LeapYear) {
                // Row 15 on the year's last day counts its days.
                if (first->Type != TDayRef::TType::YearOnly) {
                    Refuse(u"请说出年份");
                    return std::nullopt;
                }
                plan.Param1 = DayText(DayNumberFromCivil(*y, 12, 31));
                const TText year = IntText(*y) + u"年";
                plan.Verdicts = {{u"\t366天", year + u"是闰年，全年366天"}, {u"\t365天", year + u"不是闰年（平年），全年365天"}};
                plan.FirstLineOnly = true;  // the row's line says the same days again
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
        case TParams::DayTwice: {
            const auto d = Resolve(*first, toCome);
            if (!d) return std::nullopt;
            plan.Param1 = DayText(*d);
            plan.Param2 = plan.Param1;
            const TText day = DashedDayText(*d);
            plan.Verdicts = {{u"\t1个工作日", day + u"是工作日，要上班"}, {u"\t0个工作日", day + u"不是工作日，休息"}};
            return plan;
        }
        case TParams::Text:  // read by their own forms (IdNumber, ZodiacYears)
            break;
    }
    return std::nullopt;
}

// --- the text as read -----------------------------------------------------------------------------

// Blanks and 的 dropped, full-width digits, letters and marks made ASCII, a closing question mark,
// full stop or particle dropped, and a leading 请问 or 我想知道.
TNormalized Normalized(u16string_view question) {
    TNormalized n;
    for (std::size_t i = 0; i < question.size(); ++i) {
        char16_t c = question[i];
        if (c == u' ' || c == u'\t' || c == u'\u3000' || c == u'\r' || c == u'\n' || c == u'的' || c == u'\uFEFF' ||
            kSeparators.find(c) != u16string_view::npos) {
            continue;
        }
        if (c >= u'\uFF01' && c <= u'\uFF5E') c = static_cast<char16_t>(c - 0xFEE0);
        for (const TVariant& v : kVariants) {
            if (v.Written == c) c = v.Read;
        }
        n.Text.push_back(c);
        n.From.push_back(i);
    }
    for (const TWordVariant& v : kWordVariants) {
        for (std::size_t at = n.Text.find(v.Written); at != TText::npos; at = n.Text.find(v.Written, at + 1)) {
            n.Text.replace(at, v.Written.size(), v.Read);
        }
    }
    auto drop = [&n](std::size_t count) {
        n.Text.erase(0, count);
        n.From.erase(n.From.begin(), n.From.begin() + static_cast<std::ptrdiff_t>(count));
    };
    for (std::size_t lead = 1; lead > 0;) {  // 你好，请问…: leads after leads, the longest first
        lead = 0;
        for (const u16string_view w : kLeads) {
            if (w.size() > lead && n.Text.size() > w.size() && u16string_view(n.Text).starts_with(w)) lead = w.size();
        }
        drop(lead);
    }
    std::size_t subject = 0;
    for (const u16string_view w : kSubjects) {
        if (w.size() > subject && u16string_view(n.Text).starts_with(w)) subject = w.size();
    }
    if (subject > 0 && subject < n.Text.size()) {
        drop(subject);
        // What the person did before the question: 问 (老婆问我…), 说 (我妈说…, a claim to check).
        for (const u16string_view w : {u16string_view(u"问我"), u16string_view(u"告诉我"), u16string_view(u"跟我说")}) {
            if (n.Text.size() > w.size() && u16string_view(n.Text).starts_with(w)) {
                drop(w.size());
                break;
            }
        }
        if (n.Text.size() > 1 && (n.Text[0] == u'是' || n.Text[0] == u'在' || n.Text[0] == u'问' || n.Text[0] == u'说')) drop(1);
    }
    for (bool dropped = true; dropped;) {
        dropped = false;
        while (!n.Text.empty() && kClosings.find(n.Text.back()) != u16string_view::npos) {
            n.Text.pop_back();
            n.From.pop_back();
        }
        for (const u16string_view w : kClosingWords) {
            if (n.Text.size() > w.size() && u16string_view(n.Text).ends_with(w)) {
                n.Text.resize(n.Text.size() - w.size());
                n.From.resize(n.Text.size());
                dropped = true;
            }
        }
    }
    return n;
}

TText TNormalized::TypedAfter(u16string_view question, std::size_t at) const {
    if (at == 0 || at >= Text.size()) return Typed(question, at, Text.size());
    std::size_t begin = From[at - 1] + 1;
    while (begin < From[at] && (question[begin] == u' ' || question[begin] == u'\u3000' || question[begin] == u'\t')) ++begin;
    return TText(question.substr(begin, From[Text.size() - 1] + 1 - begin));
}

TText TNormalized::Typed(u16string_view question, std::size_t begin, std::size_t end) const {
    end = std::min(end, Text.size());
    if (begin >= end) return {};
    return TText(question.substr(From[begin], From[end - 1] + 1 - From[begin]));
}

}  // namespace datecalc::question

namespace datecalc {

using namespace question;

namespace {

// The question read again with its typing slips mended (kSlipWords) and a last word with a
// character left out made whole (kShortEndings), each said (按“明天”理解).
std::optional<TQuestionPlan> ReadWithSlipsMended(u16string_view text, std::int64_t today) {
    TText mended(text);
    TText note;
    bool same = true;  // words said another way (kSynonyms), read without a note
    for (const TWordVariant& v : kSynonyms) {
        for (std::size_t at = mended.find(v.Written); at != TText::npos; at = mended.find(v.Written, at + v.Read.size())) {
            mended.replace(at, v.Written.size(), v.Read);
            same = false;
        }
    }
    for (const TWordVariant& v : kSlipWords) {
        for (std::size_t at = mended.find(v.Written); at != TText::npos; at = mended.find(v.Written, at + 1)) {
            mended.replace(at, v.Written.size(), v.Read);
            note.append(note.empty() ? u"按“" : u"，“").append(v.Read).append(u"”");
        }
    }
    for (const TWordVariant& v : kShortEndings) {
        if (mended.ends_with(v.Written) && mended.size() > v.Written.size()) {
            mended.replace(mended.size() - v.Written.size(), v.Written.size(), v.Read);
            note.append(note.empty() ? u"按“" : u"，“").append(v.Read).append(u"”");
            break;
        }
    }
    if (note.empty() && same) return std::nullopt;
    TReader reader(mended, today);
    auto plan = reader.Read();
    if (!plan) return std::nullopt;
    if (note.empty()) return plan;
    note.append(u"理解");
    if (!plan->Note.empty()) note.append(u"；").append(plan->Note);
    plan->Note = std::move(note);
    return plan;
}

// 2026年2月28号周六要上班吗: a weekday said right after a date is checked against the date and the
// question read without it; a weekday the date does not have is refused (`refusal`), with the date's.
std::optional<TQuestionPlan> ReadWithWeekdayDropped(u16string_view text, std::int64_t today, TText& refusal) {
    static constexpr u16string_view kDays = u"一二三四五六日天1234567";
    static constexpr u16string_view kNames = u"一二三四五六日";
    for (std::size_t p = 1; p < text.size(); ++p) {
        if (text[p - 1] != u'号' && text[p - 1] != u'日') continue;
        const std::size_t marker = text.substr(p).starts_with(u"星期") ? 2 : text.substr(p).starts_with(u"周") ? 1 : 0;
        if (marker == 0 || p + marker + 1 >= text.size()) continue;
        const std::size_t said = kDays.find(text[p + marker]);
        if (said == u16string_view::npos) continue;
        const std::size_t claim = said < 6 ? said : said < 8 ? 6 : said - 8;  // 0 Monday … 6 Sunday
        const TText asked = TText(text.substr(0, p)) + u"是星期几";  // the reader keeps a view of its text
        TReader dayReader(asked, today);
        const auto day = dayReader.Read();
        if (!day || day->Row != RowOf(TAsk::Weekday) || day->Param1.size() != 8) return std::nullopt;
        std::int32_t digits[8] = {};
        for (std::size_t i = 0; i < 8; ++i) digits[i] = day->Param1[i] - u'0';
        const std::int64_t n = DayNumberFromCivil(digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3],
                                                  digits[4] * 10 + digits[5], digits[6] * 10 + digits[7]);
        const auto isoWeekday = static_cast<std::size_t>(((n + 5) % 7 + 7) % 7);  // 0 Monday; day 0 was a Saturday
        if (isoWeekday != claim) {
            refusal = u"读懂了“" + TText(text.substr(0, p + marker + 1)) + u"”，但" + DashedDayText(n) + u"是星期" +
                      kNames[isoWeekday] + u"，不是星期" + kNames[claim];
            return std::nullopt;
        }
        const TText rest = TText(text.substr(0, p)) + TText(text.substr(p + marker + 1));
        TReader reader(rest, today);
        return reader.Read();
    }
    return std::nullopt;
}

// 农历六月初六生日明年公历几号 (我3月8号的生日，明年星期几): a birthday said after its date, read as
// 生日是 before it (农历生日是六月初六明年公历几号).
std::optional<TQuestionPlan> ReadWithBirthdayFirst(u16string_view text, std::int64_t today) {
    const std::size_t at = text.find(u"生日");
    if (at == u16string_view::npos || at == 0 || at + 2 >= text.size()) return std::nullopt;
    const bool lunar = text.starts_with(u"农历");
    if (lunar && at == 2) return std::nullopt;
    const TText moved = TText(lunar ? u"农历生日是" : u"生日是") + TText(text.substr(lunar ? 2 : 0, at - (lunar ? 2 : 0))) +
                        TText(text.substr(at + 2));
    TReader reader(moved, today);
    return reader.Read();
}

// The claim at the end of a checked question, in the words of the question it stands for: a weekday
// (是周日, 是星期3) or a month and day (是2月6日, 是2月6号). {where the claim begins, the question
// asked instead, what the day's answer holds when the claim is right, the claim as said}.
struct TClaim {
    std::size_t At;
    u16string_view Asked;
    TText Held;
    TText Said;
};

std::optional<TClaim> ClaimAtEnd(u16string_view text) {
    static constexpr u16string_view kWeekdays = u"一二三四五六日天1234567";
    static constexpr u16string_view kNames = u"一二三四五六日日一二三四五六日";
    if (text.empty()) return std::nullopt;
    const std::size_t day = kWeekdays.find(text.back());
    const u16string_view head = text.substr(0, text.size() - 1);
    if (day != u16string_view::npos && (head.ends_with(u"星期") || head.ends_with(u"周"))) {
        const TText name = TText(u"星期") + kNames[day];
        return TClaim{head.size() - (head.ends_with(u"周") ? 1 : 2), u"是星期几", name, name};
    }
    // M月D日 or M月D号, in digits.
    std::size_t end = text.size();
    if (text.ends_with(u"日") || text.ends_with(u"号")) --end;
    std::size_t at = end;
    while (at > 0 && text[at - 1] >= u'0' && text[at - 1] <= u'9') --at;
    if (at == end || end - at > 2 || end == text.size() || at == 0 || text[at - 1] != u'月') return std::nullopt;
    const std::size_t monthEnd = at - 1;
    std::size_t begin = monthEnd;
    while (begin > 0 && text[begin - 1] >= u'0' && text[begin - 1] <= u'9') --begin;
    if (begin == monthEnd || monthEnd - begin > 2) return std::nullopt;
    const auto number = [text](std::size_t b, std::size_t e) {
        std::int32_t n = 0;
        for (std::size_t i = b; i < e; ++i) n = n * 10 + (text[i] - u'0');
        return n;
    };
    const std::int32_t month = number(begin, monthEnd);
    const std::int32_t dayOfMonth = number(at, end);
    if (month < 1 || month > 12 || dayOfMonth < 1 || dayOfMonth > 31) return std::nullopt;
    TText held = u"-";
    if (monthEnd - begin == 1) held += u"0";
    held += text.substr(begin, monthEnd - begin);
    held += end - at == 1 ? u"-0" : u"-";
    held += text.substr(at, end - at);
    return TClaim{begin, u"是几号", held, TText(text.substr(begin))};
}

// 2027年情人节是周日，对吗: the day's weekday or date asked, and the claim said right or wrong above it.
std::optional<TQuestionPlan> ReadChecked(u16string_view text, std::int64_t today) {
    u16string_view rest = text;
    bool checked = false;
    for (const u16string_view w : kCheckWords) {
        if (!checked && rest.size() > w.size() && rest.ends_with(w)) {
            rest.remove_suffix(w.size());
            checked = true;
        }
    }
    const auto claim = ClaimAtEnd(rest);
    if (!claim) return std::nullopt;
    u16string_view day = rest.substr(0, claim->At);
    if (!checked && !day.ends_with(kCheckBefore)) return std::nullopt;
    if (day.ends_with(kCheckBefore)) day.remove_suffix(kCheckBefore.size());
    if (day.ends_with(u"是")) day.remove_suffix(1);
    if (day.empty()) return std::nullopt;
    const TText asked = TText(day) + TText(claim->Asked);
    TReader reader(asked, today);
    auto plan = reader.Read();
    if (!plan) plan = ReadWithSlipsMended(asked, today);
    if (!plan || plan->FirstLineOnly || !plan->Verdicts.empty() || !plan->Pick.empty()) return std::nullopt;
    plan->Lead.clear();  // the row's answer names the day too (感恩节是2027-11-25)
    plan->Verdicts = {{claim->Held, u"对，是" + claim->Said}, {TText(), u"不对，不是" + claim->Said}};
    return plan;
}

}  // namespace

TQuestionReading ReadQuestion(u16string_view question, std::int64_t today) noexcept {
    TQuestionReading reading;
    try {
        if (question.size() > kQuestionMaxLength) {
            reading.Understood = u"问题太长（最多" + IntText(static_cast<std::int64_t>(kQuestionMaxLength)) + u"个字）";
            return reading;
        }
        const TNormalized normalized = Normalized(question);
        const TText& text = normalized.Text;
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
        if (auto slip = ReadWithSlipsMended(text, today)) {
            reading.Plan = std::move(slip);
            return reading;
        }
        if (auto checked = ReadChecked(text, today)) {
            reading.Plan = std::move(checked);
            return reading;
        }
        if (auto moved = ReadWithBirthdayFirst(text, today)) {
            reading.Plan = std::move(moved);
            return reading;
        }
        TText weekdayRefusal;
        if (auto dropped = ReadWithWeekdayDropped(text, today, weekdayRefusal)) {
            reading.Plan = std::move(dropped);
            return reading;
        }
        if (!weekdayRefusal.empty()) {
            reading.Understood = std::move(weekdayRefusal);
            return reading;
        }
        const TStop& stop = reader.Stop();
        const std::size_t at = std::min(stop.At, text.size());
        // The question is echoed as it was typed (blanks, 的, traditional characters kept).
        const TText read = normalized.Typed(question, 0, at);
        const TText whole = normalized.Typed(question, 0, text.size());
        if (!stop.Reason.empty()) {
            reading.Understood = at > 0 ? u"读懂了“" + read + u"”，但" + stop.Reason : stop.Reason;
        } else if (at == 0) {
            reading.Understood = u"读不懂“" + whole + u"”";
        } else if (at >= text.size()) {
            reading.Understood = u"读懂了“" + whole + u"”，但不知道要问什么";
        } else {
            reading.Understood = u"读懂了“" + read + u"”，读不懂“" + normalized.TypedAfter(question, at) + u"”";
        }
        if (stop.Reason.empty() && !reader.Suggestion().empty()) reading.Understood += u"。是不是要问：" + reader.Suggestion();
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

namespace {

// Whether a line of `text` begins with `start` and has `word` among the blank-separated words after it.
bool HasLineWord(u16string_view text, u16string_view start, u16string_view word) {
    for (u16string_view rest = text; !rest.empty();) {
        const std::size_t end = rest.find(u'\n');
        u16string_view line = rest.substr(0, end);
        rest = end == u16string_view::npos ? u16string_view() : rest.substr(end + 1);
        if (!line.starts_with(start)) continue;
        line.remove_prefix(start.size());
        while (!line.empty()) {
            const std::size_t blank = line.find(u' ');
            if (line.substr(0, blank) == word) return true;
            line = blank == u16string_view::npos ? u16string_view() : line.substr(blank + 1);
        }
    }
    return false;
}

}  // namespace

TText ComposeAnswer(const TQuestionPlan& plan, u16string_view rowAnswer, const TPressOutcome& outcome) {
    if (outcome.End != TPressEnd::Answered || outcome.RefusedInput) return TText(rowAnswer);
    TText answer = plan.Prefix;
    TText first = plan.Lead;
    for (const auto& [held, line] : plan.Verdicts) {
        if (first.empty() && !plan.VerdictWord.empty() && (held.empty() || HasLineWord(rowAnswer, held, plan.VerdictWord))) {
            first = line;
        }
    }
    if (plan.LineEnd.empty() && plan.Lines.empty()) {
        answer += rowAnswer;
    } else {
        for (u16string_view rest = rowAnswer; !rest.empty();) {
            const std::size_t end = rest.find(u'\n');
            u16string_view line = rest.substr(0, end);
            rest = end == u16string_view::npos ? u16string_view() : rest.substr(end + 1);
            if (!plan.LineEnd.empty() && line.ends_with(plan.LineEnd)) line.remove_suffix(plan.LineEnd.size());
            const bool kept = plan.Lines.empty() || std::any_of(plan.Lines.begin(), plan.Lines.end(), [line](const TText& w) {
                                  return line.find(w) != u16string_view::npos;
                              });
            if (kept) answer.append(line).append(end == u16string_view::npos ? u"" : u"\n");
        }
    }
    if (!plan.Lines.empty() && answer.size() == plan.Prefix.size()) answer += plan.PickMissing + u"\n";
    rowAnswer = answer;
    for (const auto& [held, line] : plan.Verdicts) {
        if (first.empty() && plan.VerdictWord.empty() && rowAnswer.find(held) != u16string_view::npos) first = line;
    }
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
    TText composed = plan.Note.empty() ? TText() : plan.Note + u"\n";
    // A first line the row's answer begins with anyway is said once (初伏 of 入伏).
    const bool repeated = !first.empty() && (rowAnswer == first || rowAnswer.starts_with(first + u"\n"));
    if (!first.empty() && !(repeated && !plan.FirstLineOnly)) composed += first + u"\n";
    if (first.empty() || !plan.FirstLineOnly) composed += rowAnswer;
    return composed;
}

TPressOutcome PressQuestion(const TQuestionPlan& plan, TResultArea& result, const TClock& clock) {
    if (!plan.Refusal.empty()) {
        result.SetText(plan.Param1 + u"\t" + plan.Refusal + u"\n");
        TPressOutcome refused;
        refused.RefusedInput = true;
        return refused;
    }
    TTextLines param1(plan.Param1);
    TTextLines param2(plan.Param2);
    TResultArea answer;
    TCalcFrame frame{param1, param2, answer, clock};
    const TPressOutcome outcome = Press(plan.Row, frame);
    result.SetText(ComposeAnswer(plan, answer.Text(), outcome));
    return outcome;
}

}  // namespace datecalc
