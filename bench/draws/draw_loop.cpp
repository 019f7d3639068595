// The loop that bench/instructions counts under callgrind to find the cost of
// one draw: "draws COUNT BOUND" adds COUNT draws of Below(BOUND) of a
// generator seeded with 42; "empty COUNT BOUND" runs the same
// loop with BOUND itself in place of each draw, so that the loop's own
// instructions can be taken off. Prints the sum.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "random/ranmar.h"

namespace zenomap {

namespace {

int64_t SumDraws(Random& random, int64_t count, int32_t bound) {
  int64_t sum = 0;
  for (int64_t k = 0; k < count; ++k) sum += random.Below(bound);
  return sum;
}

int64_t SumBounds(int64_t count, int32_t bound) {
  int64_t sum = 0;
  for (int64_t k = 0; k < count; ++k) {
    int32_t value = bound;
    asm volatile("" : "+r"(value));  // one opaque value per pass, as a draw would be
    sum += value;
  }
  return sum;
}

}  // namespace

}  // namespace zenomap

int main(int argc, char** argv) {
  if (argc != 4 || (std::strcmp(argv[1], "draws") != 0 && std::strcmp(argv[1], "empty") != 0)) {
    std::fprintf(stderr, "usage: %s draws|empty COUNT BOUND\n", argv[0]);
    return 2;
  }
  const int64_t count = std::atoll(argv[2]);
  const int32_t bound = std::atoi(argv[3]);
  zenomap::Random random;
  random.Seed(42);
  const bool draws = std::strcmp(argv[1], "draws") == 0;
  std::printf("%lld\n", static_cast<long long>(draws ? zenomap::SumDraws(random, count, bound)
                                                     : zenomap::SumBounds(count, bound)));
  return 0;
}
