#include "calendar/era/IssuedCalendar.h"

#include <algorithm>
#include <array>
#include <optional>

#include "calendar/almanac/ChineseCalendar.h"
#include "core/DateTime.h"

namespace datecalc {
namespace {

// A lunar year's number: the Gregorian year of its first day plus this many days.
constexpr std::int64_t kYearNumberShift = 45;
// A gap in every regime's data longer than this ends the line (the shipped data's longest is 236
// days, 1332-12-18 to 1333-08-10).
constexpr std::int64_t kLongestComputedGap = 400;

bool IsUsualLength(std::int64_t days) { return days == 29 || days == 30; }

bool StartsLunarYear(TEraMonthKind kind, std::uint8_t number) {
    return (kind == TEraMonthKind::Plain && number == 1) || (kind == TEraMonthKind::Branch && number == 0);
}

// Leap names by the month they follow, index = month 1..12 (index 0 unused).
constexpr std::u16string_view kLeapNames[1 + 12] = {
    u"", u"闰正月", u"闰二月", u"闰三月", u"闰四月", u"闰五月", u"闰六月",
    u"闰七月", u"闰八月", u"闰九月", u"闰十月", u"闰冬月", u"闰腊月"};
// 后N月, index = N (the Qin and early Han put their leap month after 九月 only).
constexpr std::u16string_view kLaterNames[1 + 12] = {
    u"", u"后正月", u"后二月", u"后三月", u"后四月", u"后五月", u"后六月",
    u"后七月", u"后八月", u"后九月", u"后十月", u"后冬月", u"后腊月"};
// 建子月 .. 建亥月, index = branch 0..11.
constexpr std::u16string_view kBranchNames[12] = {
    u"建子月", u"建丑月", u"建寅月", u"建卯月", u"建辰月", u"建巳月",
    u"建午月", u"建未月", u"建申月", u"建酉月", u"建戌月", u"建亥月"};

std::int32_t DynastyNamed(const TEraTable& table, std::u16string_view name) {
    for (std::size_t d = 0; d < table.Dynasties.size(); ++d) {
        if (!table.Dynasties[d].Names.empty() && table.Dynasties[d].Names[0] == name) return static_cast<std::int32_t>(d);
    }
    return -1;
}

struct TLeader {
    std::int64_t From;  // day number
    std::int32_t Dynasty;
};

// The records of the data's months by their first day.
class TMonthStarts {
public:
    explicit TMonthStarts(const TEraTable& table) : table_(table) {
        order_.resize(table.Months.size());
        for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<std::int32_t>(i);
        std::stable_sort(order_.begin(), order_.end(), [&](std::int32_t a, std::int32_t b) {
            return table.Months[static_cast<std::size_t>(a)].First < table.Months[static_cast<std::size_t>(b)].First;
        });
        dynastyOf_.resize(table.Months.size(), -1);
        for (const TEra& era : table.Eras) {
            const std::int32_t dynasty = table.Emperors[static_cast<std::size_t>(era.Emperor)].Dynasty;
            for (std::int32_t m = era.MonthBegin; m < era.MonthEnd; ++m) dynastyOf_[static_cast<std::size_t>(m)] = dynasty;
        }
    }

    // Records beginning on `day`, in file order.
    std::span<const std::int32_t> At(std::int64_t day) const {
        const auto less = [&](std::int32_t m, std::int64_t d) { return Month(m).First < d; };
        const auto begin = std::lower_bound(order_.begin(), order_.end(), day, less);
        auto end = begin;
        while (end != order_.end() && Month(*end).First == day) ++end;
        return {begin, end};
    }
    // The first day after `day` on which a record of usual length begins; nullopt when none.
    std::optional<std::int64_t> NextUsualStart(std::int64_t day) const {
        const auto less = [&](std::int32_t m, std::int64_t d) { return Month(m).First <= d; };
        for (auto it = std::lower_bound(order_.begin(), order_.end(), day, less); it != order_.end(); ++it) {
            if (IsUsualLength(Month(*it).Length)) return Month(*it).First;
        }
        return std::nullopt;
    }
    std::int64_t FirstDay() const { return order_.empty() ? 0 : Month(order_.front()).First; }
    const TEraMonth& Month(std::int32_t m) const { return table_.Months[static_cast<std::size_t>(m)]; }
    std::int32_t DynastyOf(std::int32_t m) const { return dynastyOf_[static_cast<std::size_t>(m)]; }

private:
    const TEraTable& table_;
    std::vector<std::int32_t> order_;
    std::vector<std::int32_t> dynastyOf_;
};

// The record to take at `day`: one of usual length, the leader's first, then the previous leader's,
// the next leader's, then any in file order; -1 when none has a usual length.
std::int32_t PickRecord(const TMonthStarts& starts, std::span<const std::int32_t> records, std::int32_t leader,
                        std::int32_t previousLeader, std::int32_t nextLeader) {
    for (const std::int32_t wanted : {leader, previousLeader, nextLeader, -2}) {
        for (const std::int32_t m : records) {
            if (!IsUsualLength(starts.Month(m).Length)) continue;
            if (wanted == -2 || starts.DynastyOf(m) == wanted) return m;
        }
    }
    return -1;
}

// Months computed today's way for the days [from, to), cut to fit.
void AppendComputed(std::vector<TIssuedMonth>& out, std::int64_t from, std::int64_t to) {
    std::int64_t day = from;
    while (day < to) {
        // outside the computed calendar's years: thirty days a month
        std::int64_t end = std::min(to, day + 30);
        TIssuedMonth month{day, 0, -1, 0, TEraMonthKind::Plain, 1, false, -1};
        if (const std::optional<TLunarDate> lunar = almanac::LunarDateOfDay(day)) {
            // the computed month holding `day` ends after its remaining days
            const std::int32_t length = almanac::LunarMonthDays(lunar->Year, lunar->Month, lunar->IsLeap);
            end = std::min(to, day + (length - lunar->Day + 1));
            month.Kind = lunar->IsLeap ? TEraMonthKind::Leap : TEraMonthKind::Plain;
            month.Number = static_cast<std::uint8_t>(lunar->Month);
            if (lunar->Day > 15 && end < to) {  // a stub of a few days: join it to the next month, named by it
                if (const std::optional<TLunarDate> next = almanac::LunarDateOfDay(end)) {
                    end = std::min(to, end + almanac::LunarMonthDays(next->Year, next->Month, next->IsLeap));
                    month.Kind = next->IsLeap ? TEraMonthKind::Leap : TEraMonthKind::Plain;
                    month.Number = static_cast<std::uint8_t>(next->Month);
                }
            }
        }
        month.Length = static_cast<std::uint8_t>(end - day);  // [1, 45]
        out.push_back(month);
        day = end;
    }
}

}  // namespace

TIssuedCalendar BuildIssuedCalendar(const TEraTable& table) {
    TIssuedCalendar calendar;
    if (table.Months.empty()) return calendar;
    std::vector<TLeader> leaders;
    for (const TOrthodoxStep& step : kOrthodoxLine) {
        const std::int32_t dynasty = DynastyNamed(table, step.Dynasty);
        if (dynasty >= 0) leaders.push_back({DayFromJulian(step.Year, step.Month, step.Day), dynasty});
    }
    if (leaders.empty()) return calendar;

    const TMonthStarts starts(table);
    std::vector<TIssuedMonth>& months = calendar.Months;
    months.reserve(table.Months.size() / 2);
    std::size_t lead = 0;
    std::int64_t day = std::max(starts.FirstDay(), leaders.front().From);
    // from the first month start of the first leader
    while (true) {
        const auto records = starts.At(day);
        if (std::any_of(records.begin(), records.end(),
                        [&](std::int32_t m) { return starts.DynastyOf(m) == leaders.front().Dynasty; })) {
            break;
        }
        const std::optional<std::int64_t> next = starts.NextUsualStart(day);
        if (!next) return calendar;
        day = *next;
    }
    while (true) {
        while (lead + 1 < leaders.size() && leaders[lead + 1].From <= day) ++lead;
        const std::int32_t leader = leaders[lead].Dynasty;
        const std::int32_t previous = lead > 0 ? leaders[lead - 1].Dynasty : leader;
        const std::int32_t following = lead + 1 < leaders.size() ? leaders[lead + 1].Dynasty : leader;
        const auto records = starts.At(day);
        std::int32_t m = PickRecord(starts, records, leader, previous, following);
        const std::optional<std::int64_t> next = starts.NextUsualStart(day);
        std::int64_t length = m >= 0 ? starts.Month(m).Length : 0;
        if (m < 0 && !records.empty() && next) {
            // a month the data begins on two days, in two eras: the record of odd length here, and
            // either the next month right after it or the same month again from the next day
            const TEraMonth& odd = starts.Month(records.front());
            if (IsUsualLength(*next - day)) {
                m = records.front();
                length = *next - day;
            } else if (*next == day + 1) {
                for (const std::int32_t again : starts.At(day + 1)) {
                    const TEraMonth& same = starts.Month(again);
                    if (same.Kind == odd.Kind && same.Number == odd.Number && IsUsualLength(same.Length + 1)) {
                        m = records.front();
                        length = same.Length + 1;
                        break;
                    }
                }
            }
        }
        if (m >= 0) {
            const TEraMonth& record = starts.Month(m);
            months.push_back({day, 0, starts.DynastyOf(m), static_cast<std::uint8_t>(length), record.Kind,
                              record.Number, false, m});
            day += length;
            continue;
        }
        if (!next || *next - day > kLongestComputedGap) break;  // the end of the data
        AppendComputed(months, day, *next);
        day = *next;
    }

    // lunar years
    std::int32_t year = 0;
    bool known = false;
    for (TIssuedMonth& month : months) {
        month.StartsYear = StartsLunarYear(month.Kind, month.Number);
        if (month.StartsYear) {
            year = static_cast<std::int32_t>(CivilFromDayNumber(month.First + kYearNumberShift).Year);
            if (!known) {
                for (TIssuedMonth& before : months) {
                    if (&before == &month) break;
                    before.LunarYear = year - 1;
                }
                known = true;
            }
        }
        month.LunarYear = year;
    }
    return calendar;
}

const TIssuedMonth* TIssuedCalendar::MonthOfDay(std::int64_t day) const noexcept {
    if (Months.empty() || day < Months.front().First || day >= EndDay()) return nullptr;
    const auto it = std::upper_bound(Months.begin(), Months.end(), day,
                                     [](std::int64_t d, const TIssuedMonth& m) { return d < m.First; });
    return &*(it - 1);
}

std::span<const TIssuedMonth> TIssuedCalendar::YearMonths(std::int32_t lunarYear) const noexcept {
    const auto begin = std::lower_bound(Months.begin(), Months.end(), lunarYear,
                                        [](const TIssuedMonth& m, std::int32_t y) { return m.LunarYear < y; });
    auto end = begin;
    while (end != Months.end() && end->LunarYear == lunarYear) ++end;
    // whole years only: the first year may be cut by the data (its last ends a year: 宣统三年)
    if (begin == end || !begin->StartsYear) return {};
    return {begin, end};
}

std::int64_t TIssuedCalendar::EndDay() const noexcept {
    return Months.empty() ? 0 : Months.back().First + Months.back().Length;
}

std::int32_t TIssuedCalendar::LastYear() const noexcept {
    return Months.empty() ? -1 : Months.back().LunarYear;
}

std::u16string_view IssuedMonthName(const TIssuedMonth& month) noexcept {
    return IssuedMonthName(month.Kind, month.Number);
}

std::u16string_view IssuedMonthName(TEraMonthKind kind, std::uint8_t number) noexcept {
    const std::size_t n = number;
    switch (kind) {
    case TEraMonthKind::Plain: return n >= 1 && n <= 12 ? almanac::MonthNames[n] : std::u16string_view{};
    case TEraMonthKind::Leap: return n >= 1 && n <= 12 ? kLeapNames[n] : std::u16string_view{};
    case TEraMonthKind::Later: return n >= 1 && n <= 12 ? kLaterNames[n] : std::u16string_view{};
    case TEraMonthKind::La: return u"腊月";
    case TEraMonthKind::Yi: return u"一月";
    case TEraMonthKind::Branch: return n < 12 ? kBranchNames[n] : std::u16string_view{};
    }
    return {};
}

std::int32_t IssuedMonthNumber(const TIssuedMonth& month) noexcept {
    switch (month.Kind) {
    case TEraMonthKind::Plain:
    case TEraMonthKind::Leap:
    case TEraMonthKind::Later: return month.Number;
    default: return 0;
    }
}

}  // namespace datecalc
