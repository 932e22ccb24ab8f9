#pragma once
// The civil Chinese calendar (农历) computed from the instants of new moons and solar terms, for
// lunar years 1..9999 (and the tail of lunar year 0 that covers January of the year 1).
//
//   LunarDateOfDay(DayNumberFromCivil(2020, 5, 23))     // {2020, 4, 1, true}: 闰四月初一
//   DayNumberOfLunarDate({2023, 2, 1, true})             // 2023-03-22
//   DayNumberOfLunarDate({2024, 1, 30, false})           // nullopt: 正月 of 2024 has 29 days
//   LunarYearOf(2033).Months[11]                         // 闰冬月, first day 2033-12-22, 29 days
//   SolarTermOnDay(DayNumberFromCivil(2026, 2, 4))       // 2 (立春)
//   SolarTermBeginningOn(DayNumberFromCivil(2026, 2, 4)) // {2, 2026, 2026-02-03 20:02 UT}
//   SolarTermJdUt(2026, 2)                               // 立春 2026, 2026-02-04 04:02 at UTC+8
//   NewMoonJdUt(LunarYearOf(2020).Months[4].Lunation)    // 2020-05-22 17:39 UT
//   LunarMonthName(4, true)                              // u"闰四月"
//   LunarDayName(21)                                     // u"廿一"
//
// The rules (GB/T 33661-2017): a month begins on the civil day that holds its new moon; the month
// that holds the winter solstice (冬至) is the eleventh; when one eleventh month to the next spans
// thirteen months, the first of them that holds no principal term (中气, the terms at multiples of
// 30° of solar longitude) is the leap month and takes the number of the month before it. A lunar
// year is numbered as the Gregorian year in which its first month begins. Civil days are counted
// in China Standard Time (UTC+8) from 1929-01-01, in the local mean time of Beijing (UTC+7:45:40)
// before. Official calendars before 1645 followed other rules; earlier years are computed
// proleptically with these. The instants come from calendar/astro (terrestrial time, turned into
// universal time with its ΔT).
//
// Computed once, then kept: the months of a lunar year and the days of the 24 terms of a Gregorian
// year are each computed on first use and kept in a process-wide cache (TYearCache below). Days are
// decided from quick estimates of the instants (Estimates.h); only an estimate that lies within its
// margin of a civil midnight is replaced by the engine's instant, so the days are those the engine
// gives, at a small part of its cost; the term days of 1899..2101 come from a table of the engine's
// minutes (TermMinutes.h, checked against the engine by a test). The exact instants themselves are asked of the engine on
// demand (NewMoonJdUt, SolarTermJdUt). The cache is thread-safe and lock-free for readers, never
// evicts and never changes a result: an entry is immutable once published, two threads computing
// the same year compute the same entry and one copy is kept. It is bounded by the range: at most
// one entry per year in each of the two caches, about 0.4 kB each, so at most 8 MB if every year
// 0..10000 is asked for.
//
// Error policy: conversions answer std::nullopt for a day outside 0001-01-01..9999-12-31 or a
// lunar date that does not exist; the year look-ups accept their stated ranges and clamp nothing:
// a year outside them throws std::out_of_range. Nothing here builds text that can fail.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "calendar/lunar/LunarToSolar.h"  // TLunarDate
#include "calendar/lunar/SolarToLunar.h"  // LunarDayNames
#include "core/DateTime.h"

namespace datecalc::almanac {

inline constexpr std::int32_t kFirstLunarYear = 0;     // only its months 11 and 12 (January of year 1)
inline constexpr std::int32_t kLastLunarYear = 9999;   // its month 12 may end in the year 10000
inline constexpr std::int32_t kFirstTermYear = 0;
inline constexpr std::int32_t kLastTermYear = 10000;

// Julian day (UT) of 1899-12-30 00:00 UT, the day number 0.
inline constexpr double kJdOfDayNumberZero = 2'415'018.5;

struct TLunarMonth {
    std::int32_t Month;      // [1, 12]
    bool IsLeap;             // the leap month after the regular month `Month`
    std::int32_t FirstDay;   // day number of 初一
    std::int32_t Days;       // 29 or 30
    std::int64_t Lunation;   // its new moon, numbered as in calendar/astro (NewMoonJdUt gives the instant)
};

struct TLunarYear {
    std::int32_t Year;
    std::int32_t MonthCount;  // 12, or 13 with a leap month
    std::array<TLunarMonth, 13> Months;  // [0, MonthCount): 正月 first
    std::int32_t EndDay;      // day number of the next year's 正月初一
};

struct TSolarTerm {
    double EstimateJdUt;     // the instant within SolarTermMarginDays (SolarTermJdUt gives it exactly)
    std::int32_t CivilDay;   // day number of the civil day (UTC+8, local mean time before 1929)
};

struct TTermYear {
    std::int32_t Year;                // Gregorian year
    std::array<TSolarTerm, 24> Terms; // index 0 = 小寒 (285°) .. 23 = 冬至 (270°), in time order
};

// Names, 小寒 first; index = the term's number as in TTermYear.
inline constexpr std::u16string_view SolarTermNames[24] = {
    u"小寒", u"大寒", u"立春", u"雨水", u"惊蛰", u"春分", u"清明", u"谷雨", u"立夏", u"小满", u"芒种", u"夏至",
    u"小暑", u"大暑", u"立秋", u"处暑", u"白露", u"秋分", u"寒露", u"霜降", u"立冬", u"小雪", u"大雪", u"冬至"};

// Month names, index = month 1..12 (index 0 unused); a leap month puts "闰" before its name.
inline constexpr std::u16string_view MonthNames[1 + 12] = {
    u"", u"正月", u"二月", u"三月", u"四月", u"五月", u"六月", u"七月", u"八月", u"九月", u"十月", u"冬月", u"腊月"};
// Day names, index = day 1..30 (index 0 unused): the lunar tables' names.
inline constexpr const auto& DayNames = LunarDayNames;

// --- the year data (computed on first use, then kept) ----------------------------------------

// Lunar year [kFirstLunarYear, kLastLunarYear]; throws std::out_of_range otherwise.
const TLunarYear& LunarYearOf(std::int32_t year);
// Gregorian year [kFirstTermYear, kLastTermYear]; throws std::out_of_range otherwise.
const TTermYear& SolarTermsOf(std::int32_t year);

// The engine's instants, in UT (each a fraction of a millisecond: not kept).
double NewMoonJdUt(std::int64_t lunation);
double SolarTermJdUt(std::int32_t gregorianYear, std::int32_t index);
// How far TSolarTerm::EstimateJdUt may lie from SolarTermJdUt, in days.
double SolarTermMarginDays(double jdUt);

// --- conversions ------------------------------------------------------------------------------

// The lunar date of a day number; nullopt outside 0001-01-01..9999-12-31.
std::optional<TLunarDate> LunarDateOfDay(std::int64_t dayNumber);
std::optional<TLunarDate> LunarDateOfDay(const TCivilDay& day);  // the same, the date already split
// The day number of a lunar date of the years 1..9999; nullopt when the date does not exist (no
// such leap month, day 30 of a 29-day month, month or day out of range). The day may lie in the
// year 10000 (the last days of lunar 9999).
std::optional<std::int64_t> DayNumberOfLunarDate(const TLunarDate& date);
// The number of days of the month, 0 when the year has no such month.
std::int32_t LunarMonthDays(std::int32_t year, std::int32_t month, bool isLeap);

// The term (index into SolarTermNames) that begins on the civil day, or -1 (also for a day outside
// 0001-01-01..9999-12-31).
std::int32_t SolarTermOnDay(std::int64_t dayNumber);
std::int32_t SolarTermOnDay(const TCivilDay& day);  // the same, the date already split

// The term that begins on the civil day with its exact instant (an engine call), or nullopt.
struct TTermInstant {
    std::int32_t Index;          // into SolarTermNames
    std::int32_t GregorianYear;  // the year whose term it is (小寒 may begin on 31 December before it)
    double JdUt;
};
std::optional<TTermInstant> SolarTermBeginningOn(std::int64_t dayNumber);

// The terms whose instants, at UTC+8 rounded to the second, fall in the Gregorian year [1, 9999],
// in time order, whatever year's number they carry (engine calls): 24 in most years, but from
// about 9236 小寒 falls on 31 December, so that 9999 holds the 小寒 numbered 10000 (9999-12-31) and
// not its own (9998-12-31), and the year of the change holds 25. Throws std::out_of_range outside
// the years 1..9999.
//   SolarTermsInYear(2026)[2]    // {2 (立春), 2026, 2026-02-03 20:02:08 UT}
std::vector<TTermInstant> SolarTermsInYear(std::int32_t gregorianYear);
// The day number of the day that holds the instant at UTC+8, the instant rounded to the second.
std::int64_t BeijingDayOf(double jdUt) noexcept;

// --- names ------------------------------------------------------------------------------------

// u"正月" .. u"腊月", u"闰四月"; empty for a month outside 1..12.
std::u16string LunarMonthName(std::int32_t month, bool isLeap);
// u"初一" .. u"三十"; empty outside 1..30.
std::u16string_view LunarDayName(std::int32_t day) noexcept;

// --- times --------------------------------------------------------------------------------------

// Offset of the civil day from UT at an instant: 8 h from 1929-01-01 00:00 UTC+8, 7:45:40 before.
double CivilOffsetDays(double jdUt) noexcept;
// Day number of the civil day that holds the instant.
std::int32_t CivilDayOf(double jdUt) noexcept;
// The instant as a TDateTime on a clock that runs `offsetHours` ahead of UT, and back.
TDateTime ClockTimeOf(double jdUt, double offsetHours) noexcept;
double JdUtOfClockTime(TDateTime clock, double offsetHours) noexcept;

// --- the cache ------------------------------------------------------------------------------------

// One slot per year of [First, Last]: a pointer published once with release order and read with
// acquire order. A reader that finds an empty slot computes the entry itself and tries to publish
// it; when another thread published first, the reader's copy is dropped and the published one used.
// Entries live until the cache is destroyed (at process exit for the shared caches).
template <class TEntry, std::int32_t First, std::int32_t Last>
class TYearCache {
public:
    TYearCache() = default;
    TYearCache(const TYearCache&) = delete;
    TYearCache& operator=(const TYearCache&) = delete;
    ~TYearCache() {
        for (auto& slot : slots_) delete slot.load(std::memory_order_acquire);
    }

    // build(year) -> TEntry; called only when the slot is empty.
    template <class TBuild>
    const TEntry& Get(std::int32_t year, TBuild&& build) {
        auto& slot = slots_[static_cast<std::size_t>(year - First)];
        if (const TEntry* entry = slot.load(std::memory_order_acquire)) return *entry;
        auto fresh = std::make_unique<TEntry>(build(year));
        const TEntry* expected = nullptr;
        if (slot.compare_exchange_strong(expected, fresh.get(), std::memory_order_acq_rel)) return *fresh.release();
        return *expected;
    }

    // Drops nothing; reports how many years are kept (for tests and measurements).
    std::size_t Size() const noexcept {
        std::size_t n = 0;
        for (const auto& slot : slots_) n += slot.load(std::memory_order_relaxed) != nullptr;
        return n;
    }

private:
    std::array<std::atomic<const TEntry*>, static_cast<std::size_t>(Last - First + 1)> slots_{};
};

// The computations the caches keep, uncached (for measurements and tests): a lunar year
// [kFirstLunarYear, kLastLunarYear], a Gregorian year's terms [kFirstTermYear, kLastTermYear].
TLunarYear ComputeLunarYear(std::int32_t year);
TTermYear ComputeTermYear(std::int32_t year);

// How many years each shared cache holds.
std::size_t CachedLunarYears() noexcept;
std::size_t CachedTermYears() noexcept;

}  // namespace datecalc::almanac
