#pragma once
// One loop over lunar dates for the tests: every year, month, day and leap flag of a range, the
// dates that do not exist included (the caller filters with IsValidLunarDate when it wants).
//
//   ForEachLunarDate({.FirstYear = 1901, .LastYear = 2099}, [](const TLunarDate& d) { … });
//   ForEachLunarDate({1899, 2101, -1, 13, -1, 31}, check);   // out-of-range fields too
// The loop stops at the first fatal test failure, so an ASSERT inside reports once.
#include <gtest/gtest.h>

#include <cstdint>

#include "calendar/lunar/LunarToSolar.h"

namespace datecalc {

struct TLunarDateRange {
    std::int32_t FirstYear;
    std::int32_t LastYear;
    std::int32_t FirstMonth = 1;
    std::int32_t LastMonth = 12;
    std::int32_t FirstDay = 1;
    std::int32_t LastDay = 30;
};

template <class TVisit>
void ForEachLunarDate(const TLunarDateRange& range, TVisit&& visit) {
    for (std::int32_t year = range.FirstYear; year <= range.LastYear; ++year) {
        for (std::int32_t month = range.FirstMonth; month <= range.LastMonth; ++month) {
            for (const bool leap : {false, true}) {
                for (std::int32_t day = range.FirstDay; day <= range.LastDay; ++day) {
                    visit(TLunarDate{year, month, day, leap});
                    if (::testing::Test::HasFatalFailure()) return;
                }
            }
        }
    }
}

}  // namespace datecalc
