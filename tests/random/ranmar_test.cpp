#include "random/ranmar.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Ranmar, PublishedCheckValues) {
  ASSERT_EQ(RMARIN(1802, 9373), 0);
  for (int i = 0; i < 20000; ++i) RANMAR();
  const std::vector<double> expected = {6533892.0, 14220222.0, 7275067.0,
                                        6172232.0, 8354498.0,  10633180.0};
  for (double value : expected) EXPECT_EQ(RANMAR() * 4096.0 * 4096.0, value);
}

TEST(Ranmar, SeedSplitsIntoThePair) {
  struct Case { int32_t seed, ij, kl; };
  for (Case c : {Case{0, 0, 0}, Case{31328, 0, 1}, Case{42, 42, 0}, Case{kMaxSeed, 31327, 30081}}) {
    SeedRandom(c.seed);
    double fromSeed = RANMAR();
    RMARIN(c.ij, c.kl);
    EXPECT_EQ(RANMAR(), fromSeed) << c.seed;
  }
}

TEST(Ranmar, OutOfRangeSeedsAreReported) {
  for (int32_t seed : {-1, kMaxSeed + 1}) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(SeedRandom(seed), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "RMARIN: The first random number seed must have a value between 0 and 31328\n"
              "        The second random number seed must have a value between 0 and 30081");
  }
}

TEST(Ranmar, RandomBelowStaysInRange) {
  SeedRandom(7);
  for (int i = 0; i < 10000; ++i) {
    int32_t value = RandomBelow(10);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 10);
    ASSERT_EQ(RandomBelow(1), 0);
    ASSERT_EQ(RandomBelow(0), 0);
    // Negative bounds truncate toward zero: a value in (n, 0].
    const int32_t negative = RandomBelow(-5);
    ASSERT_GT(negative, -5);
    ASSERT_LE(negative, 0);
  }
}

TEST(Ranmar, SameSeedSameSequence) {
  std::vector<int32_t> first, second;
  SeedRandom(123456);
  for (int i = 0; i < 100; ++i) first.push_back(RandomBelow(1000));
  SeedRandom(123456);
  for (int i = 0; i < 100; ++i) second.push_back(RandomBelow(1000));
  EXPECT_EQ(first, second);
}

TEST(TimeSeed, SplitsBackIntoItsHalves) {
  // For the seconds-dominated first half below 31328, SeedRandom gets (A, B) back.
  int32_t seed = TimeSeedFor(30, 15, 12, 100);
  double s = 31, m = 16, h = 13, d = 101;
  int32_t a = static_cast<int32_t>((s + m / 60 + h / 3600 + d / 86400) / 61.01090277777778 * 31328);
  int32_t b = static_cast<int32_t>((86400 * d + 3600 * h + 60 * m + s) / 31712460 * 30081);
  EXPECT_EQ(seed % 31328, a);
  EXPECT_EQ(seed / 31328, b);
  // The last second of a leap year still gives a valid seed.
  EXPECT_EQ(TimeSeedFor(59, 59, 23, 365), kMaxSeed);
  EXPECT_EQ(SeedRandom(TimeSeedFor(59, 59, 23, 365)), 0);
}
