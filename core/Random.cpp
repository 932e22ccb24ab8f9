#include "core/Random.h"

#include "core/Clock.h"

namespace datecalc {

// splitmix64 (S. Vigna): a full-period 64-bit generator, plenty for start-up questions.
std::int32_t TRandom::RandomBelow(std::int32_t n) noexcept {
    if (n <= 0) return 0;
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<std::int32_t>(z % static_cast<std::uint64_t>(n));
}

TRandom SeedRandom(const TClock& clock) {
    const double now = clock.NowDateTime();
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof now);
    __builtin_memcpy(&bits, &now, sizeof bits);
    return TRandom(bits ^ (clock.MillisecondsSinceStart() * 0x9E3779B97F4A7C15ULL));
}

}  // namespace datecalc
