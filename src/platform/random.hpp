#pragma once
// The program's one seeded pseudo-random generator. The same seed gives the
// same sequence on every machine.
#include <cstdint>

namespace platform {

void SeedRnd(std::int64_t seed);

// An integer in the closed range [low, high]; a reversed range is read the
// other way round, so Rand(5, 1) is a value from 1 to 5.
int Rand(int low, int high);

// A real in the half-open range [low, high); with high < low the value lies
// in (high, low]. An empty range gives low.
double Rnd(double low = 0.0, double high = 1.0);

}  // namespace platform
