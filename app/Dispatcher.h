#pragma once
// Running one row of the function list, without a window. Front ends press through app/Press.h,
// which also catches the failures; this is the bare run underneath it.
//
//   TTextLines p1(u"20200523"), p2(u"");
//   TResultArea memo1;
//   TSystemClock clock;
//   TCalcFrame frame{p1, p2, memo1, clock};
//   RunCalculation(12, frame);   // memo1.Text() == u"2020-05-23\t二零二零年闰四初一\n"
//
// The run empties the result area, then runs the row's handler. An index outside the list (-1:
// nothing selected) does nothing else. Failures propagate as TFailure; what the result area held
// when the failure happened stays there.
#include <cstdint>

#include "app/Frame.h"
#include "app/Rows.h"

namespace datecalc {

inline constexpr std::int32_t kCalculationCount = kRowCount;

void RunCalculation(std::int32_t index, TCalcFrame& frame);

}  // namespace datecalc
