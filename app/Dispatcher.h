#pragma once
// One press of the compute button, without a window.
//
//   TTextLines p1(u"20200523"), p2(u"");
//   TResultArea memo1;
//   TSystemClock clock;
//   TCalcFrame frame{p1, p2, memo1, clock};
//   RunCalculation(12, frame);   // memo1.Text() == u"2020-05-23\t二零二零年闰四初一\n"
//
// The press empties the result area, then runs the row's calculation. An index outside 0..42
// (-1: nothing selected) does nothing else. Failures propagate as TFailure; what the result area
// held when the failure happened stays there.
#include <cstdint>

#include "app/Frame.h"
#include "core/Text.h"

namespace datecalc {

inline constexpr std::int32_t kCalculationCount = 43;

void RunCalculation(std::int32_t index, TCalcFrame& frame);

// The clock text of calculation 0: hours (not reduced modulo 24), minutes and seconds, each at
// least two digits. 90061 gives u"25:01:01".
TText SecondsToClockText(std::int64_t seconds);

}  // namespace datecalc
