// The generator behind every random decision: the lagged-Fibonacci RANMAR
// generator of Marsaglia and Zaman with its initialisation RMARIN, exactly as
// published, seeded once per run from one integer.
#pragma once

#include <cstdint>

// Fills the generator's table from the seed pair. Returns 0, or 1 (table
// unchanged, two lines printed on standard output) when ij is outside
// 0..31328 or kl outside 0..30081.
int RMARIN(int32_t ij, int32_t kl);

// Next uniform value u, 0 <= u < 1, a multiple of 2^-24.
double RANMAR();

// Valid seeds: 0 .. kMaxSeed.
constexpr int32_t kMaxSeed = 942408895;

// RMARIN(seed mod 31328, seed div 31328), both truncating toward zero.
// Returns RMARIN's result.
int SeedRandom(int32_t seed);

// A seed formed from the local time of day and the day of the year.
int32_t TimeSeed();
// The same formula for given clock values (tm fields: seconds 0..60,
// minutes 0..59, hours 0..23, day of year 0..365).
int32_t TimeSeedFor(int seconds, int minutes, int hours, int dayOfYear);

// The integer part of RANMAR() * n, truncated toward zero: 0..n-1 for n >= 1,
// 0 for n = 0, a value in (n, 0] for negative n.
int32_t RandomBelow(int32_t n);
