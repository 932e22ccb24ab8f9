#include "calendar/almanac/ChineseCalendar.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "calendar/almanac/Estimates.h"
#include "calendar/almanac/TermMinutes.h"
#include "calendar/astro/Instants.h"
#include "core/JulianDays.h"  // FloorDiv

namespace datecalc::almanac {
namespace {

// 1929-01-01 00:00 at UTC+8, as a Julian day in UT: from then on civil days are UTC+8.
constexpr std::int64_t kStandardTimeFromDay = 10'594;  // 1929-01-01
constexpr double kStandardTimeFromJdUt = kJdOfDayNumberZero + kStandardTimeFromDay - 8.0 / 24.0;
constexpr double kBeijingMeanTimeDays = (7.0 * 3600.0 + 45.0 * 60.0 + 40.0) / 86'400.0;
constexpr double kStandardTimeDays = 8.0 / 24.0;

double JdUtOfTt(double jdTt) { return astro::JdUtFromTt(jdTt); }

// The civil day of an instant known by its estimate: the estimate decides unless it lies within
// `margin` days of a civil midnight; then the engine's instant does. Both share the engine's ΔT.
template <class TExact>
std::int32_t DecideCivilDay(double estimateJdTt, double margin, TExact exactJdTt) {
    const double jdUt = JdUtOfTt(estimateJdTt);
    const double civil = jdUt - kJdOfDayNumberZero + CivilOffsetDays(jdUt);
    const double fraction = civil - std::floor(civil);
    if (fraction > margin && fraction < 1.0 - margin) return static_cast<std::int32_t>(std::floor(civil));
    return CivilDayOf(JdUtOfTt(exactJdTt()));
}

std::int32_t NewMoonDay(std::int64_t lunation) {
    const double estimate = NewMoonEstimateJdTt(lunation);
    return DecideCivilDay(estimate, NewMoonMarginDays(estimate), [lunation] { return astro::NewMoonJdTt(lunation); });
}

// The civil day of a term whose estimate is at hand.
std::int32_t TermDay(std::int32_t year, std::int32_t index, double estimateJdTt) {
    return DecideCivilDay(estimateJdTt, TermMarginDays(estimateJdTt),
                          [year, index] { return astro::SolarTermJdTt(year, index); });
}

// A term's kept estimate and civil day (SolarTermsOf), also for the year before the first kept one.
TSolarTerm KeptTerm(std::int32_t year, std::int32_t index) {
    if (year < kFirstTermYear) {
        const double estimate = SolarTermEstimateJdTt(year, index);
        return {JdUtOfTt(estimate), TermDay(year, index, estimate)};
    }
    return SolarTermsOf(year).Terms[static_cast<std::size_t>(index)];
}
std::int32_t TermDay(std::int32_t year, std::int32_t index) { return KeptTerm(year, index).CivilDay; }

// --- the span from one eleventh month to the next (岁) -----------------------------------------

// The months from the one holding the winter solstice of year - 1 up to, not including, the one
// holding the winter solstice of `year`.
struct TSpan {
    std::int32_t Count;                    // 12 or 13
    std::int64_t FirstLunation;
    std::array<std::int32_t, 14> First;    // first days; First[Count] starts the next eleventh month
    std::array<std::int8_t, 13> Month;     // month numbers, negative for the leap month
};

// The lunation whose month holds the civil day `day`, near the instant jdTt.
std::int64_t LunationHoldingDay(std::int32_t day, double jdTt) {
    std::int64_t n = LunationEstimateAtOrBefore(jdTt);
    while (NewMoonDay(n) > day) --n;
    while (NewMoonDay(n + 1) <= day) ++n;
    return n;
}

TSpan ComputeSpan(std::int32_t year) {
    const TSolarTerm solsticeBefore = KeptTerm(year - 1, 23);
    const TSolarTerm solstice = KeptTerm(year, 23);
    // The search for the lunation starts from the solstice's instant (UT: ΔT is far below a day).
    const std::int64_t n0 = LunationHoldingDay(solsticeBefore.CivilDay, solsticeBefore.EstimateJdUt);
    const std::int64_t n1 = LunationHoldingDay(solstice.CivilDay, solstice.EstimateJdUt);
    TSpan span{};
    span.Count = static_cast<std::int32_t>(n1 - n0);
    span.FirstLunation = n0;
    if (span.Count != 12 && span.Count != 13) throw std::logic_error("lunar span of neither 12 nor 13 months");
    for (std::int32_t k = 0; k <= span.Count; ++k) span.First[static_cast<std::size_t>(k)] = NewMoonDay(n0 + k);
    // The leap month: the first month of a 13-month span whose days hold no principal term. The
    // principal terms after the first solstice are 大寒 (index 1), 雨水 (3) .. 小雪 (21) of `year`;
    // the twelve months after the first eleventh month share these eleven, so one month lacks one.
    std::int32_t leap = -1;
    if (span.Count == 13) {
        std::int32_t term = 1;
        std::int32_t termDay = TermDay(year, term);
        for (std::int32_t k = 1; k < 13 && leap < 0; ++k) {
            const std::int32_t end = span.First[static_cast<std::size_t>(k + 1)];
            if (term > 21 || termDay >= end) {
                leap = k;
                continue;
            }
            while (term <= 21 && termDay < end) {
                term += 2;
                if (term <= 21) termDay = TermDay(year, term);
            }
        }
        if (leap < 0) throw std::logic_error("13-month span without a month lacking a principal term");
    }
    std::int32_t number = 11;
    for (std::int32_t k = 0; k < span.Count; ++k) {
        if (k == leap) {
            span.Month[static_cast<std::size_t>(k)] = static_cast<std::int8_t>(-number);
        } else {
            if (k > 0) number = number % 12 + 1;
            span.Month[static_cast<std::size_t>(k)] = static_cast<std::int8_t>(number);
        }
    }
    return span;
}

// Each span serves two lunar years (its 正月 on in one, its 冬月 and 腊月 in the year before): kept.
const TSpan& SpanOf(std::int32_t year) {
    static TYearCache<TSpan, kFirstLunarYear, kLastLunarYear + 1> cache;
    return cache.Get(year, ComputeSpan);
}

TYearCache<TLunarYear, kFirstLunarYear, kLastLunarYear>& LunarYearCache() {
    static TYearCache<TLunarYear, kFirstLunarYear, kLastLunarYear> cache;
    return cache;
}

TYearCache<TTermYear, kFirstTermYear, kLastTermYear>& TermYearCache() {
    static TYearCache<TTermYear, kFirstTermYear, kLastTermYear> cache;
    return cache;
}

// Index of the month of `year` that holds the day, which lies in [Months[0].FirstDay, EndDay).
std::int32_t MonthIndexOfDay(const TLunarYear& year, std::int32_t day) noexcept {
    // Months have 29 or 30 days, so (day - first) / 30 never lies past the month and is at most one
    // month short after 13 months ((13 x 30 - 13 x 29) < 29).
    std::int32_t k = (day - year.Months[0].FirstDay) / 30;
    while (k + 1 < year.MonthCount && day >= year.Months[static_cast<std::size_t>(k + 1)].FirstDay) ++k;
    return k;
}

}  // namespace

// Lunar year Y: the months of span Y from its first regular month 1 on, then the months of span
// Y + 1 before its first regular month 1 (its months 11 and 12 and a leap month among them).
TLunarYear ComputeLunarYear(std::int32_t year) {
    const TSpan& a = SpanOf(year);
    const TSpan& b = SpanOf(year + 1);
    TLunarYear result{};
    result.Year = year;
    std::int32_t count = 0;
    auto add = [&](const TSpan& span, std::int32_t k) {
        const auto i = static_cast<std::size_t>(k);
        const std::int32_t m = span.Month[i];
        result.Months[static_cast<std::size_t>(count++)] = {m < 0 ? -m : m, m < 0, span.First[i],
                                                             span.First[i + 1] - span.First[i], span.FirstLunation + k};
    };
    std::int32_t k = 0;
    while (a.Month[static_cast<std::size_t>(k)] != 1) ++k;
    for (; k < a.Count; ++k) add(a, k);
    for (k = 0; b.Month[static_cast<std::size_t>(k)] != 1; ++k) add(b, k);
    result.MonthCount = count;
    result.EndDay = b.First[static_cast<std::size_t>(k)];
    if (count != 12 && count != 13) throw std::logic_error("lunar year of neither 12 nor 13 months");
    return result;
}

TTermYear ComputeTermYear(std::int32_t year) {
    TTermYear result{};
    result.Year = year;
    if (year >= kTermTableFirstYear && year <= kTermTableLastYear) {
        // The engine's minute from the table: its day, and the middle of the minute as the estimate.
        for (std::int32_t i = 0; i < 24; ++i) {
            const std::int32_t minute = kTermMinutes[static_cast<std::size_t>(24 * (year - kTermTableFirstYear) + i)];
            const auto day = static_cast<std::int32_t>(kTermTableFirstDay + FloorDiv(minute, 1440));
            const double civil = static_cast<double>(kTermTableFirstDay) + (minute + 0.5) / 1440.0;
            const double offset = day >= kStandardTimeFromDay ? kStandardTimeDays : kBeijingMeanTimeDays;
            result.Terms[static_cast<std::size_t>(i)] = {civil + kJdOfDayNumberZero - offset, day};
        }
        return result;
    }
    for (std::int32_t i = 0; i < 24; ++i) {
        const double estimate = SolarTermEstimateJdTt(year, i);
        result.Terms[static_cast<std::size_t>(i)] = {JdUtOfTt(estimate), TermDay(year, i, estimate)};
    }
    return result;
}

double CivilOffsetDays(double jdUt) noexcept {
    return jdUt >= kStandardTimeFromJdUt ? kStandardTimeDays : kBeijingMeanTimeDays;
}

std::int32_t CivilDayOf(double jdUt) noexcept {
    return static_cast<std::int32_t>(std::floor(jdUt - kJdOfDayNumberZero + CivilOffsetDays(jdUt)));
}

TDateTime ClockTimeOf(double jdUt, double offsetHours) noexcept {
    return FromLinearDays(jdUt - kJdOfDayNumberZero + offsetHours / 24.0);
}

double JdUtOfClockTime(TDateTime clock, double offsetHours) noexcept {
    return ToLinearDays(clock) + kJdOfDayNumberZero - offsetHours / 24.0;
}

const TLunarYear& LunarYearOf(std::int32_t year) {
    if (year < kFirstLunarYear || year > kLastLunarYear) throw std::out_of_range("lunar year out of range");
    return LunarYearCache().Get(year, ComputeLunarYear);
}

const TTermYear& SolarTermsOf(std::int32_t year) {
    if (year < kFirstTermYear || year > kLastTermYear) throw std::out_of_range("term year out of range");
    return TermYearCache().Get(year, ComputeTermYear);
}

double NewMoonJdUt(std::int64_t lunation) { return JdUtOfTt(astro::NewMoonJdTt(lunation)); }

double SolarTermJdUt(std::int32_t year, std::int32_t index) { return JdUtOfTt(astro::SolarTermJdTt(year, index)); }

double SolarTermMarginDays(double jdUt) { return TermMarginDays(jdUt); }

std::size_t CachedLunarYears() noexcept { return LunarYearCache().Size(); }
std::size_t CachedTermYears() noexcept { return TermYearCache().Size(); }

std::optional<TLunarDate> LunarDateOfDay(std::int64_t dayNumber) {
    if (dayNumber < kMinDayNumber || dayNumber > kMaxDayNumber) return std::nullopt;
    return LunarDateOfDay(TCivilDay{dayNumber, CivilFromDayNumber(dayNumber)});
}

std::optional<TLunarDate> LunarDateOfDay(const TCivilDay& civil) {
    if (civil.Number < kMinDayNumber || civil.Number > kMaxDayNumber) return std::nullopt;
    const auto day = static_cast<std::int32_t>(civil.Number);
    // The lunar year is the Gregorian year or the one before (正月初一 falls in January or February).
    std::int32_t y = civil.Parts.Year;
    const TLunarYear* year = &LunarYearOf(y);
    if (day < year->Months[0].FirstDay) year = &LunarYearOf(--y);
    const std::int32_t k = MonthIndexOfDay(*year, day);
    const TLunarMonth& month = year->Months[static_cast<std::size_t>(k)];
    return TLunarDate{y, month.Month, day - month.FirstDay + 1, month.IsLeap};
}

std::optional<std::int64_t> DayNumberOfLunarDate(const TLunarDate& date) {
    if (date.Year < 1 || date.Year > kLastLunarYear || date.Month < 1 || date.Month > 12 || date.Day < 1 ||
        date.Day > 30) {
        return std::nullopt;
    }
    const TLunarYear& year = LunarYearOf(date.Year);
    // Month m is at index m - 1, or m when a leap month comes before it.
    for (std::int32_t k = date.Month - 1; k <= date.Month && k < year.MonthCount; ++k) {
        const TLunarMonth& month = year.Months[static_cast<std::size_t>(k)];
        if (month.Month == date.Month && month.IsLeap == date.IsLeap) {
            if (date.Day > month.Days) return std::nullopt;
            return std::int64_t{month.FirstDay} + date.Day - 1;
        }
    }
    return std::nullopt;
}

std::int32_t LunarMonthDays(std::int32_t year, std::int32_t month, bool isLeap) {
    const std::optional<std::int64_t> first = DayNumberOfLunarDate({year, month, 1, isLeap});
    if (!first) return 0;
    const TLunarYear& data = LunarYearOf(year);
    for (const TLunarMonth& m : data.Months) {
        if (m.FirstDay == *first) return m.Days;
    }
    return 0;
}

std::int32_t SolarTermOnDay(std::int64_t dayNumber) {
    if (dayNumber < kMinDayNumber || dayNumber > kMaxDayNumber) return -1;
    return SolarTermOnDay(TCivilDay{dayNumber, CivilFromDayNumber(dayNumber)});
}

std::int32_t SolarTermOnDay(const TCivilDay& civil) {
    if (civil.Number < kMinDayNumber || civil.Number > kMaxDayNumber) return -1;
    // The terms of a Gregorian year fall within it, except that far from the present 小寒 of the next
    // year may fall on 31 December (or its own on 31 December of the year before).
    const auto day = static_cast<std::int32_t>(civil.Number);
    const TDateParts& date = civil.Parts;
    const TTermYear& terms = SolarTermsOf(date.Year);
    // Month m holds terms 2m - 2 and 2m - 1 (小寒 and 大寒 in January), give or take a term at the
    // far ends of the range, where the terms drift by days against the Gregorian months.
    const std::int32_t from = std::max(0, 2 * date.Month - 5), to = std::min(23, 2 * date.Month + 1);
    for (std::int32_t i = from; i <= to; ++i) {
        if (terms.Terms[static_cast<std::size_t>(i)].CivilDay == day) return i;
    }
    if (date.Month == 12 && date.Day == 31 && SolarTermsOf(date.Year + 1).Terms[0].CivilDay == day) return 0;
    return -1;
}

std::optional<TTermInstant> SolarTermBeginningOn(std::int64_t dayNumber) {
    const std::int32_t index = SolarTermOnDay(dayNumber);
    if (index < 0) return std::nullopt;
    const TDateParts date = CivilFromDayNumber(dayNumber);
    const std::int32_t year = index == 0 && date.Month == 12 ? date.Year + 1 : date.Year;
    return TTermInstant{index, year, SolarTermJdUt(year, index)};
}

std::int64_t BeijingDayOf(double jdUt) noexcept {
    const double seconds = std::round((jdUt - kJdOfDayNumberZero) * 86'400.0 + 8.0 * 3600.0);
    return static_cast<std::int64_t>(std::floor(seconds / 86'400.0));
}

std::vector<TTermInstant> SolarTermsInYear(std::int32_t gregorianYear) {
    if (gregorianYear < kMinYear || gregorianYear > kMaxYear) throw std::out_of_range("SolarTermsInYear: year");
    // Only the terms next to the turn of the year can cross it: 冬至 of the year before and 小寒 of
    // the year after are the other candidates.
    std::vector<TTermInstant> candidates;
    candidates.push_back({23, gregorianYear - 1, SolarTermJdUt(gregorianYear - 1, 23)});
    for (std::int32_t i = 0; i < 24; ++i) candidates.push_back({i, gregorianYear, SolarTermJdUt(gregorianYear, i)});
    candidates.push_back({0, gregorianYear + 1, SolarTermJdUt(gregorianYear + 1, 0)});
    std::vector<TTermInstant> terms;
    terms.reserve(25);
    for (const TTermInstant& t : candidates) {
        if (CivilFromDayNumber(BeijingDayOf(t.JdUt)).Year == gregorianYear) terms.push_back(t);
    }
    return terms;  // the candidates are in time order
}

std::u16string LunarMonthName(std::int32_t month, bool isLeap) {
    if (month < 1 || month > 12) return {};
    std::u16string name = isLeap ? u"闰" : u"";
    name.append(MonthNames[month]);
    return name;
}

std::u16string_view LunarDayName(std::int32_t day) noexcept {
    return day >= 1 && day <= 30 ? DayNames[day] : std::u16string_view{};
}

}  // namespace datecalc::almanac
