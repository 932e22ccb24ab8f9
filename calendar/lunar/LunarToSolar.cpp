#include "calendar/lunar/LunarToSolar.h"

#include "calendar/lunar/LunarIndex.h"

namespace datecalc {

TDateTime LunarToSolar(const TLunarDate& date) noexcept {
    if (!IsValidLunarDate(date)) return kNoSolarDate;
    return static_cast<TDateTime>(lunar_index::DayNumberOfLunarDate(date));
}

}  // namespace datecalc
