// DrawRun against the plain draws of RandomBelow it stands for: runs of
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

std::vector<Step> RandomSteps(int32_t count) {
  const int32_t bounds[] = {1, 2, 100, 101, 1000, 32768, (1 << 29) - 1, 1 << 29, INT32_MAX, 0, -7};
  std::vector<Step> steps;
  for (int32_t k = 0; k < count; ++k) {
    Step step{RandomBelow(kMostAhead + 1), {}};
    const int32_t taken = RandomBelow(step.Reserved + 1);
    for (int32_t d = 0; d < taken; ++d) step.Bounds.push_back(bounds[RandomBelow(std::size(bounds))]);
    steps.push_back(step);
  }
  return steps;
}

TEST(DrawRunModel, DrawsWhatRandomBelowDraws) {
  SeedRandom(4242);
  for (int trial = 0; trial < 300; ++trial) {
    const std::vector<Step> steps = RandomSteps(1 + RandomBelow(200));
    const int32_t seed = RandomBelow(1000000);
    const int32_t skip = RandomBelow(1100);  // start anywhere in a block
    SeedRandom(seed);
    for (int32_t k = 0; k < skip; ++k) RandomBelow(2);
    std::vector<int32_t> plain;
    for (const Step& step : steps)
      for (int32_t bound : step.Bounds) plain.push_back(RandomBelow(bound));
    const int32_t plainNext = RandomBelow(1 << 28);
    SeedRandom(seed);
    for (int32_t k = 0; k < skip; ++k) RandomBelow(2);
    std::vector<int32_t> run;
    {
      DrawRun draws;
      for (const Step& step : steps) {
        draws.Reserve(step.Reserved);
        for (int32_t bound : step.Bounds) run.push_back(draws.Below(bound));
      }
    }
    SCOPED_TRACE(testing::Message() << "trial " << trial << " seed " << seed << " skip " << skip);
    ASSERT_EQ(run, plain);
    ASSERT_EQ(RandomBelow(1 << 28), plainNext) << "another number of draws";
    SeedRandom(static_cast<int32_t>(trial));
  }
}

TEST(DrawRunDeathTest, MoreDrawsThanReservedStop) {
  EXPECT_DEATH(
      {
        SeedRandom(1);
        DrawRun draws;
        draws.Reserve(2);
        for (int k = 0; k < 3; ++k) draws.Below(10);
        draws.Reserve(1);
      },
      "more draws than reserved");
}

}  // namespace

}  // namespace zenomap
