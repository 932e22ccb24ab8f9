#include "calendar/ganzhi/Zodiac.h"

namespace datecalc {

std::u16string_view ZodiacAnimalOfYear(std::int32_t year) noexcept {
    std::int32_t r = (year + 8) % 12;  // [-11, 11]
    if (r < 0) r += 12;
    return ZodiacAnimalNames[r];
}

std::u16string_view ZodiacAnimalName(TDateTime x) noexcept { return ZodiacAnimalOfYear(YearPart(x)); }

}  // namespace datecalc
