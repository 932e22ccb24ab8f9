#include "calendar/seasons/Seasons.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/astro/Instants.h"
#include "calendar/ganzhi/Sexagenary.h"
#include "calendar/seasons/QuarterMinutes.h"
#include "core/DateTime.h"

namespace datecalc::seasons {
namespace {

// Term indices as in almanac::SolarTermNames.
constexpr std::int32_t kMangZhong = 10;  // 芒种
constexpr std::int32_t kXiaZhi = 11;     // 夏至
constexpr std::int32_t kXiaoShu = 12;    // 小暑
constexpr std::int32_t kLiQiu = 14;      // 立秋
constexpr std::int32_t kDongZhi = 23;    // 冬至

constexpr std::int32_t kStemGeng = 6;    // 庚
constexpr std::int32_t kStemBing = 2;    // 丙
constexpr std::int32_t kBranchWei = 7;   // 未

void CheckYear(std::int32_t year) {
    if (year < kFirstYear || year > kLastYear) throw std::out_of_range("year outside 1..9999");
}

std::int32_t TermDay(std::int32_t year, std::int32_t term) {
    return almanac::SolarTermsOf(year).Terms[static_cast<std::size_t>(term)].CivilDay;
}

// The first day at or after `day` whose stem (cycle position mod 10) is `stem`: [day, day + 9].
std::int32_t FirstStemFrom(std::int32_t day, std::int32_t stem) {
    const std::int32_t have = DayCyclePosition(day) % 10;
    return day + (stem - have + 10) % 10;
}

// The first day at or after `day` whose branch (cycle position mod 12) is `branch`: [day, day + 11].
std::int32_t FirstBranchFrom(std::int32_t day, std::int32_t branch) {
    const std::int32_t have = DayCyclePosition(day) % 12;
    return day + (branch - have + 12) % 12;
}

// ----- the quarters of each lunar year -----

struct TLunarYearPhases {
    std::int32_t MonthCount;
    std::array<std::array<double, astro::kMoonQuarterCount>, 13> JdUt;     // [month][quarter]
    std::array<std::array<std::int32_t, astro::kMoonQuarterCount>, 13> Day;  // the civil days
};

TLunarYearPhases ComputePhases(std::int32_t lunarYear) {
    const almanac::TLunarYear& months = almanac::LunarYearOf(lunarYear);
    TLunarYearPhases phases{};
    phases.MonthCount = months.MonthCount;
    for (std::size_t m = 0; m < static_cast<std::size_t>(months.MonthCount); ++m) {
        for (std::int32_t q = 0; q < astro::kMoonQuarterCount; ++q) {
            const double jdUt = MoonPhaseJdUt(months.Months[m].Lunation, q);
            phases.JdUt[m][static_cast<std::size_t>(q)] = jdUt;
            phases.Day[m][static_cast<std::size_t>(q)] = almanac::CivilDayOf(jdUt);
        }
    }
    return phases;
}

const TLunarYearPhases& PhasesOf(std::int32_t lunarYear) {
    static almanac::TYearCache<TLunarYearPhases, almanac::kFirstLunarYear, almanac::kLastLunarYear> cache;
    if (lunarYear < almanac::kFirstLunarYear || lunarYear > almanac::kLastLunarYear) {
        throw std::out_of_range("lunar year out of range");
    }
    return cache.Get(lunarYear, ComputePhases);
}

// The 候 of the terms of a year in [kFirstTermYear, kLastTermYear].
std::array<TPentad, kPentadCount> PentadsOfTermYear(std::int32_t year) {
    const almanac::TTermYear& terms = almanac::SolarTermsOf(year);
    std::array<TPentad, kPentadCount> pentads{};
    for (std::int32_t t = 0; t < 24; ++t) {
        const std::int32_t first = terms.Terms[static_cast<std::size_t>(t)].CivilDay;
        for (std::int32_t p = 0; p < 3; ++p) pentads[static_cast<std::size_t>(3 * t + p)] = {first + 5 * p, t, p, year};
    }
    return pentads;
}

// Seconds from 1899-12-30 00:00 at UTC+8 of an instant, rounded as the solar-term times are.
double BeijingSeconds(double jdUt) { return std::round((jdUt - almanac::kJdOfDayNumberZero) * 86'400.0 + 8.0 * 3600.0); }

constexpr std::u16string_view kDogNames[3] = {u"初伏", u"中伏", u"末伏"};
constexpr std::u16string_view kNineNames[kNineCount] = {u"一九", u"二九", u"三九", u"四九", u"五九",
                                                        u"六九", u"七九", u"八九", u"九九"};

}  // namespace

TDogDays DogDaysOf(std::int32_t year) {
    CheckYear(year);
    TDogDays d{};
    d.Chu = FirstStemFrom(TermDay(year, kXiaZhi), kStemGeng) + 20;  // the third 庚 day
    d.Zhong = d.Chu + 10;
    d.Mo = FirstStemFrom(TermDay(year, kLiQiu), kStemGeng);
    d.End = d.Mo + 10;
    d.ZhongDays = d.Mo - d.Zhong;
    return d;
}

TPlumRains PlumRainsOf(std::int32_t year) {
    CheckYear(year);
    return {FirstStemFrom(TermDay(year, kMangZhong), kStemBing), FirstBranchFrom(TermDay(year, kXiaoShu), kBranchWei)};
}

TNines NinesOf(std::int32_t year) {
    CheckYear(year);
    return {TermDay(year, kDongZhi)};
}

std::array<TPentad, kPentadCount> PentadsOf(std::int32_t year) {
    CheckYear(year);
    return PentadsOfTermYear(year);
}

std::vector<TPentad> PentadsInYear(std::int32_t year) {
    CheckYear(year);
    const std::int64_t first = DayNumberFromCivil(year, 1, 1);
    const std::int64_t last = DayNumberFromCivil(year, 12, 31);
    std::vector<TPentad> in;
    in.reserve(kPentadCount + 1);
    for (const std::int32_t termYear : {year - 1, year, year + 1}) {  // [0, 10000]
        for (const TPentad& p : PentadsOfTermYear(termYear)) {
            if (p.FirstDay >= first && p.FirstDay <= last) in.push_back(p);
        }
    }
    return in;
}

std::u16string_view MarkerOnDay(std::int64_t dayNumber) {
    if (dayNumber < kMinDayNumber || dayNumber > kMaxDayNumber) return {};
    return MarkerOnDay(TCivilDay{dayNumber, CivilFromDayNumber(dayNumber)});
}

std::u16string_view MarkerOnDay(const TCivilDay& day) {
    const std::int64_t dayNumber = day.Number;
    if (dayNumber < kMinDayNumber || dayNumber > kMaxDayNumber) return {};
    const TDateParts& date = day.Parts;
    const std::int32_t year = date.Year;
    // 入梅 (from 芒种, early June) to 末伏 (from 立秋, early August) in summer, 一九 (冬至, late
    // December) to 九九 (early March) in winter; even where the terms drift by days against the
    // months, far from the present, no marker begins in April, May or September to November.
    if (date.Month >= 6 && date.Month <= 8) {
        const TDogDays dog = DogDaysOf(year);
        if (dayNumber == dog.Chu) return kDogNames[0];
        if (dayNumber == dog.Zhong) return kDogNames[1];
        if (dayNumber == dog.Mo) return kDogNames[2];
        const TPlumRains plum = PlumRainsOf(year);
        if (dayNumber == plum.Start) return u"入梅";
        if (dayNumber == plum.End) return u"出梅";
        return {};
    }
    if (date.Month >= 4 && date.Month <= 11) return {};
    // The winter that began at last year's 冬至 (its year 0 has the terms too), or this year's.
    const std::int32_t winter = date.Month == 12 ? year : year - 1;
    const std::int32_t first = winter >= kFirstYear ? NinesOf(winter).First : TermDay(winter, kDongZhi);
    const std::int64_t offset = dayNumber - first;
    if (offset >= 0 && offset < 9 * kNineCount && offset % 9 == 0) return kNineNames[offset / 9];
    return {};
}

double MoonPhaseJdUt(std::int64_t lunation, std::int32_t quarter) {
    return astro::JdUtFromTt(astro::MoonPhaseJdTt(lunation, quarter));
}

std::vector<TMoonPhase> MoonPhasesOfYear(std::int32_t year) {
    CheckYear(year);
    const double first = static_cast<double>(DayNumberFromCivil(year, 1, 1)) * 86'400.0;
    const double end = static_cast<double>(DayNumberFromCivil(year + 1, 1, 1)) * 86'400.0;
    std::vector<TMoonPhase> result;
    result.reserve(52);
    // The lunations that touch the year are months of the lunar years year - 1 and year.
    for (const std::int32_t lunarYear : {year - 1, year}) {
        const TLunarYearPhases& phases = PhasesOf(lunarYear);
        for (std::size_t m = 0; m < static_cast<std::size_t>(phases.MonthCount); ++m) {
            for (std::int32_t q = 0; q < astro::kMoonQuarterCount; ++q) {
                const double jdUt = phases.JdUt[m][static_cast<std::size_t>(q)];
                const double seconds = BeijingSeconds(jdUt);
                if (seconds >= first && seconds < end) result.push_back({q, jdUt});
            }
        }
    }
    return result;
}

std::optional<TMoonPhase> MoonPhaseOnDay(std::int64_t dayNumber) {
    const std::optional<TLunarDate> lunar = almanac::LunarDateOfDay(dayNumber);
    if (!lunar) return std::nullopt;
    const almanac::TLunarYear& months = almanac::LunarYearOf(lunar->Year);
    // The month that holds the day: the last one beginning at or before it.
    std::size_t m = 0;
    while (m + 1 < static_cast<std::size_t>(months.MonthCount) && months.Months[m + 1].FirstDay <= dayNumber) ++m;
    const TLunarYearPhases& phases = PhasesOf(lunar->Year);
    for (std::int32_t q = 0; q < astro::kMoonQuarterCount; ++q) {
        if (phases.Day[m][static_cast<std::size_t>(q)] == dayNumber) return TMoonPhase{q, phases.JdUt[m][static_cast<std::size_t>(q)]};
    }
    return std::nullopt;
}

std::int64_t CivilMinuteOf(double jdUt) noexcept {
    return static_cast<std::int64_t>(
        std::floor((jdUt - almanac::kJdOfDayNumberZero + almanac::CivilOffsetDays(jdUt)) * 1440.0));
}

std::optional<TMoonPhaseMinute> MoonPhaseMinuteOnDay(std::int64_t dayNumber) {
    const std::int64_t tableDay = dayNumber - kQuarterTableFirstDay;
    constexpr std::int64_t kTableDays = std::size(kQuarterMinutes) == 0 ? 0 : kQuarterMinutes[std::size(kQuarterMinutes) - 1] / 1440;
    if (tableDay >= 0 && tableDay < kTableDays) {
        // The first quarter at or after the day's first minute; the day's when it is before the next day's.
        const std::int64_t dayStart = tableDay * 1440;
        // Quarters come every 7.38 days (10,631 minutes) give or take a day: search from there.
        constexpr std::int64_t kCount = static_cast<std::int64_t>(std::size(kQuarterMinutes));
        const std::int64_t guess = std::clamp<std::int64_t>((dayStart - kQuarterMinutes[0]) / 10'631, 0, kCount - 1);
        const std::int32_t* from = std::begin(kQuarterMinutes) + std::max<std::int64_t>(0, guess - 2);
        const std::int32_t* to = std::begin(kQuarterMinutes) + std::min<std::int64_t>(kCount, guess + 3);
        if (*from >= dayStart || (to != std::end(kQuarterMinutes) && *(to - 1) < dayStart)) {
            from = std::begin(kQuarterMinutes);  // not reached: the table's quarters keep to their mean pace
            to = std::end(kQuarterMinutes);
        }
        const std::int32_t* at = std::lower_bound(from, to, dayStart);
        if (at == std::end(kQuarterMinutes) || *at >= dayStart + 1440) return std::nullopt;
        const auto index = at - std::begin(kQuarterMinutes);
        return TMoonPhaseMinute{static_cast<std::int32_t>(index % astro::kMoonQuarterCount),
                                static_cast<std::int32_t>(*at - dayStart)};
    }
    const std::optional<TMoonPhase> phase = MoonPhaseOnDay(dayNumber);
    if (!phase) return std::nullopt;
    const std::int64_t minute = std::clamp<std::int64_t>(CivilMinuteOf(phase->JdUt) - dayNumber * 1440, 0, 1439);
    return TMoonPhaseMinute{phase->Quarter, static_cast<std::int32_t>(minute)};
}

}  // namespace datecalc::seasons
