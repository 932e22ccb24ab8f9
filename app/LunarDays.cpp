#include "app/LunarDays.h"

#include "app/Eras.h"
#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/almanac/Festivals.h"
#include "calendar/astro/Instants.h"
#include "calendar/era/IssuedCalendar.h"
#include "calendar/ganzhi/Sexagenary.h"
#include "core/DateTime.h"

namespace datecalc {
namespace {

// Later days and years are not looked up in the era data, so that the file is read only when an
// earlier one is asked for.
const TIssuedCalendar* Issued(const std::shared_ptr<const TEraSetup>& setup) {
    return setup->Issued ? setup->Issued.get() : nullptr;
}

// The new moon nearest the middle of a month's first half: the one the month belongs to.
std::int64_t LunationOfMonth(std::int64_t firstDay) {
    return astro::LunationAtOrBefore(almanac::kJdOfDayNumberZero + static_cast<double>(firstDay) + 10.0);
}

static_assert(kFirstComputedLunarDay == DayNumberFromCivil(kFirstComputedLunarYear, 2, 18));

}  // namespace

std::optional<TShownLunarDay> ShownLunarDay(std::int64_t day) {
    if (day < kMinDayNumber || day > kMaxDayNumber) return std::nullopt;
    return ShownLunarDay(TCivilDay{day, CivilFromDayNumber(day)});
}

std::optional<TShownLunarDay> ShownLunarDay(const TCivilDay& civil) {
    const std::int64_t day = civil.Number;
    std::shared_ptr<const TEraSetup> setup;  // kept alive while `issued` is used
    if (day < kFirstComputedLunarDay) setup = CurrentEras();
    if (const TIssuedCalendar* issued = setup ? Issued(setup) : nullptr; issued && day >= kMinDayNumber) {
        if (const TIssuedMonth* month = issued->MonthOfDay(day)) {
            TShownLunarDay shown;
            shown.Year = month->LunarYear;
            shown.Month = IssuedMonthNumber(*month);
            shown.IsLeap = IsLeapMonth(*month);
            shown.Day = static_cast<std::int32_t>(day - month->First) + 1;
            shown.MonthName = IssuedMonthName(*month);
            const TIssuedMonth* next = month + 1 < issued->Months.data() + issued->Months.size() ? month + 1 : nullptr;
            shown.LastOfYear = day + 1 == month->First + month->Length &&
                               (next ? next->StartsYear : day + 1 == issued->EndDay());
            shown.Issued = true;
            return shown;
        }
    }
    const std::optional<TLunarDate> lunar = almanac::LunarDateOfDay(civil);
    if (!lunar) return std::nullopt;
    TShownLunarDay shown;
    shown.Year = lunar->Year;
    shown.Month = lunar->Month;
    shown.IsLeap = lunar->IsLeap;
    shown.Day = lunar->Day;
    shown.MonthName = IssuedMonthName(lunar->IsLeap ? TEraMonthKind::Leap : TEraMonthKind::Plain,
                                      static_cast<std::uint8_t>(lunar->Month));
    shown.LastOfYear = day + 1 == almanac::LunarYearOf(lunar->Year).EndDay;
    return shown;
}

std::optional<TShownAlmanacDay> ShownAlmanacDay(std::int64_t day) {
    if (day < kMinDayNumber || day > kMaxDayNumber) return std::nullopt;
    return ShownAlmanacDay(TCivilDay{day, CivilFromDayNumber(day)});
}

std::optional<TShownAlmanacDay> ShownAlmanacDay(const TCivilDay& day) {
    const std::optional<TShownLunarDay> lunar = ShownLunarDay(day);
    if (!lunar) return std::nullopt;
    const std::int32_t term = almanac::SolarTermOnDay(day);
    const TLunarDate date{lunar->Year, lunar->Month, lunar->Day, lunar->IsLeap};
    return TShownAlmanacDay{*lunar, term, almanac::FestivalsOn(day, date, lunar->LastOfYear, term)};
}

TShownLunarYear ShownLunarYear(std::int32_t year) {
    TShownLunarYear shown;
    std::shared_ptr<const TEraSetup> setup;
    if (year < kFirstComputedLunarYear) setup = CurrentEras();
    if (const TIssuedCalendar* issued = setup ? Issued(setup) : nullptr) {
        const std::span<const TIssuedMonth> months = issued->YearMonths(year);
        if (!months.empty()) {
            for (const TIssuedMonth& m : months) {
                shown.Months.push_back({IssuedMonthNumber(m), IsLeapMonth(m), IssuedMonthName(m), m.First, m.Length,
                                        LunationOfMonth(m.First)});
            }
            shown.Issued = true;
            return shown;
        }
    }
    const almanac::TLunarYear& computed = almanac::LunarYearOf(year);
    for (std::int32_t k = 0; k < computed.MonthCount; ++k) {
        const almanac::TLunarMonth& m = computed.Months[static_cast<std::size_t>(k)];
        shown.Months.push_back({m.Month, m.IsLeap,
                                IssuedMonthName(m.IsLeap ? TEraMonthKind::Leap : TEraMonthKind::Plain,
                                                static_cast<std::uint8_t>(m.Month)),
                                m.FirstDay, m.Days, m.Lunation});
    }
    return shown;
}

std::optional<std::int64_t> ShownDayOfLunarDate(const TLunarDate& date, bool* issued) {
    if (issued) *issued = false;
    if (date.Year < 1 || date.Year > almanac::kLastLunarYear || date.Month < 1 || date.Month > 12 || date.Day < 1 ||
        date.Day > 30) {
        return std::nullopt;
    }
    const TShownLunarYear year = ShownLunarYear(date.Year);
    if (!year.Issued) return almanac::DayNumberOfLunarDate(date);
    if (issued) *issued = true;
    for (const TShownLunarMonth& m : year.Months) {
        if (m.Month == date.Month && m.IsLeap == date.IsLeap) {
            if (date.Day > m.Days) return std::nullopt;
            return m.FirstDay + date.Day - 1;
        }
    }
    return std::nullopt;
}

namespace {

std::int32_t ShownMonthDays(std::int32_t year, std::int32_t month, bool isLeap) {
    if (year < 1 || year > almanac::kLastLunarYear) return 0;
    for (const TShownLunarMonth& m : ShownLunarYear(year).Months) {
        if (m.Month == month && m.IsLeap == isLeap) return m.Days;
    }
    return 0;
}

std::optional<std::int64_t> ShownDayOf(const TLunarDate& date) { return ShownDayOfLunarDate(date); }

std::optional<std::int32_t> ShownYearOfDay(std::int64_t day) {
    const std::optional<TShownLunarDay> shown = ShownLunarDay(day);
    if (!shown) return std::nullopt;
    return shown->Year;
}

}  // namespace

const almanac::TLunarCalendarSource kShownLunarCalendar = {ShownMonthDays, ShownDayOf, ShownYearOfDay};

TText EraDataNote() {
    const std::shared_ptr<const TEraSetup> setup = CurrentEras();
    if (setup->Issued) return {};
    return TText(u"年号数据不可用（") + setup->Failure + TText(u"），1912年以前的农历也按现行规则推算");
}

}  // namespace datecalc

namespace datecalc {

void NoteLunarCalendar(TResultArea& area, bool issued, bool early) {
    if (issued) area.AddNote(kIssuedMonthsNote);
    if (early) {
        if (const TText note = EraDataNote(); !note.empty()) area.AddNote(note);
    }
}

void AppendLunarDayText(TText& out, const TShownLunarDay& date) {
    out.append(YearGanZhi(date.Year)).append(u"年");
    out.append(date.MonthName).append(almanac::LunarDayName(date.Day));
}

}  // namespace datecalc
