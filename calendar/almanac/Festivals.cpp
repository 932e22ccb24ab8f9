#include "calendar/almanac/Festivals.h"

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

}  // namespace

std::optional<TAlmanacDay> AlmanacDayOf(std::int64_t dayNumber) {
    const std::optional<TLunarDate> lunar = LunarDateOfDay(dayNumber);
    if (!lunar) return std::nullopt;
    const std::int32_t term = SolarTermOnDay(dayNumber);
    const bool lastOfYear = dayNumber + 1 == LunarYearOf(lunar->Year).EndDay;
    return TAlmanacDay{*lunar, term, FestivalsOn(dayNumber, *lunar, lastOfYear, term)};
}

std::uint32_t FestivalsOn(std::int64_t dayNumber, const TLunarDate& lunar, bool lastOfLunarYear, std::int32_t term) {
    std::uint32_t festivals = 0;
    if (!lunar.IsLeap) {
        for (const TLunarFestival& f : kLunarFestivals) {
            if (f.Month == lunar.Month && f.Day == lunar.Day) festivals |= Bit(f.Festival);
        }
    }
    if (lastOfLunarYear) festivals |= Bit(kNewYearsEve);
    if (term == 6) festivals |= Bit(kQingming);
    if (term == 23) festivals |= Bit(kWinterSolstice);
    const TDateParts date = CivilFromDayNumber(dayNumber);
    for (const TLunarFestival& f : kGregorianFestivals) {
        if (f.Month == date.Month && f.Day == date.Day) festivals |= Bit(f.Festival);
    }
    return festivals;
}

std::uint32_t FestivalsOfDay(std::int64_t dayNumber) {
    const std::optional<TAlmanacDay> day = AlmanacDayOf(dayNumber);
    return day ? day->Festivals : 0;
}

}  // namespace datecalc::almanac
