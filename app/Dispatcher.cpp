#include "app/Dispatcher.h"

namespace datecalc {

void RunCalculation(std::int32_t index, TCalcFrame& frame) {
    frame.Memo1.Clear();
    if (index < 0 || index >= kRowCount) return;
    kRows[index].Handler(frame);
}

}  // namespace datecalc
