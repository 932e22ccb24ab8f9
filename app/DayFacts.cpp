#include "app/DayFacts.h"

#include <bit>
#include <memory>
#include <optional>

#include "app/Holidays.h"
#include "app/LunarDays.h"
#include "calendar/almanac/Festivals.h"
#include "calendar/seasons/Seasons.h"
#include "core/DateTime.h"

namespace datecalc {
namespace {

// 休 or 班 as the holiday data marks the day (a notice's days may fall in the year before it), and
// whether the day's year is one without a notice; nothing when the data could not be loaded.
void MarkDay(std::int64_t dayNumber, TDayFacts& facts) {
    const std::shared_ptr<const THolidaySetup> setup = CurrentHolidays();
    if (!setup->Calendar) return;
    const TDayMarking marking = setup->Calendar->MarkOf(dayNumber);
    facts.Computed = marking.Known && marking.Statutory;
    if (marking.Marked) facts.Mark = marking.Kind == TDayKind::Off ? TDayMark::DayOff : TDayMark::WorkDay;
}

}  // namespace

TDayFacts DayFacts(std::int64_t dayNumber) {
    TDayFacts facts;
    const std::optional<TShownAlmanacDay> day = ShownAlmanacDay(dayNumber);
    if (!day) return facts;
    facts.LunarYear = day->Lunar.Year;
    facts.LunarMonth = day->Lunar.Month;
    facts.LunarDay = day->Lunar.Day;
    facts.LeapMonth = day->Lunar.IsLeap;
    facts.MonthName = day->Lunar.MonthName;
    facts.Issued = day->Lunar.Issued;
    if (day->Term >= 0 && day->Term < 24) facts.Term = almanac::SolarTermNames[static_cast<std::size_t>(day->Term)];
    // The lowest bit is the first festival in the order the almanac lists them, lunar ones first.
    if (day->Festivals != 0) {
        facts.Festival = almanac::FestivalNames[static_cast<std::size_t>(std::countr_zero(day->Festivals))];
    }
    MarkDay(dayNumber, facts);
    facts.Marker = seasons::MarkerOnDay(dayNumber);
    const std::optional<seasons::TMoonPhaseMinute> phase = seasons::MoonPhaseMinuteOnDay(dayNumber);
    facts.FullMoon = phase && phase->Quarter == seasons::kFullMoon;
    return facts;
}

}  // namespace datecalc
