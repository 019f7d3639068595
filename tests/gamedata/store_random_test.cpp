#include "gamedata/store_random.h"

#include <gtest/gtest.h>

#include <vector>

#include "run_stops.h"

namespace zenomap {

namespace {

// The first draws of a fresh generator.
std::vector<uint16_t> Draws(uint16_t n, int count) {
  StoreRandom random;
  std::vector<uint16_t> values;
  for (int i = 0; i < count; ++i) values.push_back(random.Below(n));
  return values;
}

// The sequence is part of every game header written, so it is pinned.
TEST(StoreRandom, PinnedSequences) {
  EXPECT_EQ(Draws(256, 10), (std::vector<uint16_t>{153, 239, 79, 176, 15, 83, 255, 76, 119, 82}));
  EXPECT_EQ(Draws(3, 10), (std::vector<uint16_t>{1, 2, 0, 2, 0, 0, 2, 0, 1, 0}));
  EXPECT_EQ(Draws(65535, 5), (std::vector<uint16_t>{39022, 61087, 20196, 45005, 3882}));
}

// Two generators do not share their state.
TEST(StoreRandom, EachGeneratorHasItsOwnSequence) {
  StoreRandom first, second;
  const uint16_t a = first.Below(256);
  EXPECT_EQ(first.Below(256), 239);
  EXPECT_EQ(second.Below(256), a);
}

TEST(StoreRandom, StaysBelowTheBoundOverAWholePeriod) {
  // The state reaches 65535 once per period: for n = 1 and n = 65535 that
  // candidate is out of range and must be drawn again.
  for (uint16_t n : {uint16_t{1}, uint16_t{7}, uint16_t{65535}}) {
    StoreRandom random;
    for (int i = 0; i < 70000; ++i) ASSERT_LT(random.Below(n), n) << n;
  }
}

TEST(StoreRandom, ZeroBoundIsAnAssertionStop) {
  StoreRandom random;
  EXPECT_STOP(random.Below(0), "^" + AssertionIn("store_random.cpp") + "\n$");
}

}  // namespace

}  // namespace zenomap
