#include "calendar/almanac/Festivals.h"

#include <array>

namespace datecalc::almanac {
namespace {

// Festivals on a fixed day of a regular lunar month: month, day, festival.
struct TLunarFestival {
    std::int32_t Month;
    std::int32_t Day;
    TFestival Festival;
};
constexpr TLunarFestival kLunarFestivals[] = {
    {1, 1, kSpringFestival}, {1, 15, kLanternFestival}, {2, 2, kDragonHead}, {5, 5, kDragonBoat},
    {7, 7, kQixi},           {7, 15, kGhostFestival},   {8, 15, kMidAutumn}, {9, 9, kDoubleNinth},
    {12, 8, kLaba},          {12, 23, kLittleNewYear},
};

// Festivals on a fixed Gregorian day: month, day, festival.
constexpr TLunarFestival kGregorianFestivals[] = {
    {1, 1, kNewYearsDay}, {5, 1, kLabourDay}, {10, 1, kNationalDay}};

constexpr std::uint32_t Bit(TFestival f) { return std::uint32_t{1} << f; }

// The festivals of each month and day of a list, looked up in one step:
// layout [month 1..12][day 1..31] (index 0 unused) -> festival bits.
using TDayBits = std::array<std::array<std::uint32_t, 32>, 13>;
template <std::size_t N>
constexpr TDayBits BitsByDay(const TLunarFestival (&list)[N]) {
    TDayBits bits{};
    for (const TLunarFestival& f : list) bits[static_cast<std::size_t>(f.Month)][static_cast<std::size_t>(f.Day)] |= Bit(f.Festival);
    return bits;
}
constexpr TDayBits kLunarFestivalBits = BitsByDay(kLunarFestivals);
constexpr TDayBits kGregorianFestivalBits = BitsByDay(kGregorianFestivals);

}  // namespace

std::optional<TAlmanacDay> AlmanacDayOf(std::int64_t dayNumber) {
    const std::optional<TLunarDate> lunar = LunarDateOfDay(dayNumber);
    if (!lunar) return std::nullopt;
    const std::int32_t term = SolarTermOnDay(dayNumber);
    const bool lastOfYear = dayNumber + 1 == LunarYearOf(lunar->Year).EndDay;
    return TAlmanacDay{*lunar, term, FestivalsOn(dayNumber, *lunar, lastOfYear, term)};
}

std::uint32_t FestivalsOn(const TCivilDay& day, const TLunarDate& lunar, bool lastOfLunarYear, std::int32_t term) {
    std::uint32_t festivals = 0;
    if (!lunar.IsLeap && lunar.Month >= 1 && lunar.Month <= 12 && lunar.Day >= 1 && lunar.Day <= 30) {
        festivals |= kLunarFestivalBits[static_cast<std::size_t>(lunar.Month)][static_cast<std::size_t>(lunar.Day)];
    }
    if (lastOfLunarYear) festivals |= Bit(kNewYearsEve);
    if (term == 6) festivals |= Bit(kQingming);
    if (term == 23) festivals |= Bit(kWinterSolstice);
    return festivals |
           kGregorianFestivalBits[static_cast<std::size_t>(day.Parts.Month)][static_cast<std::size_t>(day.Parts.Day)];
}

std::uint32_t FestivalsOn(std::int64_t dayNumber, const TLunarDate& lunar, bool lastOfLunarYear, std::int32_t term) {
    return FestivalsOn(TCivilDay{dayNumber, CivilFromDayNumber(dayNumber)}, lunar, lastOfLunarYear, term);
}

std::uint32_t FestivalsOfDay(std::int64_t dayNumber) {
    const std::optional<TAlmanacDay> day = AlmanacDayOf(dayNumber);
    return day ? day->Festivals : 0;
}

}  // namespace datecalc::almanac
