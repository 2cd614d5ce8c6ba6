/*
 * Rand and Rnd each take one step of a single shared state, so the order of calls across both
 * decides their results.
 */
#include "platform/random.hpp"

#include <utility>

namespace platform {

namespace {

// splitmix64: small, fast, and fully defined by its seed.
std::uint64_t state = 0x1234;

std::uint64_t Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void SeedRnd(std::int64_t seed) { state = static_cast<std::uint64_t>(seed); }

int Rand(int low, int high) {
    if (high < low) std::swap(low, high);
    // Counted in 64 bits, since the full int range holds 2^32 values.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

double Rnd(double low, double high) {
    // The top 53 bits, which a double holds exactly, scaled by 2^-53 into [0, 1).
    const double unit = static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
    return low + (high - low) * unit;
}

}  // namespace platform
