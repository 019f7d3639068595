/*
 * Checks the arithmetic of a map whose edges may join: coordinates are brought into the range from
 * minimum up to but not including maximum, and differences into plus or minus half a period. The
 * geometry is derived from the host options on first use and then kept, so the tests change the
 * options through SetHost, which also discards the kept geometry. Two plain stepping functions
 * serve as the reference against which the results are compared for every 16-bit value. Other
 * tests cover distances, wrap-around switched off, empty rectangles and the moment at which
 * changed options take effect.
 */
#include "gamedata/wrap_geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/cleanup.h"
#include "core/messages.h"
#include "gamedata/datastore.h"
#include "gamedata/hostconfig.h"
#include "support/console_capture.h"

namespace zenomap {

namespace {

using Rectangle = std::array<uint16_t, 4>;

class WrapGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override { DataStoreInit(); }
  // Runs after a failed ASSERT too, so a test that switched throwing stops on cannot leave them on
  // for the next one.
  void TearDown() override {
    DataStoreExit();
    SetFatalStopsThrow(false);
  }

  // The host options as zconfig.src would leave them; the geometry reads
  // them on its next first use.
  static void SetHost(bool wrap, Rectangle rectangle) {
    GetHostConfig().AllowWraparoundMap = wrap ? 1 : 0;
    GetHostConfig().WraparoundRectangle = rectangle;
    // Without this, geometry already worked out from earlier options would stay in use and the new
    // rectangle would go unseen.
    InvalidateWrapGeometry();
  }
};

// The stepwise definition: whole periods are taken off or added one at a time.
int16_t StepCoordinate(int16_t x, int16_t low, int16_t high, int16_t period) {
  while (x >= high) x = static_cast<int16_t>(x - period);
  while (x < low) x = static_cast<int16_t>(x + period);
  // With period = high - low no step can overflow: a value at or above high drops to low or more,
  // and one below low rises to less than high.
  return x;
}

// Both ends are kept: with half 1000 and period 2000, 1000 and -1000 each stay as they are,
// although they describe the same separation on the joined map.
int16_t StepDifference(int16_t d, int16_t half, int16_t period) {
  while (d > half) d = static_cast<int16_t>(d - period);
  while (d < -half) d = static_cast<int16_t>(d + period);
  return d;
}

TEST_F(WrapGeometryTest, StandardRectangleNormalisesIntoHalfOpenRange) {
  SetHost(true, {1000, 1000, 3000, 3000});
  struct Case {
    int16_t in;
    int16_t out;
  };
  // The period is 2000. The extremes need many periods: -32768 + 17 * 2000 = 1232 and 32767 - 15 *
  // 2000 = 2767. The upper bound 3000 itself already belongs to the next period and becomes 1000.
  for (Case c : {Case{3000, 1000}, Case{999, 2999}, Case{5500, 1500}, Case{1000, 1000}, Case{2999, 2999}, Case{0, 2000},
                 Case{-32768, 1232}, Case{32767, 2767}}) {
    EXPECT_EQ(NormalizeX(c.in), c.out) << c.in;
    EXPECT_EQ(NormalizeY(c.in), c.out) << c.in;
  }
}

TEST_F(WrapGeometryTest, DifferencesKeepBothHalfWidthEnds) {
  SetHost(true, {1000, 1000, 3000, 3000});
  struct Case {
    int16_t in;
    int16_t out;
  };
  // A value changes only once it passes a half width: 1001 - 2000 = -999, while 3000 - 2000 = 1000
  // stops on the end and is kept.
  for (Case c : {Case{1000, 1000}, Case{1001, -999}, Case{-1000, -1000}, Case{-1001, 999}, Case{0, 0}, Case{3000, 1000},
                 Case{-3000, -1000}, Case{4001, 1}}) {
    EXPECT_EQ(NormalizeDX(c.in), c.out) << c.in;
    EXPECT_EQ(NormalizeDY(c.in), c.out) << c.in;
  }
}

// Every 16-bit value against the stepwise definition, for even, odd and
// tiny periods and a rectangle given with its corners exchanged.
TEST_F(WrapGeometryTest, NormalisingMatchesStepwiseDefinitionForEveryValue) {
  // The second rectangle gives periods 7 and 1, the third has its corners exchanged and gives 2490
  // and 3999.
  for (Rectangle r : {Rectangle{1000, 1000, 3000, 3000}, Rectangle{0, 5, 7, 6}, Rectangle{2500, 4000, 10, 1},
                      Rectangle{0, 0, 10000, 10000}}) {
    SetHost(true, r);
    const WrapGeometry& g = GetWrapGeometry();
    // The counter is wider than the values tested, because a 16-bit one could never exceed 32767
    // and the loop would not end.
    for (int32_t v = -32768; v <= 32767; ++v) {
      auto value = static_cast<int16_t>(v);
      ASSERT_EQ(NormalizeX(value), StepCoordinate(value, g.MinX, g.MaxX, g.Width)) << v;
      ASSERT_EQ(NormalizeY(value), StepCoordinate(value, g.MinY, g.MaxY, g.Height)) << v;
      ASSERT_EQ(NormalizeDX(value), StepDifference(value, g.HalfWidth, g.Width)) << v;
      ASSERT_EQ(NormalizeDY(value), StepDifference(value, g.HalfHeight, g.Height)) << v;
    }
  }
}

TEST_F(WrapGeometryTest, InsideTestExcludesUpperBounds) {
  SetHost(true, {1000, 1000, 3000, 3000});
  EXPECT_TRUE(IsInsideMap(1000, 1000));
  EXPECT_TRUE(IsInsideMap(2999, 2999));
  EXPECT_FALSE(IsInsideMap(3000, 2000));
  EXPECT_FALSE(IsInsideMap(2000, 3000));
  EXPECT_FALSE(IsInsideMap(999, 2000));
  EXPECT_FALSE(IsInsideMap(2000, 999));
  EXPECT_FALSE(IsInsideMap(0, 0));
}

TEST_F(WrapGeometryTest, ReversedCornersBehaveLikeOrderedOnes) {
  SetHost(true, {3000, 3000, 1000, 1000});
  const WrapGeometry& g = GetWrapGeometry();
  EXPECT_EQ(g.MinX, 1000);
  EXPECT_EQ(g.MaxX, 3000);
  EXPECT_EQ(g.MinY, 1000);
  EXPECT_EQ(g.MaxY, 3000);
  EXPECT_EQ(g.Width, 2000);
  EXPECT_EQ(g.HalfHeight, 1000);
  EXPECT_EQ(NormalizeX(3000), 1000);
  EXPECT_EQ(NormalizeDY(1001), -999);
  EXPECT_FALSE(IsInsideMap(3000, 2000));
  EXPECT_TRUE(IsInsideMap(1000, 1000));
}

TEST_F(WrapGeometryTest, DistancesAcrossTheSeam) {
  SetHost(true, {1000, 1000, 3000, 3000});
  // The plain difference is 1980, which wraps to -20, and 20 * 20 = 400. In the third case both
  // axes cross the seam by 10, giving 100 + 100.
  EXPECT_EQ(MapDistanceSquared(1010, 2000, 2990, 2000), 400u);
  EXPECT_EQ(MapDistanceSquared(2000, 2995, 2000, 1005), 100u);
  EXPECT_EQ(MapDistanceSquared(1005, 1005, 2995, 2995), 200u);
  EXPECT_EQ(MapDistanceSquared(1500, 1500, 1530, 1540), 2500u);
  // Exactly half a width apart stays that far on either side.
  EXPECT_EQ(MapDistanceSquared(1000, 2000, 2000, 2000), 1000000u);
  // The limit is inclusive: the points are exactly 20 apart, so 20 accepts them and 19 does not.
  EXPECT_TRUE(IsWithinDistance(1010, 2000, 2990, 2000, 20));
  EXPECT_FALSE(IsWithinDistance(1010, 2000, 2990, 2000, 19));
}

TEST_F(WrapGeometryTest, WithoutWrapAroundNothingMovesAndAllIsInside) {
  SetHost(false, {1000, 1000, 3000, 3000});
  EXPECT_TRUE(IsInsideMap(0, 0));
  EXPECT_TRUE(IsInsideMap(3000, 3000));
  EXPECT_TRUE(IsInsideMap(-5, 32767));
  for (int16_t v : {int16_t{-32768}, int16_t{0}, int16_t{999}, int16_t{3000}, int16_t{5500}, int16_t{32767}}) {
    EXPECT_EQ(NormalizeX(v), v);
    EXPECT_EQ(NormalizeY(v), v);
    EXPECT_EQ(NormalizeDX(v), v);
    EXPECT_EQ(NormalizeDY(v), v);
  }
  // The same two points as in the seam test are now the full 1980 apart.
  EXPECT_EQ(MapDistanceSquared(1010, 2000, 2990, 2000), 1980u * 1980u);
  EXPECT_TRUE(IsWithinDistance(0, 0, 30, 40, 50));
  EXPECT_FALSE(IsWithinDistance(0, 0, 30, 40, 49));
}

// SetHost is not called here, so the options are those that the start of the data store leaves.
TEST_F(WrapGeometryTest, ZeroFilledHostBlockMeansNoWrapAround) {
  EXPECT_FALSE(GetWrapGeometry().WrapEnabled);
  EXPECT_TRUE(IsInsideMap(0, 0));
  EXPECT_EQ(NormalizeX(12345), 12345);
}

TEST_F(WrapGeometryTest, EmptyRectangleWithWrapAroundStops) {
  SetFatalStopsThrow(true);
  ConsoleCapture console;
  // The x corners are merely reversed, but both y values are 1000, so the height is 0. The message
  // prints the corners in ascending order, not as they were given.
  SetHost(true, {3000, 1000, 1000, 1000});
  EXPECT_THROW(EnsureWrapGeometry(), FatalStop);
  // Whoever survives the stop still gets a usable geometry.
  EXPECT_EQ(NormalizeX(5), 5);
  SetHost(true, {1000, 1000, 1000, 3000});
  // The first use through an ordinary accessor stops just as EnsureWrapGeometry does.
  EXPECT_THROW(NormalizeY(5), FatalStop);
  EXPECT_EQ(console.Text(),
            "Error: Wrap-around map rectangle 1000,1000,3000,1000 has no width or height: change "
            "WraparoundRectangle or set AllowWraparoundMap to No.\n"
            "Error: Wrap-around map rectangle 1000,1000,1000,3000 has no width or height: change "
            "WraparoundRectangle or set AllowWraparoundMap to No.\n");
  // An empty rectangle matters only while wrap-around is on.
  SetHost(false, {1000, 1000, 1000, 1000});
  EXPECT_EQ(NormalizeX(5), 5);
  EXPECT_TRUE(IsInsideMap(5, 5));
}

TEST_F(WrapGeometryTest, SetUpOnceUntilReloadedOrInvalidated) {
  SetHost(true, {1000, 1000, 3000, 3000});
  // Setting up the geometry registers one cleanup, so the count tells whether it was set up again:
  // it rises on the first use and not on the second.
  int before = CleanupCount();
  EXPECT_EQ(NormalizeX(3000), 1000);
  EXPECT_EQ(CleanupCount(), before + 1);
  EXPECT_EQ(NormalizeX(3000), 1000);
  EXPECT_EQ(CleanupCount(), before + 1);

  // Changed options are not seen until the geometry is loaded again.
  GetHostConfig().WraparoundRectangle = {0, 0, 100, 100};
  EXPECT_EQ(NormalizeX(3000), 1000);
  LoadWrapGeometry();
  // The width is now 100, and 3000 less 30 periods is 0.
  EXPECT_EQ(NormalizeX(3000), 0);

  // A new start of the data store reads the new block.
  DataStoreExit();
  DataStoreInit();
  EXPECT_FALSE(GetWrapGeometry().WrapEnabled);
  EXPECT_EQ(NormalizeX(3000), 3000);
}

}  // namespace

}  // namespace zenomap
