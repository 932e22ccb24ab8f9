// The day a question's day settles on: a festival's or a term's day in a year, the next occurrence
// of a recurring day, the shifts applied; and the name a day is said by.
#include "app/question/Reader.h"

#include "app/LunarDays.h"
#include "app/question/Words.h"
#include "calendar/almanac/ChineseCalendar.h"

namespace datecalc::question {

using std::u16string_view;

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
        case TRule::NthSunday:
        case TRule::NthThursday: {
            const std::int64_t first = DayNumberFromCivil(year, f.A, 1);
            const std::int64_t sundayBased = ((first + 6) % 7 + 7) % 7;  // 0 = Sunday
            const std::int64_t wanted = f.Rule == TRule::NthSunday ? 0 : 4;
            return first + ((wanted - sundayBased) % 7 + 7) % 7 + 7 * (f.B - 1);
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
    if (day.ShiftMonths != 0) {
        found = MonthsAfter(*found, day.ShiftMonths);
        if (!found) {
            Refuse(u"日期超出范围：公元1年至9999年");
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

}  // namespace datecalc::question
