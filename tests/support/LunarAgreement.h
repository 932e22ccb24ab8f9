#pragma once
// What the agreement tests compare lunar calendars by: a lunar day and its text, the lunar tables'
// reading of a Gregorian day, ICU's, and a list of the known differences between two calendars.
//
//   const TKnownDifference kList[] = {{{1954, 2, 3}, {1954, 3, 4}, "new moon 23:55"}};
//   ListedAt(kList, DayNumberFromCivil(1954, 2, 10))   // 0
//   Describe(TableLunarDay(DayNumberFromCivil(2020, 5, 23)))   // "2020-leap 4-1"
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calendar/lunar/SolarToLunar.h"
#include "core/DateTime.h"
#include "tests/support/IcuChinese.h"

namespace datecalc {

struct TLunarDay {
    std::int32_t Year;
    std::int32_t Month;
    bool IsLeap;
    std::int32_t Day;
    bool operator==(const TLunarDay&) const = default;
};

inline std::string Describe(const TLunarDay& d) {
    return std::to_string(d.Year) + "-" + (d.IsLeap ? "leap " : "") + std::to_string(d.Month) + "-" +
           std::to_string(d.Day);
}

inline std::string Iso(std::int64_t dayNumber) {
    return Utf16ToUtf8(DateTimeText(u"yyyy-mm-dd", static_cast<double>(dayNumber)));
}

// The lunar tables' lunar day of a Gregorian day of 1901..2050.
inline TLunarDay TableLunarDay(std::int64_t dayNumber) {
    const auto date = static_cast<TDateTime>(dayNumber);
    const std::int32_t code = SolarToLunarCode(date);
    return {LunarYearOf(date), std::abs(code) / 100, code < 0, std::abs(code) % 100};
}

inline TLunarDay IcuLunarDay(TIcuChinese& icu, std::int64_t dayNumber) {
    const TIcuChineseDay d = icu.At(dayNumber);
    return {d.Year, d.Month, d.IsLeap, d.Day};
}

// Gregorian days, First to Last, on which the other calendar names another lunar date, and why.
struct TKnownDifference {
    TDateParts First;
    TDateParts Last;
    const char* Reason;
};

inline std::int64_t DayNumber(const TDateParts& p) { return DayNumberFromCivil(p.Year, p.Month, p.Day); }

// The index of the listed difference that holds the day, or -1.
template <std::size_t N>
int ListedAt(const TKnownDifference (&list)[N], std::int64_t dayNumber) {
    for (std::size_t i = 0; i < N; ++i) {
        if (dayNumber >= DayNumber(list[i].First) && dayNumber <= DayNumber(list[i].Last)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace datecalc
