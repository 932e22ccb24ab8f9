// Calculations of the application shell itself.
#include "app/Calculations.h"

namespace datecalc {

// 0: time since the system started. The count is 64-bit and never wraps; hours are written whole.
void CalcUptime(TCalcFrame& frame) {
    const std::uint64_t seconds = frame.Clock.MillisecondsSinceStart() / 1000u;
    frame.Memo1.SetText(SecondsToClockText(static_cast<std::int64_t>(seconds)));
}

TText SecondsToClockText(std::int64_t seconds) {
    return FormatText(u"%-.2d:%-.2d:%-.2d", {seconds / 3600, seconds % 3600 / 60, seconds % 60});
}

}  // namespace datecalc
