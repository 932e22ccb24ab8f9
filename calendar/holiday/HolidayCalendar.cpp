#include "calendar/holiday/HolidayCalendar.h"

#include <algorithm>

#include "calendar/holiday/FestivalDays.h"
#include "core/DateTime.h"
#include "core/Failure.h"

namespace datecalc {
namespace {

[[noreturn]] void ThrowNoData(std::int32_t year) { throw TFailure(NoHolidayDataMessage(year)); }

std::int32_t YearOfDay(std::int64_t day) noexcept { return CivilFromDayNumber(day).Year; }
std::int64_t FirstDay(std::int32_t year) noexcept { return DayNumberFromCivil(year, 1, 1); }
std::int64_t LastDay(std::int32_t year) noexcept { return DayNumberFromCivil(year, 12, 31); }

// Day 0 (1899-12-30) was a Saturday; Monday..Friday are 2..6 in this count.
bool IsWeekend(std::int64_t day) noexcept {
    const std::int64_t w = ((day % 7) + 7) % 7;  // 0 = Saturday, 1 = Sunday
    return w <= 1;
}

// Mondays to Fridays in the days first..last: five in every whole week, then at most six days.
std::int64_t WeekdaysIn(std::int64_t first, std::int64_t last) noexcept {
    if (last < first) return 0;
    const std::int64_t weeks = (last - first + 1) / 7;
    std::int64_t n = 5 * weeks;
    for (std::int64_t d = first + 7 * weeks; d <= last; ++d) n += IsWeekend(d) ? 0 : 1;
    return n;
}

void AddRun(std::vector<THolidayEntry>& out, std::u16string_view name, std::int64_t first, std::int32_t days) {
    for (std::int32_t i = 0; i < days; ++i) out.push_back({first + i, TDayKind::Off, TText(name), 0});
}

std::int64_t Need(std::optional<std::int64_t> day, std::int32_t year) {
    if (!day) ThrowNoData(year);
    return *day;
}

void NoteYear(std::vector<std::int32_t>& years, std::int32_t year) {
    if (std::find(years.begin(), years.end(), year) == years.end()) years.push_back(year);
}

}  // namespace

TText NoHolidayDataMessage(std::int32_t year) {
    return FormatText(u"没有%d年的法定节假日数据", {std::int64_t{year}});
}

TText StatutoryNote(const std::vector<std::int32_t>& years) {
    TText note;
    for (std::size_t i = 0; i < years.size();) {
        std::size_t j = i;
        while (j + 1 < years.size() && years[j + 1] == years[j] + 1) ++j;
        if (!note.empty()) note.append(u"、");
        AppendInt(note, years[i]);
        if (j > i) {
            note.append(u"至");
            AppendInt(note, years[j]);
        }
        note.append(u"年");
        i = j + 1;
    }
    note.append(u"按放假办法推算（含补假，未含调休）");
    return note;
}

// The 全国年节及纪念日放假办法 as revised in 1999 (in force 2000-2007), 2007 (2008-2013), 2013
// (2014-2024) and 2024 (from 2025). Each of these holidays is a day off for everyone, and the
// 办法 makes such a day up on a working day when it falls on a Saturday or Sunday (补假). A holiday
// that falls on another's day (中秋 on one of the three days of 国庆) is made up the same way, so
// both keep their days, as the 2009 and 2020 arrangements kept them.
std::vector<THolidayEntry> StatutoryDays(std::int32_t year) {
    if (year < kFirstStatutoryYear || !HasFestivalDays(year)) ThrowNoData(year);
    std::vector<THolidayEntry> days;
    AddRun(days, u"元旦", FirstDay(year), 1);
    const std::int64_t newYear = Need(LunarNewYearDay(year), year);  // 正月初一
    if (year <= 2007 || (year >= 2014 && year <= 2024)) AddRun(days, u"春节", newYear, 3);      // 初一至初三
    else if (year <= 2013) AddRun(days, u"春节", newYear - 1, 3);                                // 除夕至初二
    else AddRun(days, u"春节", newYear - 1, 4);                                                  // 除夕至初三
    if (year >= 2008) AddRun(days, u"清明节", Need(QingmingDay(year), year), 1);
    const std::int32_t labourDays = year <= 2007 ? 3 : year <= 2024 ? 1 : 2;
    AddRun(days, u"劳动节", DayNumberFromCivil(year, 5, 1), labourDays);
    const std::int64_t nationalDay = DayNumberFromCivil(year, 10, 1);
    bool midAutumnInNationalDay = false;
    if (year >= 2008) {
        AddRun(days, u"端午节", Need(LunarDateDay(year, 5, 5), year), 1);
        // 中秋 on one of the three days of 国庆: the days of both are named after both.
        const std::int64_t midAutumn = Need(LunarDateDay(year, 8, 15), year);
        midAutumnInNationalDay = midAutumn >= nationalDay && midAutumn <= nationalDay + 2;
        AddRun(days, midAutumnInNationalDay ? u"国庆节、中秋节" : u"中秋节", midAutumn, 1);
    }
    AddRun(days, midAutumnInNationalDay ? u"国庆节、中秋节" : u"国庆节", nationalDay, 3);
    std::stable_sort(days.begin(), days.end(), [](const THolidayEntry& a, const THolidayEntry& b) { return a.Day < b.Day; });

    // 补假: a holiday day on a weekend, or on a day an earlier holiday day already took, gets the
    // first following Monday to Friday that is no holiday day and no earlier 补假 day.
    std::vector<std::int64_t> taken;
    for (const THolidayEntry& e : days) taken.push_back(e.Day);
    std::vector<THolidayEntry> result;
    std::int64_t previous = 0;
    for (const THolidayEntry& e : days) {
        const bool repeated = !result.empty() && previous == e.Day;
        previous = e.Day;
        if (!repeated) result.push_back(e);
        if (!repeated && !IsWeekend(e.Day)) continue;
        std::int64_t substitute = e.Day + 1;
        while (IsWeekend(substitute) || std::find(taken.begin(), taken.end(), substitute) != taken.end()) ++substitute;
        taken.push_back(substitute);
        result.push_back({substitute, TDayKind::Off, e.Name, 0});
    }
    std::stable_sort(result.begin(), result.end(), [](const THolidayEntry& a, const THolidayEntry& b) { return a.Day < b.Day; });
    // The weekend between a holiday's days and its 补假 is listed under its name, as the notices list
    // a run of days off whole ("X至Y放假"); the weekend is off in any case.
    std::vector<THolidayEntry> runs;
    for (std::size_t i = 0; i < result.size(); ++i) {
        runs.push_back(result[i]);
        if (i + 1 == result.size() || result[i + 1].Name != result[i].Name) continue;
        bool weekendGap = true;
        for (std::int64_t d = result[i].Day + 1; d < result[i + 1].Day; ++d) weekendGap = weekendGap && IsWeekend(d);
        if (!weekendGap) continue;
        for (std::int64_t d = result[i].Day + 1; d < result[i + 1].Day; ++d) runs.push_back({d, TDayKind::Off, result[i].Name, 0});
    }
    return runs;
}

THolidayCalendar::THolidayCalendar(THolidayData data)
    : data_(std::move(data)), years_(kMaxYear), ready_(std::make_unique<std::once_flag[]>(kMaxYear)) {
    for (const auto& [year, y] : data_.Years) {
        if (year >= kMinYear && year <= kMaxYear) years_[static_cast<std::size_t>(year - 1)].Source = TSource::Official;
        for (const THolidayEntry& e : y.Entries) {
            const std::int32_t markYear = YearOfDay(e.Day);
            if (markYear >= kMinYear && markYear <= kMaxYear) {
                years_[static_cast<std::size_t>(markYear - 1)].Marks.push_back({e.Day, e.Kind});
            }
        }
    }
}

// Completes a year on its first use: a year from kFirstStatutoryYear on without a notice takes its
// statutory days (beside any day a neighbouring year's notice lists in it), then the year's marks
// are sorted and its working days counted.
void THolidayCalendar::Complete(std::int32_t year, TYear& y) const {
    if (y.Source == TSource::None && year >= kFirstStatutoryYear && HasFestivalDays(year)) {
        y.Source = TSource::Statutory;
        for (const THolidayEntry& e : StatutoryDays(year)) {
            const bool listed = std::any_of(y.Marks.begin(), y.Marks.end(), [&](const TMark& m) { return m.Day == e.Day; });
            if (!listed) y.Marks.push_back({e.Day, TDayKind::Off});
        }
    }
    std::sort(y.Marks.begin(), y.Marks.end(), [](const TMark& a, const TMark& b) { return a.Day < b.Day; });
    if (y.Source == TSource::None) return;
    std::int64_t n = WeekdaysIn(FirstDay(year), LastDay(year));
    for (const TMark& m : y.Marks) {
        if (m.Kind == TDayKind::Off && !IsWeekend(m.Day)) --n;
        if (m.Kind == TDayKind::Work && IsWeekend(m.Day)) ++n;
    }
    y.WorkingDays = n;
}

std::int64_t THolidayCalendar::WorkedWeekendDaysAfter(std::int64_t day) const noexcept {
    std::int64_t n = 0;
    for (const auto& [year, y] : data_.Years) {
        for (const THolidayEntry& e : y.Entries) n += e.Day > day && e.Kind == TDayKind::Work && IsWeekend(e.Day);
    }
    return n;
}

const THolidayCalendar::TYear& THolidayCalendar::YearOf(std::int32_t year) const {
    if (year < kMinYear || year > kMaxYear) ThrowNoData(year);
    const auto index = static_cast<std::size_t>(year - 1);
    TYear& y = years_[index];
    std::call_once(ready_[index], [&] { Complete(year, y); });
    if (y.Source == TSource::None) ThrowNoData(year);
    return y;
}

bool THolidayCalendar::Working(const TYear& y, std::int64_t day) const noexcept {
    const auto it = std::lower_bound(y.Marks.begin(), y.Marks.end(), day,
                                     [](const TMark& m, std::int64_t d) { return m.Day < d; });
    if (it != y.Marks.end() && it->Day == day) return it->Kind == TDayKind::Work;
    return !IsWeekend(day);
}

bool THolidayCalendar::IsWorkingDay(std::int64_t day) const { return Working(YearOf(YearOfDay(day)), day); }

TWorkingShift THolidayCalendar::WorkingDaysLater(std::int64_t start, std::int64_t count) const {
    TWorkingShift result{start, {}};
    if (count == 0) return result;
    // Each working day takes at least one day: a count past the first or last writable day cannot fit.
    if (count > 0 ? count > kMaxDayNumber - start : -count > start - kMinDayNumber) ThrowDateEncodeError();
    // Nor can a count past every weekday to 9999-12-31 and every weekend day the notices mark as
    // worked: days off only lower the number, so no year has to be completed to know.
    if (count > 0 && count > WeekdaysIn(start + 1, kMaxDayNumber) + WorkedWeekendDaysAfter(start)) ThrowDateEncodeError();
    const std::int64_t step = count > 0 ? 1 : -1;
    std::int64_t remaining = count > 0 ? count : -count;
    std::int64_t day = start;
    while (true) {
        const std::int64_t next = day + step;
        if (next > kMaxDayNumber || next < kMinDayNumber) ThrowDateEncodeError();
        const std::int32_t year = YearOfDay(next);
        const TYear& y = YearOf(year);
        if (y.Source == TSource::Statutory) NoteYear(result.StatutoryYears, year);
        // A whole year that cannot hold the rest: skip it at once.
        if (next == (step > 0 ? FirstDay(year) : LastDay(year)) && remaining > y.WorkingDays) {
            remaining -= y.WorkingDays;
            day = step > 0 ? LastDay(year) : FirstDay(year);
            continue;
        }
        day = next;
        if (Working(y, day) && --remaining == 0) break;
    }
    std::sort(result.StatutoryYears.begin(), result.StatutoryYears.end());
    result.Day = day;
    return result;
}

TWorkingCount THolidayCalendar::WorkingDaysBetween(std::int64_t a, std::int64_t b) const {
    TWorkingCount result{0, {}};
    const std::int64_t last = std::max(a, b);
    for (std::int64_t day = std::min(a, b); day <= last;) {
        const std::int32_t year = YearOfDay(day);
        const TYear& y = YearOf(year);
        if (y.Source == TSource::Statutory) NoteYear(result.StatutoryYears, year);
        if (day == FirstDay(year) && LastDay(year) <= last) {
            result.Count += y.WorkingDays;
            day = LastDay(year) + 1;
            continue;
        }
        if (Working(y, day)) ++result.Count;
        ++day;
    }
    return result;
}

TArrangement THolidayCalendar::Arrangement(std::int32_t year) const {
    const TYear& y = YearOf(year);
    TArrangement result{y.Source == TSource::Statutory, {}};
    const std::vector<THolidayEntry> statutory = result.Statutory ? StatutoryDays(year) : std::vector<THolidayEntry>{};
    const std::vector<THolidayEntry>& entries = result.Statutory ? statutory : data_.Years.at(year).Entries;
    for (const THolidayEntry& e : entries) {
        if (e.Kind == TDayKind::Off && !result.Items.empty()) {
            TArrangementItem& prev = result.Items.back();
            if (prev.Kind == TDayKind::Off && prev.Name == e.Name && prev.Last + 1 == e.Day) {
                prev.Last = e.Day;
                continue;
            }
        }
        result.Items.push_back({e.Name, e.Kind, e.Day, e.Day});
    }
    return result;
}

}  // namespace datecalc
