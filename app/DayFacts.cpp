#include "app/DayFacts.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <optional>
#include <vector>

#include "app/Holidays.h"
#include "calendar/almanac/Festivals.h"
#include "calendar/seasons/Seasons.h"
#include "core/DateTime.h"

namespace datecalc {
namespace {

// 休 or 班 as the official notices in the holiday data set the day; nothing for a day no notice
// names, or when the data could not be loaded. A notice's days may fall in the year before it.
TDayMark OfficialMark(std::int64_t dayNumber) {
    const std::shared_ptr<const THolidaySetup> setup = CurrentHolidays();
    if (!setup->Calendar) return TDayMark::None;
    const THolidayData& data = setup->Calendar->Data();
    const std::int32_t year = CivilFromDayNumber(dayNumber).Year;
    for (const std::int32_t noticeYear : {year, year + 1}) {
        const auto found = data.Years.find(noticeYear);
        if (found == data.Years.end()) continue;
        const std::vector<THolidayEntry>& entries = found->second.Entries;  // in date order
        const auto entry = std::lower_bound(entries.begin(), entries.end(), dayNumber,
                                            [](const THolidayEntry& e, std::int64_t day) { return e.Day < day; });
        if (entry != entries.end() && entry->Day == dayNumber) {
            return entry->Kind == TDayKind::Off ? TDayMark::DayOff : TDayMark::WorkDay;
        }
    }
    return TDayMark::None;
}

}  // namespace

TDayFacts DayFacts(std::int64_t dayNumber) {
    TDayFacts facts;
    const std::optional<almanac::TAlmanacDay> day = almanac::AlmanacDayOf(dayNumber);
    if (!day) return facts;
    facts.LunarYear = day->Lunar.Year;
    facts.LunarMonth = day->Lunar.Month;
    facts.LunarDay = day->Lunar.Day;
    facts.LeapMonth = day->Lunar.IsLeap;
    if (day->Term >= 0 && day->Term < 24) facts.Term = almanac::SolarTermNames[static_cast<std::size_t>(day->Term)];
    // The lowest bit is the first festival in the order the almanac lists them, lunar ones first.
    if (day->Festivals != 0) {
        facts.Festival = almanac::FestivalNames[static_cast<std::size_t>(std::countr_zero(day->Festivals))];
    }
    facts.Marker = seasons::MarkerOnDay(dayNumber);
    const std::optional<seasons::TMoonPhase> phase = seasons::MoonPhaseOnDay(dayNumber);
    facts.FullMoon = phase && phase->Quarter == seasons::kFullMoon;
    facts.Mark = OfficialMark(dayNumber);
    return facts;
}

}  // namespace datecalc
