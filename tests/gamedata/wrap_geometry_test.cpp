/*
 * Checks the wrap-around arithmetic of the map: folding coordinates and differences into one
 * period, the inside test and distances across the seam. SetHost fills a host block and loads the
 * geometry from it, and the tests then query that geometry. Expected values are written out by
 * hand, except in one test that runs through the 16-bit range and compares with slow reference
 * loops. The last tests cover wrap-around switched off, an empty rectangle and options changed
 * after loading.
 */
#include "gamedata/wrap_geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/messages.h"
#include "gamedata/hostconfig.h"

namespace zenomap {

namespace {

using Rectangle = std::array<uint16_t, 4>;

class WrapGeometryTest : public ::testing::Test {
 protected:
  // The host options as zconfig.src would leave them, and the geometry
  // computed from them.
  Status SetHost(bool on, Rectangle rectangle) {
    // The load's status is returned unchecked, because some tests expect it to fail.
    host.AllowWraparoundMap = on ? 1 : 0;
    host.WraparoundRectangle = rectangle;
    return LoadWrapGeometry(wrap, host);
  }

  // Value-initialised, so the options start as zeros; the zero-filled test depends on that.
  HostConfig host{};
  WrapGeometry wrap;
};

// The stepwise definition: whole periods are taken off or added one at a time.
int16_t StepCoordinate(int16_t x, int16_t low, int16_t high, int16_t period) {
  while (x >= high) x = static_cast<int16_t>(x - period);
  while (x < low) x = static_cast<int16_t>(x + period);
  // The result lies in low <= x < high. With 1000 to 3000, 5500 goes to 3500 and then 1500, while
  // 999 goes to 2999. No step leaves the 16-bit range, since each one moves x towards the
  // rectangle.
  return x;
}

// Differences keep both ends, unlike coordinates: with half 1000 and period 2000, 1000 and -1000
// both stay, and 1001 becomes -999. Both comparisons must therefore stay strict.
int16_t StepDifference(int16_t d, int16_t half, int16_t period) {
  while (d > half) d = static_cast<int16_t>(d - period);
  while (d < -half) d = static_cast<int16_t>(d + period);
  return d;
}

TEST_F(WrapGeometryTest, StandardRectangleNormalisesIntoHalfOpenRange) {
  ASSERT_TRUE(SetHost(true, {1000, 1000, 3000, 3000}).Ok());
  struct Case {
    int16_t in;
    int16_t out;
  };
  // The rectangle is square, so one table serves both axes. The extremes need many periods: -32768
  // + 17 * 2000 = 1232 and 32767 - 15 * 2000 = 2767.
  for (Case c : {Case{3000, 1000}, Case{999, 2999}, Case{5500, 1500}, Case{1000, 1000}, Case{2999, 2999}, Case{0, 2000},
                 Case{-32768, 1232}, Case{32767, 2767}}) {
    EXPECT_EQ(NormalizeX(wrap, c.in), c.out) << c.in;
    EXPECT_EQ(NormalizeY(wrap, c.in), c.out) << c.in;
  }
}

TEST_F(WrapGeometryTest, DifferencesKeepBothHalfWidthEnds) {
  ASSERT_TRUE(SetHost(true, {1000, 1000, 3000, 3000}).Ok());
  struct Case {
    int16_t in;
    int16_t out;
  };
  // 3000 loses one period and stops at 1000, which is still allowed; 4001 loses two and gives 1.
  for (Case c : {Case{1000, 1000}, Case{1001, -999}, Case{-1000, -1000}, Case{-1001, 999}, Case{0, 0}, Case{3000, 1000},
                 Case{-3000, -1000}, Case{4001, 1}}) {
    EXPECT_EQ(NormalizeDX(wrap, c.in), c.out) << c.in;
    EXPECT_EQ(NormalizeDY(wrap, c.in), c.out) << c.in;
  }
}

// Every 16-bit value against the stepwise definition, for even, odd and
// tiny periods and a rectangle given with its corners exchanged.
TEST_F(WrapGeometryTest, NormalisingMatchesStepwiseDefinitionForEveryValue) {
  // The second rectangle is 7 wide and 1 high, so each y must become 5. The third has its corners
  // exchanged and is 2490 by 3999.
  for (Rectangle r : {Rectangle{1000, 1000, 3000, 3000}, Rectangle{0, 5, 7, 6}, Rectangle{2500, 4000, 10, 1},
                      Rectangle{0, 0, 10000, 10000}}) {
    ASSERT_TRUE(SetHost(true, r).Ok());
    const WrapGeometry& g = wrap;
    // The counter is wider than 16 bits because an int16_t could never exceed 32767 and the loop
    // would not end.
    for (int32_t v = -32768; v <= 32767; ++v) {
      auto value = static_cast<int16_t>(v);
      // ASSERT ends the test at the first mismatch instead of reporting thousands of values.
      ASSERT_EQ(NormalizeX(wrap, value), StepCoordinate(value, g.MinX, g.MaxX, g.Width)) << v;
      ASSERT_EQ(NormalizeY(wrap, value), StepCoordinate(value, g.MinY, g.MaxY, g.Height)) << v;
      ASSERT_EQ(NormalizeDX(wrap, value), StepDifference(value, g.HalfWidth, g.Width)) << v;
      ASSERT_EQ(NormalizeDY(wrap, value), StepDifference(value, g.HalfHeight, g.Height)) << v;
    }
  }
}

TEST_F(WrapGeometryTest, InsideTestExcludesUpperBounds) {
  ASSERT_TRUE(SetHost(true, {1000, 1000, 3000, 3000}).Ok());
  EXPECT_TRUE(IsInsideMap(wrap, 1000, 1000));
  EXPECT_TRUE(IsInsideMap(wrap, 2999, 2999));
  // 3000 is the same place as 1000 on the wrapped map, so just one of the two may count as inside.
  EXPECT_FALSE(IsInsideMap(wrap, 3000, 2000));
  EXPECT_FALSE(IsInsideMap(wrap, 2000, 3000));
  EXPECT_FALSE(IsInsideMap(wrap, 999, 2000));
  EXPECT_FALSE(IsInsideMap(wrap, 2000, 999));
  EXPECT_FALSE(IsInsideMap(wrap, 0, 0));
}

TEST_F(WrapGeometryTest, ReversedCornersBehaveLikeOrderedOnes) {
  ASSERT_TRUE(SetHost(true, {3000, 3000, 1000, 1000}).Ok());
  const WrapGeometry& g = wrap;
  EXPECT_EQ(g.MinX, 1000);
  EXPECT_EQ(g.MaxX, 3000);
  EXPECT_EQ(g.MinY, 1000);
  EXPECT_EQ(g.MaxY, 3000);
  EXPECT_EQ(g.Width, 2000);
  EXPECT_EQ(g.HalfHeight, 1000);
  EXPECT_EQ(NormalizeX(wrap, 3000), 1000);
  EXPECT_EQ(NormalizeDY(wrap, 1001), -999);
  EXPECT_FALSE(IsInsideMap(wrap, 3000, 2000));
  EXPECT_TRUE(IsInsideMap(wrap, 1000, 1000));
}

TEST_F(WrapGeometryTest, DistancesAcrossTheSeam) {
  ASSERT_TRUE(SetHost(true, {1000, 1000, 3000, 3000}).Ok());
  // The raw difference of 1980 is folded to 20, and 20 * 20 = 400.
  EXPECT_EQ(MapDistanceSquared(wrap, 1010, 2000, 2990, 2000), 400u);
  EXPECT_EQ(MapDistanceSquared(wrap, 2000, 2995, 2000, 1005), 100u);
  // Both axes cross the seam here: 1990 folds to 10 on each, giving 100 + 100.
  EXPECT_EQ(MapDistanceSquared(wrap, 1005, 1005, 2995, 2995), 200u);
  EXPECT_EQ(MapDistanceSquared(wrap, 1500, 1500, 1530, 1540), 2500u);
  // Exactly half a width apart stays that far on either side.
  EXPECT_EQ(MapDistanceSquared(wrap, 1000, 2000, 2000, 2000), 1000000u);
  // The limit is inclusive: the points are exactly 20 apart, so 20 passes and 19 does not.
  EXPECT_TRUE(IsWithinDistance(wrap, 1010, 2000, 2990, 2000, 20));
  EXPECT_FALSE(IsWithinDistance(wrap, 1010, 2000, 2990, 2000, 19));
}

TEST_F(WrapGeometryTest, WithoutWrapAroundNothingMovesAndAllIsInside) {
  ASSERT_TRUE(SetHost(false, {1000, 1000, 3000, 3000}).Ok());
  EXPECT_TRUE(IsInsideMap(wrap, 0, 0));
  EXPECT_TRUE(IsInsideMap(wrap, 3000, 3000));
  EXPECT_TRUE(IsInsideMap(wrap, -5, 32767));
  for (int16_t v : {int16_t{-32768}, int16_t{0}, int16_t{999}, int16_t{3000}, int16_t{5500}, int16_t{32767}}) {
    EXPECT_EQ(NormalizeX(wrap, v), v);
    EXPECT_EQ(NormalizeY(wrap, v), v);
    EXPECT_EQ(NormalizeDX(wrap, v), v);
    EXPECT_EQ(NormalizeDY(wrap, v), v);
  }
  // These points are 20 apart with wrap-around on; without it the full 1980 counts.
  EXPECT_EQ(MapDistanceSquared(wrap, 1010, 2000, 2990, 2000), 1980u * 1980u);
  EXPECT_TRUE(IsWithinDistance(wrap, 0, 0, 30, 40, 50));
  EXPECT_FALSE(IsWithinDistance(wrap, 0, 0, 30, 40, 49));
}

TEST_F(WrapGeometryTest, ZeroFilledHostBlockMeansNoWrapAround) {
  // Checked before any load, so this is the state of a default-constructed geometry.
  EXPECT_FALSE(wrap.WrapEnabled) << "a default geometry";
  ASSERT_TRUE(LoadWrapGeometry(wrap, host).Ok());
  EXPECT_FALSE(wrap.WrapEnabled);
  EXPECT_TRUE(IsInsideMap(wrap, 0, 0));
  EXPECT_EQ(NormalizeX(wrap, 12345), 12345);
}

TEST_F(WrapGeometryTest, EmptyRectangleWithWrapAroundFails) {
  // The corners are put in order before the check, so the message shows 1000,1000,3000,1000: 2000
  // wide but without height.
  const Status x = SetHost(true, {3000, 1000, 1000, 1000});
  EXPECT_TRUE(x.Failed());
  EXPECT_EQ(x.ErrorTexts(), std::vector<std::string>{"Wrap-around map rectangle 1000,1000,3000,1000 has no width or "
                                                     "height: change WraparoundRectangle or set AllowWraparoundMap "
                                                     "to No."});
  // Whoever goes on after the failure still gets a usable geometry.
  EXPECT_FALSE(wrap.WrapEnabled);
  EXPECT_EQ(NormalizeX(wrap, 5), 5);
  const Status y = SetHost(true, {1000, 1000, 1000, 3000});
  EXPECT_EQ(y.ErrorTexts(), std::vector<std::string>{"Wrap-around map rectangle 1000,1000,1000,3000 has no width or "
                                                     "height: change WraparoundRectangle or set AllowWraparoundMap "
                                                     "to No."});
  // The same kind of empty rectangle is accepted when wrap-around is off.
  EXPECT_TRUE(SetHost(false, {1000, 1000, 1000, 1000}).Ok());
  EXPECT_EQ(NormalizeX(wrap, 5), 5);
  EXPECT_TRUE(IsInsideMap(wrap, 5, 5));
}

// The geometry is what the last load made of the host options: options
// changed since are not seen until it is loaded again.
TEST_F(WrapGeometryTest, ChangedOptionsCountFromTheNextLoad) {
  ASSERT_TRUE(SetHost(true, {1000, 1000, 3000, 3000}).Ok());
  EXPECT_EQ(NormalizeX(wrap, 3000), 1000);
  host.WraparoundRectangle = {0, 0, 100, 100};
  EXPECT_EQ(NormalizeX(wrap, 3000), 1000);
  ASSERT_TRUE(LoadWrapGeometry(wrap, host).Ok());
  // With the new period of 100, 3000 loses thirty periods and lands on 0.
  EXPECT_EQ(NormalizeX(wrap, 3000), 0);
}

}  // namespace

}  // namespace zenomap
