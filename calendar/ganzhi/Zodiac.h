#pragma once
// The zodiac animal (属相) of a year. ZodiacAnimalOfYear names the animal of a year number (a lunar
// year, for a person's animal: it changes at 正月初一, see app/LunarDays.h); ZodiacAnimalName takes
// the Gregorian year of a date-time, with no adjustment for the lunar new year, which is right for
// a year named by itself (the years of an animal around now).
//
//   ZodiacAnimalOfYear(1989)                  // u"蛇" (己巳: 1990-01-15 is 1989's 腊月十九)
//   ZodiacAnimalOfYear(0)                     // u"猴" (1 BCE, 庚申)
//   ZodiacAnimalName(MakeDate(2024, 5, 1))    // u"龙"
//   ZodiacAnimalName(MakeDate(9999, 12, 31))  // u"猪"
#include <cstdint>
#include <string_view>

#include "core/DateTime.h"

namespace datecalc {

// Index 0..11; index (year + 8) mod 12 is the animal of the year.
inline constexpr std::u16string_view ZodiacAnimalNames[12] = {
    u"鼠", u"牛", u"虎", u"兔", u"龙", u"蛇", u"马", u"羊", u"猴", u"鸡", u"狗", u"猪",
};

std::u16string_view ZodiacAnimalOfYear(std::int32_t year) noexcept;
std::u16string_view ZodiacAnimalName(TDateTime x) noexcept;

}  // namespace datecalc
