#include "app/DayFacts.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/Holidays.h"
#include "calendar/ganzhi/SolarTerms.h"
#include "calendar/lunar/SolarToLunar.h"
#include "core/DateTime.h"

namespace datecalc {
namespace {

struct TLunarFestival {
    std::int32_t Month;
    std::int32_t Day;
    std::u16string_view Name;
};
// Regular months only; 除夕, the last day of the year, is found from the day after it.
constexpr TLunarFestival kLunarFestivals[] = {
    {1, 1, u"春节"}, {1, 15, u"元宵"}, {2, 2, u"龙抬头"}, {5, 5, u"端午"}, {7, 7, u"七夕"},  {7, 15, u"中元"},
    {8, 15, u"中秋"}, {9, 9, u"重阳"}, {12, 8, u"腊八"}, {12, 23, u"小年"},
};

struct TSolarFestival {
    std::int32_t Month;
    std::int32_t Day;
    std::u16string_view Name;
};
constexpr TSolarFestival kSolarFestivals[] = {{1, 1, u"元旦"}, {5, 1, u"劳动节"}, {10, 1, u"国庆节"}};

// The solar terms that are festivals as well.
constexpr std::u16string_view kTermFestivals[] = {u"清明", u"冬至"};

bool InLunarTable(std::int64_t dayNumber) {
    const std::int32_t year = CivilFromDayNumber(dayNumber).Year;
    return year >= kFirstSolarYear && year <= kLastSolarYear;
}

std::u16string_view TermBeginningOn(std::int64_t dayNumber) {
    const auto day = static_cast<TDateTime>(dayNumber);
    const std::u16string_view term = SolarTermName(day);
    return term != SolarTermName(day - 1) ? term : std::u16string_view();
}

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
    if (dayNumber < kMinDayNumber || dayNumber > kMaxDayNumber) return facts;
    const auto day = static_cast<TDateTime>(dayNumber);
    if (InLunarTable(dayNumber)) {
        const std::int32_t code = SolarToLunarCode(day);
        if (code != 0) {
            const std::int32_t packed = code < 0 ? -code : code;
            facts.LunarYear = LunarYearOf(day);
            facts.LunarMonth = packed / 100;
            facts.LunarDay = packed % 100;
            facts.LeapMonth = code < 0;
        }
    }
    if (dayNumber > kMinDayNumber) facts.Term = TermBeginningOn(dayNumber);

    if (facts.LunarMonth != 0 && !facts.LeapMonth) {
        for (const auto& f : kLunarFestivals) {
            if (f.Month == facts.LunarMonth && f.Day == facts.LunarDay) facts.Festival = f.Name;
        }
    }
    if (facts.Festival.empty() && dayNumber < kMaxDayNumber && InLunarTable(dayNumber + 1) &&
        SolarToLunarCode(day + 1) == 101) {
        facts.Festival = u"除夕";
    }
    if (facts.Festival.empty()) {
        for (const std::u16string_view term : kTermFestivals) {
            if (facts.Term == term) facts.Festival = term;
        }
    }
    if (facts.Festival.empty()) {
        const TDateParts civil = CivilFromDayNumber(dayNumber);
        for (const auto& f : kSolarFestivals) {
            if (f.Month == civil.Month && f.Day == civil.Day) facts.Festival = f.Name;
        }
    }
    facts.Mark = OfficialMark(dayNumber);
    return facts;
}

}  // namespace datecalc
