// Calculations of the application shell itself.
#include "app/Calculations.h"
#include "app/Dispatcher.h"

namespace datecalc {

// 0: time since the system started. The count is 64-bit and never wraps; hours are written whole.
void CalcUptime(TCalcFrame& frame) {
    const std::uint64_t seconds = frame.Clock.MillisecondsSinceStart() / 1000u;
    frame.Memo1.SetText(SecondsToClockText(static_cast<std::int64_t>(seconds)));
}

}  // namespace datecalc
