/*
 * Checks squared distances on two levels: between bare coordinates, and between planet ids looked
 * up in the game data. The wrap periods come from the generator's settings, while the host
 * configuration's rectangle decides which planets exist, so the planet test has to prepare both.
 */
#include "universe/distances.h"

#include <gtest/gtest.h>

#include "gamedata/hostconfig.h"
#include "gamedata/planets.h"
#include "gamedata/starmap.h"
#include "gamedata/wrap_geometry.h"
#include "star_map_test_support.h"

namespace zenomap {

namespace {

using PointDistanceTest = GeneratorTest;

TEST_F(PointDistanceTest, WrapAroundMeasuresAcrossTheSeamIncludingTheBorder) {
  struct Case {
    bool wrap;
    int32_t border;
    int32_t x1, y1, x2, y2;
    uint32_t expected;
  };
  // The expected values follow from a period of 2000 plus the border, added once. From 1001 to
  // 2999 is 1998 straight, but 2000 - 1998 = 2 across the seam, squared 4; with a border of 10 it
  // is 2010 - 1998 = 12, squared 144. Without wrap the border changes nothing.
  const Case cases[] = {
      {true, 0, 1001, 2000, 2999, 2000, 4},
      {true, 10, 1001, 2000, 2999, 2000, 144},
      {false, 0, 1001, 2000, 2999, 2000, 1998u * 1998u},
      {false, 10, 1001, 2000, 2999, 2000, 1998u * 1998u},
      {true, 0, 2000, 1001, 2000, 2999, 4},
      {true, 10, 1001, 1001, 2999, 2999, 144 + 144},
      {true, 0, 1000, 2000, 3000, 2000, 0},            // both seam edges are one place
      {true, 0, 1000, 2000, 2000, 2000, 1000 * 1000},  // half the width either way
      {true, 0, 1500, 1500, 1503, 1504, 25},
      {false, 0, 2999, 2000, 1001, 2000, 1998u * 1998u},
  };
  for (const Case& c : cases) {
    settings.AllowWraparoundMap = c.wrap;
    settings.BorderWidth = c.border;
    EXPECT_EQ(PointDistanceSquared(WrapPeriodsOf(settings), c.x1, c.y1, c.x2, c.y2), c.expected)
        << c.wrap << " " << c.border << " " << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST_F(PointDistanceTest, DistancesBeyondThirtyTwoBitsSaturate) {
  const WrapPeriods straight{false, 0, 0};
  EXPECT_EQ(PointDistanceSquared(straight, 0, 0, 65535, 65535), UINT32_MAX);
  // The difference of 4000000000 exceeds a signed 32-bit integer and its square a signed 64-bit
  // one; neither step may wrap round to a small distance.
  EXPECT_EQ(PointDistanceSquared(straight, -2000000000, 0, 2000000000, 0), UINT32_MAX);
  // 65535 squared is 4294836225, just below UINT32_MAX, so it must come back exact.
  EXPECT_EQ(PointDistanceSquared(straight, 0, 0, 65535, 0), 65535u * 65535u);
}

class PlanetDistanceTest : public GeneratorStoreTest {
 protected:
  void Place(uint16_t id, uint16_t x, uint16_t y) {
    data->StarMap.At(id).X = x;
    data->StarMap.At(id).Y = y;
  }
};

TEST_F(PlanetDistanceTest, MissingPlanetsLieBeyondEverySearchRadius) {
  data->Host.AllowWraparoundMap = 1;
  data->Host.WraparoundRectangle = {1000, 1000, 3000, 3000};
  // The geometry has to be loaded before InitPlanets, which fills the planet slots by it.
  PrintMessagesAndStopOnFailure(LoadWrapGeometry(data->Wrap, data->Host));
  Place(1, 1001, 2000);
  Place(2, 2999, 2000);
  Place(3, 3000, 2000);  // outside the store's half-open rectangle
  InitPlanets(*data);    // planet 4 stays an empty slot
  const WrapPeriods wrap = WrapPeriodsOf(settings);
  EXPECT_EQ(PlanetDistanceSquared(*data, wrap, 1, 2), 4u);
  EXPECT_EQ(PlanetDistanceSquared(*data, wrap, 2, 1), 4u);
  EXPECT_EQ(PlanetDistanceSquared(*data, wrap, 1, 1), 0u);
  // Planet 3 fails on the rectangle, 4 was never placed, and 0 and 501 lie outside the ids 1..500.
  // The missing planet is tried on either side of the call.
  for (uint16_t other : {3, 4, 0, 501}) {
    EXPECT_EQ(PlanetDistanceSquared(*data, wrap, 1, other), kAbsentPlanetDistance) << other;
    EXPECT_EQ(PlanetDistanceSquared(*data, wrap, other, 1), kAbsentPlanetDistance) << other;
  }
  settings.AllowWraparoundMap = false;  // the generator's own switch decides
  EXPECT_EQ(PlanetDistanceSquared(*data, WrapPeriodsOf(settings), 1, 2), 1998u * 1998u);
}

}  // namespace

}  // namespace zenomap
