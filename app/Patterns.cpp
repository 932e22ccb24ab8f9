#include "app/Patterns.h"

namespace datecalc {

TDateTime ReadSingle(TCalcFrame& frame) { return getdt(frame, 1, 0); }

TDatePair ReadPair(TCalcFrame& frame) {
    const TDateTime first = getdt(frame, 1, 0);
    const TDateTime second = getdt(frame, 2, 0);
    return {first, second};
}

std::int32_t ReadInteger(TCalcFrame& frame) { return ParseInt(frame.Param2.Line(0)); }

std::int32_t ReadYear(TCalcFrame& frame) { return ParseInt(frame.Param1.Line(0).substr(0, 4)); }

}  // namespace datecalc
