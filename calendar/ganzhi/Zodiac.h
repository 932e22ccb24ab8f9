#pragma once
// The zodiac animal (属相) of a year. The Gregorian year decides, with no adjustment for the lunar
// new year: every date from 1 January on has the new year's animal.
//
//   ZodiacAnimalName(MakeDate(2020, 1, 1))    // u"鼠" (before that year's lunar new year all the same)
//   ZodiacAnimalName(MakeDate(2024, 5, 1))    // u"龙"
//   ZodiacAnimalName(MakeDate(9999, 12, 31))  // u"猪"
#include <string_view>

#include "core/DateTime.h"

namespace datecalc {

// Index 0..11; index (year + 8) mod 12 is the animal of the year.
inline constexpr std::u16string_view ZodiacAnimalNames[12] = {
    u"鼠", u"牛", u"虎", u"兔", u"龙", u"蛇", u"马", u"羊", u"猴", u"鸡", u"狗", u"猪",
};

std::u16string_view ZodiacAnimalName(TDateTime x) noexcept;

}  // namespace datecalc
