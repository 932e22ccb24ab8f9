#pragma once
// Working days under the official holidays: which days are off, which weekend days are worked, how
// many working days lie between two dates, the date N working days on, and a year's arrangement.
//
//   THolidayCalendar cal(ParseHolidayFile(text, "holidays.txt"));
//   cal.IsWorkingDay(DayNumberFromCivil(2026, 10, 7))     // false: the last day of 国庆节
//   cal.IsWorkingDay(DayNumberFromCivil(2026, 10, 10))    // true: a Saturday worked for 国庆节
//   cal.WorkingDaysLater(DayNumberFromCivil(2026, 9, 30), 1).Day   // 2026-10-08
//   cal.WorkingDaysBetween(DayNumberFromCivil(2026, 10, 1), DayNumberFromCivil(2026, 10, 10)).Count  // 3
//   cal.Arrangement(2028).Statutory                        // true: no notice for 2028 in the data
//
// A year is official when the data holds a notice for it; its days are those the data lists. A
// year from kFirstStatutoryYear on without a notice uses its statutory days only (StatutoryDays:
// the days the 全国年节及纪念日放假办法 in force that year names with their 补假, without the
// bridging and make-up working days a notice adds);
// every answer that relied on such a year lists it in StatutoryYears. A working day is a day marked
// 班, or a Monday to Friday not marked 休. Days are day numbers (core/DateTime.h).
//
// Error policy: a question that needs a year that is neither official nor statutory (before 2000,
// or past the festival tables of calendar/holiday/FestivalDays.h) throws TFailure with
// NoHolidayDataMessage(year); a result after 9999-12-31 or before 0001-01-01 throws
// TFailure(kDateEncodeMessage) at once, as the plain working-day count does.
//
// Each year is completed on its first use and kept (its statutory days, the sorted marks, the count
// of working days): a few hundred microseconds for a statutory year, once. The calendar may be
// shared between threads; completing a year is guarded by a once-flag per year, and a completed
// year never changes.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "calendar/holiday/HolidayFile.h"
#include "core/Text.h"

namespace datecalc {

inline constexpr std::int32_t kFirstStatutoryYear = 2000;

// u"没有1999年的法定节假日数据"
TText NoHolidayDataMessage(std::int32_t year);
// u"2028年按放假办法推算（含补假，未含调休）", u"2028至2030年按放假办法推算（含补假，未含调休）",
// u"2000至2003年、2028年按放假办法推算（含补假，未含调休）"; years in increasing order, none repeated.
TText StatutoryNote(const std::vector<std::int32_t>& years);

// The statutory days off of a year without a notice, in date order, each a TDayKind::Off entry
// (Line 0): the holidays of the 放假办法 in force that year, and for each holiday day that falls on
// a Saturday or Sunday or on another holiday's day the next Monday to Friday that is not yet off
// (补假), named after its holiday, with the weekend days between the holiday and its 补假. Throws NoHolidayDataMessage(year) before 2000 and past the
// festival tables.
std::vector<THolidayEntry> StatutoryDays(std::int32_t year);

struct TArrangementItem {
    TText Name;
    TDayKind Kind;
    std::int64_t First;  // Off: the first day of a run of consecutive days off; Work: the day
    std::int64_t Last;   // Off: its last day; Work: the day again
};

struct TArrangement {
    bool Statutory;  // computed from the statutory days: no notice for the year
    std::vector<TArrangementItem> Items;  // in date order
};

struct TWorkingShift {
    std::int64_t Day;
    std::vector<std::int32_t> StatutoryYears;
};

struct TWorkingCount {
    std::int64_t Count;
    std::vector<std::int32_t> StatutoryYears;
};

class THolidayCalendar {
public:
    explicit THolidayCalendar(THolidayData data);

    bool IsWorkingDay(std::int64_t day) const;
    // The day `count` working days after `start` (before it for a negative count); the start day is
    // never counted; 0 gives `start`. O(years spanned + 732) steps.
    TWorkingShift WorkingDaysLater(std::int64_t start, std::int64_t count) const;
    // The working days in the closed range between the two days, in either order.
    TWorkingCount WorkingDaysBetween(std::int64_t a, std::int64_t b) const;
    // The year's notices in date order, holidays grouped into runs of consecutive days off.
    TArrangement Arrangement(std::int32_t year) const;

    const THolidayData& Data() const noexcept { return data_; }

private:
    enum class TSource : std::uint8_t { None, Official, Statutory };
    struct TMark {
        std::int64_t Day;
        TDayKind Kind;
    };
    struct TYear {
        TSource Source = TSource::None;
        std::int64_t WorkingDays = 0;  // in the whole calendar year
        std::vector<TMark> Marks;      // the marked days of the calendar year, in date order
    };

    const TYear& YearOf(std::int32_t year) const;  // throws when the year has no data
    void Complete(std::int32_t year, TYear& y) const;
    std::int64_t WorkedWeekendDaysAfter(std::int64_t day) const noexcept;
    bool Working(const TYear& y, std::int64_t day) const noexcept;

    THolidayData data_;
    mutable std::vector<TYear> years_;                 // index = year - 1, years 1..9999
    mutable std::unique_ptr<std::once_flag[]> ready_;  // per year: completed on first use
};

}  // namespace datecalc
