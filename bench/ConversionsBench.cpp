// The lunar conversions against ICU's Chinese calendar, over the same spread of dates.
#include <benchmark/benchmark.h>
#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>
#include <vector>

#include "app/Params.h"
#include "bench/Cycle.h"
#include "calendar/lunar/LunarToSolar.h"
#include "calendar/lunar/SolarToLunar.h"

namespace {

using namespace datecalc;

// Every 7th day of 1901-2050, so successive calls touch different months and years.
std::vector<TDateTime> SpreadOfDays() {
    std::vector<TDateTime> days;
    for (double d = MakeDate(1901, 1, 1); d <= MakeDate(2050, 12, 31); d += 7) days.push_back(d);
    return days;
}

std::vector<TLunarDate> SpreadOfLunarDates() {
    std::vector<TLunarDate> dates;
    for (std::int32_t y = 1901; y <= 2099; ++y)
        for (std::int32_t m = 1; m <= 12; ++m)
            for (std::int32_t d = 1; d <= 29; d += 4) dates.push_back({y, m, d, false});
    return dates;
}

void BM_SolarToLunarCode(benchmark::State& state) {
    CycleThrough(state, SpreadOfDays(), [](TDateTime day) { benchmark::DoNotOptimize(SolarToLunarCode(day)); });
}
BENCHMARK(BM_SolarToLunarCode);

void BM_SolarToLunarText(benchmark::State& state) {
    TText out;
    CycleThrough(state, SpreadOfDays(), [&out](TDateTime day) {
        out.clear();
        AppendSolarToLunarText(out, day);
        benchmark::DoNotOptimize(out.data());
    });
}
BENCHMARK(BM_SolarToLunarText);

void BM_LunarToSolar(benchmark::State& state) {
    CycleThrough(state, SpreadOfLunarDates(),
                 [](const TLunarDate& date) { benchmark::DoNotOptimize(LunarToSolar(date)); });
}
BENCHMARK(BM_LunarToSolar);

constexpr double kMsPerDayIcu = 86'400'000.0;
constexpr double kUnixEpochDay = 25'569.0;
constexpr std::int32_t kChineseEraOffset = 2637;  // ICU's extended year = Gregorian year + 2637

std::unique_ptr<icu::Calendar> IcuChineseCalendar() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> cal(
        icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), icu::Locale("zh_CN@calendar=chinese"), status));
    if (U_FAILURE(status)) return nullptr;
    return cal;
}

void BM_IcuSolarToLunar(benchmark::State& state) {
    const auto days = SpreadOfDays();
    auto cal = IcuChineseCalendar();
    if (!cal) {
        state.SkipWithError("ICU Chinese calendar unavailable");
        return;
    }
    CycleThrough(state, days, [&cal](TDateTime day) {
        UErrorCode status = U_ZERO_ERROR;
        cal->setTime((day - kUnixEpochDay) * kMsPerDayIcu, status);
        const std::int32_t code = 100 * (cal->get(UCAL_MONTH, status) + 1) + cal->get(UCAL_DATE, status);
        benchmark::DoNotOptimize(cal->get(UCAL_IS_LEAP_MONTH, status) ? -code : code);
    });
}
BENCHMARK(BM_IcuSolarToLunar);

void BM_IcuLunarToSolar(benchmark::State& state) {
    const auto dates = SpreadOfLunarDates();
    auto cal = IcuChineseCalendar();
    if (!cal) {
        state.SkipWithError("ICU Chinese calendar unavailable");
        return;
    }
    CycleThrough(state, dates, [&cal](const TLunarDate& date) {
        UErrorCode status = U_ZERO_ERROR;
        cal->clear();
        cal->set(UCAL_EXTENDED_YEAR, date.Year + kChineseEraOffset);
        cal->set(UCAL_MONTH, date.Month - 1);
        cal->set(UCAL_IS_LEAP_MONTH, 0);
        cal->set(UCAL_DATE, date.Day);
        benchmark::DoNotOptimize(cal->getTime(status));
    });
}
BENCHMARK(BM_IcuLunarToSolar);

void BM_ParseDateTimeLine(benchmark::State& state) {
    const std::u16string_view lines[] = {u"20190112:231239", u"2019-01-12", u"20200229", u"abc"};
    std::size_t i = 0;
    for (auto _ : state) {
        TDateTime v = 0;
        benchmark::DoNotOptimize(ParseDateTimeLine(lines[i], v));
        benchmark::DoNotOptimize(v);
        i = (i + 1) & 3;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseDateTimeLine);

}  // namespace
