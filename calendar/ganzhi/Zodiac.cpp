#include "calendar/ganzhi/Zodiac.h"

namespace datecalc {

std::u16string_view ZodiacAnimalName(TDateTime x) noexcept {
    std::int32_t r = (YearPart(x) + 8) % 12;
    if (r < 0) r += 12;
    return ZodiacAnimalNames[r];
}

}  // namespace datecalc
