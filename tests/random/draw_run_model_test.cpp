// DrawRun against the plain draws of Random::Below it stands for: runs of
// reservations of every size, taken in full or in part, that cross the
// generator's blocks and start anywhere in one, must give the same values and
// leave the generator at the same draw.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "random/ranmar.h"

namespace zenomap {

namespace {

// One step of a run: reserve Reserved values, then draw Bounds.size() of them.
struct Step {
  int32_t Reserved;
  std::vector<int32_t> Bounds;
};

std::vector<Step> RandomSteps(Random& random, int32_t count) {
  const int32_t bounds[] = {1, 2, 100, 101, 1000, 32768, (1 << 29) - 1, 1 << 29, INT32_MAX, 0, -7};
  std::vector<Step> steps;
  for (int32_t k = 0; k < count; ++k) {
    Step step{random.Below(kMostAhead + 1), {}};
    const int32_t taken = random.Below(step.Reserved + 1);
    for (int32_t d = 0; d < taken; ++d) step.Bounds.push_back(bounds[random.Below(std::size(bounds))]);
    steps.push_back(step);
  }
  return steps;
}

TEST(DrawRunModel, DrawsWhatBelowDraws) {
  Random cases;
  cases.Seed(4242);
  for (int trial = 0; trial < 300; ++trial) {
    const std::vector<Step> steps = RandomSteps(cases, 1 + cases.Below(200));
    const int32_t seed = cases.Below(1000000);
    const int32_t skip = cases.Below(2100);  // start anywhere in a block
    Random plainRandom, runRandom;
    plainRandom.Seed(seed);
    runRandom.Seed(seed);
    for (int32_t k = 0; k < skip; ++k) plainRandom.Below(2), runRandom.Below(2);
    std::vector<int32_t> plain;
    for (const Step& step : steps)
      for (int32_t bound : step.Bounds) plain.push_back(plainRandom.Below(bound));
    std::vector<int32_t> run;
    {
      DrawRun draws(runRandom);
      for (const Step& step : steps) {
        draws.Reserve(step.Reserved);
        for (int32_t bound : step.Bounds) run.push_back(draws.Below(bound));
      }
    }
    SCOPED_TRACE(testing::Message() << "trial " << trial << " seed " << seed << " skip " << skip);
    ASSERT_EQ(run, plain);
    ASSERT_EQ(runRandom.Below(1 << 28), plainRandom.Below(1 << 28)) << "another number of draws";
  }
}

TEST(DrawRunModel, RunOfAnUnseededGeneratorDrawsZeros) {
  Random random;
  DrawRun draws(random);
  for (int step = 0; step < 40; ++step) {
    draws.Reserve(kMostAhead);
    for (int32_t k = 0; k < kMostAhead; ++k) ASSERT_EQ(draws.Below(1000), 0);
  }
}

TEST(DrawRunDeathTest, MoreDrawsThanReservedStop) {
  EXPECT_DEATH(
      {
        Random random;
        random.Seed(1);
        DrawRun draws(random);
        draws.Reserve(2);
        for (int k = 0; k < 3; ++k) draws.Below(10);
        draws.Reserve(1);
      },
      "more draws than reserved");
}

}  // namespace

}  // namespace zenomap
