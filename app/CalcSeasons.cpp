// Rows 53 to 55: the seasonal markers of a year (三伏, 入梅/出梅, 数九), the quarters of the Moon and
// the 七十二候, on calendar/seasons. Each reads years with the strict reader, one answer per line.
#include <cstdint>
#include <vector>

#include "app/Calculations.h"
#include "app/IcsYear.h"
#include "app/Patterns.h"
#include "app/PentadFile.h"
#include "app/StrictInput.h"
#include "calendar/era/EraTable.h"
#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/seasons/Seasons.h"
#include "core/DateTime.h"
#include "core/Utf.h"

namespace datecalc {
namespace {

using namespace seasons;

// A line "name<TAB>yyyy-mm-dd[<TAB>extra]"; nothing for a day past 9999-12-31 (数九 of the year 9999)
// or before 0001-01-01 (a 候 of the year 1 whose term falls in the year before).
void AddDayLine(TCalcFrame& frame, std::u16string_view name, std::int64_t day, std::u16string_view extra = {}) {
    if (day < kMinDayNumber || day > kMaxDayNumber) return;
    std::u16string& out = frame.Memo1.BeginLine();
    out.append(name).push_back(u'\t');
    AppendWesternDate(out, day);  // Julian before 1582-10-15, marked
    if (!extra.empty()) out.append(u"\t").append(extra);
    frame.Memo1.EndLine();
}

constexpr std::u16string_view kNineNames[kNineCount] = {u"一九", u"二九", u"三九", u"四九", u"五九",
                                                        u"六九", u"七九", u"八九", u"九九"};

}  // namespace

// 指定年份三伏数九
void CalcDogDaysAndNines(TCalcFrame& frame) {
    ForEachYearLine(frame, [&frame](std::int32_t year) {
        const TDogDays dog = DogDaysOf(year);
        AddDayLine(frame, u"初伏", dog.Chu);
        AddDayLine(frame, u"中伏", dog.Zhong, dog.ZhongDays == 20 ? u"20天" : u"10天");
        AddDayLine(frame, u"末伏", dog.Mo);
        AddDayLine(frame, u"出伏", dog.End);
        const TPlumRains plum = PlumRainsOf(year);
        AddDayLine(frame, u"入梅", plum.Start);
        AddDayLine(frame, u"出梅", plum.End);
        const TNines nines = NinesOf(year);
        for (std::int32_t n = 1; n <= kNineCount; ++n) AddDayLine(frame, kNineNames[n - 1], nines.Start(n));
        AddDayLine(frame, u"出九", nines.End());
    });
}

// Its events: the three 伏 over their days, 入梅, 出梅 and the nine 九 over their nine days, with the
// UIDs of the year's file (--ics YEAR); 出伏 and 出九 are the days after 末伏 and 九九.
void EventsDogDaysAndNines(TCalcFrame& frame, TCalendarEvents& events) {
    ForEachYearLine(frame, [&events](std::int32_t year) { AddSeasonalMarkerEvents(year, true, events); });
}

// 指定年份月相时刻
void CalcMoonPhaseTimes(TCalcFrame& frame) {
    ForEachYearLine(frame, [&frame](std::int32_t year) {
        for (const TMoonPhase& phase : MoonPhasesOfYear(year)) {
            std::u16string& out = frame.Memo1.BeginLine();
            out.append(MoonPhaseNames[phase.Quarter]).push_back(u'\t');
            AppendBeijingTime(out, phase.JdUt);
            frame.Memo1.EndLine();
        }
    });
}

// Its events: every quarter at its instant, the full moons with the UIDs of the year's file.
void EventsMoonPhaseTimes(TCalcFrame& frame, TCalendarEvents& events) {
    ForEachYearLine(frame, [&events](std::int32_t year) { AddMoonPhaseEvents(year, true, events); });
}

// 指定年份七十二候: the 候 whose first days fall in the year, in order (冬至's 末候 of the year
// before may begin on 1 January).
void CalcPentads(TCalcFrame& frame) {
    const TPentadNames& names = ShippedPentadNames();  // throws TFailure when the file is missing or bad
    ForEachYearLine(frame, [&frame, &names](std::int32_t year) {
        for (const TPentad& p : PentadsInYear(year)) {
            TText belongs(almanac::SolarTermNames[p.Term]);
            belongs.append(PentadPositionNames[p.Position]);
            AddDayLine(frame, names.Names[static_cast<std::size_t>(p.Index())], p.FirstDay, belongs);
        }
    });
}

// Its events: each 候 of the list over its days, up to the next 候 (at most to 9999-12-31); UIDs
// "2026-pentad-07" by the year of its terms and its place in their list (小寒初候 01), so a 候 has one
// UID in every year's export that holds it.
void EventsPentads(TCalcFrame& frame, TCalendarEvents& events) {
    const TPentadNames& names = ShippedPentadNames();
    ForEachYearLine(frame, [&events, &names](std::int32_t year) {
        const std::vector<TPentad> pentads = PentadsInYear(year);
        const std::int64_t after = year < kMaxYear ? PentadsInYear(year + 1).front().FirstDay : kMaxDayNumber + 1;
        for (std::size_t i = 0; i < pentads.size(); ++i) {
            const TPentad& p = pentads[i];
            const std::int64_t next = i + 1 < pentads.size() ? pentads[i + 1].FirstDay : after;
            const std::int32_t place = p.Index() + 1;
            std::string uid = std::to_string(p.TermYear) + (place < 10 ? "-pentad-0" : "-pentad-") +
                              std::to_string(place) + "@datecalc";
            TIcsEvent e = IcsAllDay(std::move(uid), Utf16ToUtf8(names.Names[static_cast<std::size_t>(p.Index())]),
                                    p.FirstDay, static_cast<std::int32_t>(next - p.FirstDay));
            TText belongs(almanac::SolarTermNames[p.Term]);
            belongs.append(PentadPositionNames[p.Position]);
            e.Description = Utf16ToUtf8(belongs) + "，共" + std::to_string(next - p.FirstDay) + "天";
            e.Category = "七十二候";
            events.push_back(std::move(e));
        }
    });
}

}  // namespace datecalc
