// DrawUntilAccepted against the plain loop of Below it stands for: on
// random acceptance sets, bounds and limits, with runs that cross the
// generator's blocks, both must accept the same value after the same number
// of refusals and leave the generator at the same draw.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "random/ranmar.h"

namespace zenomap {

namespace {

// About share in 10000 values accepted, scattered over the range.
struct Acceptance {
  uint32_t Share;
  uint32_t Salt;
  bool operator()(int32_t value) const { return (static_cast<uint32_t>(value) * 2654435761u ^ Salt) % 10000u < Share; }
};

struct Outcome {
  int32_t Refused;
  int32_t Value;
  int32_t Next;  // the draw after the run
};

Outcome PlainRun(Random& random, int32_t n, int32_t limit, const Acceptance& accepted) {
  Outcome outcome{limit, -1, 0};
  for (int32_t draw = 0; draw < limit; ++draw) {
    const int32_t value = random.Below(n);
    if (accepted(value)) {
      outcome = {draw, value, 0};
      break;
    }
  }
  outcome.Next = random.Below(1 << 28);
  return outcome;
}

Outcome FastRun(Random& random, int32_t n, int32_t limit, const Acceptance& accepted) {
  Outcome outcome{0, -1, 0};
  outcome.Refused = random.DrawUntilAccepted(n, limit, accepted, outcome.Value);
  outcome.Next = random.Below(1 << 28);
  return outcome;
}

TEST(DrawUntilModel, AcceptsWhatTheLoopOfDrawsAccepts) {
  Random cases, plainRandom, fastRandom;
  cases.Seed(77);
  for (int trial = 0; trial < 3000; ++trial) {
    const int32_t n = std::vector<int32_t>{1, 2, 500, 501, 10007, (1 << 29) - 1}[static_cast<std::size_t>(trial % 6)];
    // From none to about half of the values accepted, so that runs end
    // early, late, at the limit, and span several blocks.
    const Acceptance accepted{std::vector<uint32_t>{0, 1, 10, 200, 5000}[static_cast<std::size_t>(cases.Below(5))],
                              static_cast<uint32_t>(cases.Below(1 << 20))};
    const int32_t limit = std::vector<int32_t>{0, 1, 5000, 20000}[static_cast<std::size_t>(cases.Below(4))];
    const int32_t seed = cases.Below(1000000);
    const int32_t skip = cases.Below(3000);  // start anywhere in a block
    plainRandom.Seed(seed);
    fastRandom.Seed(seed);
    for (int32_t k = 0; k < skip; ++k) plainRandom.Below(2), fastRandom.Below(2);
    const Outcome plain = PlainRun(plainRandom, n, limit, accepted);
    const Outcome fast = FastRun(fastRandom, n, limit, accepted);
    SCOPED_TRACE(testing::Message() << "trial " << trial << " n " << n << " limit " << limit << " share "
                                    << accepted.Share);
    ASSERT_EQ(fast.Refused, plain.Refused);
    if (plain.Refused < limit) {
      ASSERT_EQ(fast.Value, plain.Value);
    }
    ASSERT_EQ(fast.Next, plain.Next) << "another number of draws";
  }
}

}  // namespace

}  // namespace zenomap
