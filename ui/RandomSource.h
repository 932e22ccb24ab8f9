#pragma once
// The pseudo-random source of the start-up question, behind an interface so that tests can script
// the draws.
//
//   TClockRandom random;
//   random.Seed(clock);       // FormCreate: seeded from the clock
//   random.RandomBelow(10)    // 0..9
#include <cstdint>

#include "core/Random.h"

namespace datecalc {
class TClock;
}

namespace datecalc::ui {

class TRandomSource {
public:
    virtual ~TRandomSource() = default;
    virtual void Seed(const TClock& clock) = 0;
    virtual std::int32_t RandomBelow(std::int32_t n) = 0;  // 0..n-1
};

// TRandom seeded from the clock (SeedRandom).
class TClockRandom final : public TRandomSource {
public:
    void Seed(const TClock& clock) override;
    std::int32_t RandomBelow(std::int32_t n) override { return random_.RandomBelow(n); }

private:
    TRandom random_{0};
};

}  // namespace datecalc::ui
