#include "calendar/ganzhi/SolarTerms.h"

namespace datecalc {

std::u16string_view SolarTermName(TDateTime x) noexcept {
    const TDateParts date = SplitDate(x);
    const TSolarTermRow& row = SolarTermTable[date.Month];
    if (date.Day < row.FirstDay) return row.BeforeFirst;
    if (date.Day < row.SecondDay) return row.FirstTerm;
    return row.SecondTerm;
}

}  // namespace datecalc
