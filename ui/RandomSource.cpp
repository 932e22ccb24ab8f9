#include "ui/RandomSource.h"

#include "core/Clock.h"

namespace datecalc::ui {

void TClockRandom::Seed(const TClock& clock) { random_ = SeedRandom(clock); }

}  // namespace datecalc::ui
