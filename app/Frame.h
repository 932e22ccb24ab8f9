#pragma once
// What one press of the compute button works on: the two parameter lists, the result area and the
// clock. The window and the command line each build one per press.
#include "app/LineList.h"
#include "app/ResultArea.h"
#include "core/Clock.h"

namespace datecalc {

struct TCalcFrame {
    TLineList& Param1;   // parameter one
    TLineList& Param2;   // parameter two
    TResultArea& Memo1;  // the result area
    const TClock& Clock;
};

}  // namespace datecalc
