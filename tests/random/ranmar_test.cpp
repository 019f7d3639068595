#include "random/ranmar.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace zenomap {

TEST(Ranmar, PublishedCheckValues) {
  Random random;
  ASSERT_EQ(random.Initialize(1802, 9373), 0);
  for (int i = 0; i < 20000; ++i) random.Uniform();
  const std::vector<double> expected = {6533892.0, 14220222.0, 7275067.0, 6172232.0, 8354498.0, 10633180.0};
  for (double value : expected) EXPECT_EQ(random.Uniform() * 4096.0 * 4096.0, value);
}

TEST(Ranmar, SeedSplitsIntoThePair) {
  struct Case {
    int32_t seed, ij, kl;
  };
  for (Case c : {Case{0, 0, 0}, Case{31328, 0, 1}, Case{42, 42, 0}, Case{kMaxSeed, 31327, 30081}}) {
    Random seeded, initialized;
    seeded.Seed(c.seed);
    initialized.Initialize(c.ij, c.kl);
    EXPECT_EQ(initialized.Uniform(), seeded.Uniform()) << c.seed;
  }
}

// The generator refuses; the caller prints kSeedRangeText (the run's test
// shows where).
TEST(Ranmar, OutOfRangeSeedsAreRefusedQuietly) {
  struct Pair {
    int32_t ij, kl;
  };
  for (Pair pair : {Pair{-1, 0}, Pair{31329, 0}, Pair{0, -1}, Pair{0, 30082}}) {
    Random random;
    testing::internal::CaptureStdout();
    EXPECT_EQ(random.Initialize(pair.ij, pair.kl), 1) << pair.ij << " " << pair.kl;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  }
  for (int32_t seed : {-1, kMaxSeed + 1, INT32_MIN}) {
    Random random;
    EXPECT_EQ(random.Seed(seed), 1) << seed;
  }
}

TEST(Ranmar, UnseededGeneratorDrawsZeros) {
  Random random;
  for (int i = 0; i < 3000; ++i) {
    ASSERT_EQ(random.Uniform(), 0.0);
    ASSERT_EQ(random.Below(1000), 0);
  }
}

// Two generators keep a sequence each: drawing from one moves only it.
TEST(Ranmar, GeneratorsKeepTheirOwnSequences) {
  Random first, second, other;
  first.Seed(2026);
  second.Seed(2026);
  other.Seed(2027);
  std::vector<int32_t> alone;
  for (int i = 0; i < 1500; ++i) alone.push_back(first.Below(1 << 20));
  int differ = 0;
  for (int i = 0; i < 1500; ++i) {
    differ += other.Below(1 << 20) != alone[static_cast<std::size_t>(i)];
    ASSERT_EQ(second.Below(1 << 20), alone[static_cast<std::size_t>(i)]) << i;
  }
  EXPECT_GT(differ, 1400);
}

TEST(Ranmar, BelowStaysInRange) {
  Random random;
  random.Seed(7);
  for (int i = 0; i < 10000; ++i) {
    int32_t value = random.Below(10);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 10);
    ASSERT_EQ(random.Below(1), 0);
    ASSERT_EQ(random.Below(0), 0);
    // Negative bounds truncate toward zero: a value in (n, 0].
    const int32_t negative = random.Below(-5);
    ASSERT_GT(negative, -5);
    ASSERT_LE(negative, 0);
  }
}

TEST(Ranmar, SameSeedSameSequence) {
  std::vector<int32_t> first, second;
  Random random;
  random.Seed(123456);
  for (int i = 0; i < 100; ++i) first.push_back(random.Below(1000));
  random.Seed(123456);
  for (int i = 0; i < 100; ++i) second.push_back(random.Below(1000));
  EXPECT_EQ(first, second);
}

TEST(TimeSeed, SplitsBackIntoItsHalves) {
  // For the seconds-dominated first half below 31328, Seed gets (A, B) back.
  int32_t seed = TimeSeedFor(30, 15, 12, 100);
  double s = 31, m = 16, h = 13, d = 101;
  int32_t a = static_cast<int32_t>((s + m / 60 + h / 3600 + d / 86400) / 61.01090277777778 * 31328);
  int32_t b = static_cast<int32_t>((86400 * d + 3600 * h + 60 * m + s) / 31712460 * 30081);
  EXPECT_EQ(seed % 31328, a);
  EXPECT_EQ(seed / 31328, b);
  // The last second of a leap year still gives a valid seed.
  EXPECT_EQ(TimeSeedFor(59, 59, 23, 365), kMaxSeed);
  Random random;
  EXPECT_EQ(random.Seed(TimeSeedFor(59, 59, 23, 365)), 0);
}

// The published generator as it is usually written, in doubles with a
// branch for every "plus 1 when below 0": the plain form that the block-wise
// integer generator must follow value for value.
class PlainRanmar {
 public:
  explicit PlainRanmar(int32_t seed) {
    const int32_t ij = seed % 31328, kl = seed / 31328;
    int i = (ij / 177) % 177 + 2, j = ij % 177 + 2, k = (kl / 169) % 178 + 1, l = kl % 169;
    for (double& entry : u_) {
      double s = 0.0, t = 0.5;
      for (int bit = 0; bit < 24; ++bit) {
        const int m = (((i * j) % 179) * k) % 179;
        i = j;
        j = k;
        k = m;
        l = (53 * l + 1) % 169;
        if ((l * m) % 64 >= 32) s += t;
        t *= 0.5;
      }
      entry = s;
    }
  }
  double Next() {
    double value = u_[i97_] - u_[j97_];
    if (value < 0.0) value += 1.0;
    u_[i97_] = value;
    if (--i97_ < 0) i97_ = 96;
    if (--j97_ < 0) j97_ = 96;
    c_ -= cd_;
    if (c_ < 0.0) c_ += cm_;
    value -= c_;
    if (value < 0.0) value += 1.0;
    return value;
  }

 private:
  double u_[97];
  double c_ = 362436.0 / 16777216.0, cd_ = 7654321.0 / 16777216.0, cm_ = 16777213.0 / 16777216.0;
  int i97_ = 96, j97_ = 32;
};

// Many blocks of values for seeds at the ends and inside the valid range;
// Below of bounds that need every bit of the product (above 2^29 the
// product rounds), of 0 and of negative bounds.
TEST(Ranmar, FollowsThePlainGeneratorValueForValue) {
  const int32_t bounds[] = {1, 2, 7, 100, 101, 500, 1000, 1999, (1 << 29) + 1, 2147483647, 0, -5, -2147483647 - 1};
  for (int32_t seed : {0, 1, 42, 31327, 31328, 123456789, kMaxSeed}) {
    PlainRanmar plain(seed);
    Random random;
    ASSERT_EQ(random.Seed(seed), 0);
    for (int draw = 0; draw < 200000; ++draw) {
      const double expected = plain.Next();
      if (draw % 3 == 0) {
        ASSERT_EQ(random.Uniform(), expected) << "seed " << seed << " draw " << draw;
      } else {
        const int32_t n = bounds[draw % std::size(bounds)];
        ASSERT_EQ(random.Below(n), static_cast<int32_t>(expected * n)) << "seed " << seed << " draw " << draw;
      }
    }
  }
}

// A refused seed leaves the sequence where it was, as the table stays.
TEST(Ranmar, RefusedSeedKeepsTheSequenceGoing) {
  PlainRanmar plain(777);
  Random random;
  random.Seed(777);
  for (int draw = 0; draw < 1500; ++draw) {
    if (draw == 700) {
      EXPECT_EQ(random.Seed(-1), 1);
    }
    ASSERT_EQ(random.Uniform(), plain.Next()) << draw;
  }
}

}  // namespace zenomap
