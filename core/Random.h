#pragma once
// A small pseudo-random source, held by its owner (no global state).
//
//   TRandom r = SeedRandom(clock);
//   r.RandomBelow(10)   // 0..9
#include <cstdint>

namespace datecalc {

class TClock;

class TRandom {
public:
    explicit TRandom(std::uint64_t seed) noexcept : state_(seed) {}
    std::int32_t RandomBelow(std::int32_t n) noexcept;  // 0..n-1; 0 when n <= 0

private:
    std::uint64_t state_;
};

TRandom SeedRandom(const TClock& clock);

}  // namespace datecalc
