#include "calendar/holiday/FestivalDays.h"

#include "calendar/almanac/ChineseCalendar.h"

namespace datecalc {
namespace {
constexpr std::int32_t kQingmingTerm = 6;  // index into almanac::SolarTermNames
static_assert(almanac::SolarTermNames[kQingmingTerm] == u"清明");
}  // namespace

std::optional<std::int64_t> LunarNewYearDay(std::int32_t year) {
    if (!HasFestivalDays(year)) return std::nullopt;
    return almanac::LunarYearOf(year).Months[0].FirstDay;
}

std::optional<std::int64_t> LunarDateDay(std::int32_t year, std::int32_t month, std::int32_t day) {
    if (!HasFestivalDays(year)) return std::nullopt;
    return almanac::DayNumberOfLunarDate({year, month, day, false});
}

// The one term straight from the engine: a statutory year needs no other, and a long count of
// working days completes thousands of years.
std::optional<std::int64_t> QingmingDay(std::int32_t year) {
    if (!HasFestivalDays(year)) return std::nullopt;
    return almanac::CivilDayOf(almanac::SolarTermJdUt(year, kQingmingTerm));
}

}  // namespace datecalc
