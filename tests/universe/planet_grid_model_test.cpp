// The planet grid against every pair: on random boxes with and without
// wrap-around, whatever the radius, every point within the radius of a
// position (by PointDistanceSquared, the plain all-pairs form) must be among
// those a visit around the position meets, also after points moved, for
// positions inside the box, on its edges, across the seams and (without
// wrap-around) outside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "random/ranmar.h"
#include "universe/distances.h"
#include "universe/planet_grid.h"

namespace zenomap {

namespace {

struct GridCase {
  bool wrap;
  int32_t periodChange;  // the wrap periods less the box's own size
  GridBounds bounds;
  int32_t radius;
  int32_t points;
};

const GridCase kCases[] = {
    {false, 0, {1000, 1000, 3000, 3000}, 165, 500},
    {true, 0, {1000, 1000, 3000, 3000}, 165, 500},
    {true, 17, {1000, 1000, 3000, 3000}, 84, 300},
    {true, 0, {1000, 1000, 3000, 3000}, 6, 500},  // the most cells
    {true, 0, {1000, 1000, 1100, 1130}, 40, 60},  // two or three cells round each axis
    {true, 1000, {0, 0, 200, 30000}, 400, 200},   // one cell across
    {false, 0, {0, 0, 32767, 32767}, 1000, 500},  // the edge of 16 bits
    {true, 0, {0, 0, 32767, 32767}, 1000, 500},
    {false, 0, {30000, 0, 40000, 2000}, 300, 200},    // coordinates beyond 16 bits
    {true, 0, {1000, 1000, 3000, 3000}, 0, 400},      // only equal positions
    {false, 0, {1000, 1000, 3000, 3000}, 5000, 100},  // one cell holds all
};

int32_t Between(Random& random, int32_t low, int32_t high) { return low + random.Below(high - low + 1); }

// A coordinate of the box, often on or next to an edge.
int32_t DrawInBox(Random& random, int32_t low, int32_t high) {
  return random.Below(3) == 0 ? (random.Below(2) == 0 ? low + random.Below(3) : high - random.Below(3))
                              : Between(random, low, high);
}

struct Points {
  std::array<int32_t, 501> X{}, Y{};
  std::vector<uint16_t> Ids;
};

// The points the visit meets; each at most once.
std::vector<uint16_t> Visited(const PlanetGrid& grid, int32_t x, int32_t y) {
  std::vector<uint16_t> met;
  grid.AnyAround(x, y, [&](uint16_t id) {
    met.push_back(id);
    return false;
  });
  return met;
}

void ExpectNearPointsVisited(const PlanetGrid& grid, const WrapPeriods& wrap, const Points& points, const GridCase& c,
                             int32_t x, int32_t y) {
  std::vector<uint16_t> met = Visited(grid, x, y);
  std::sort(met.begin(), met.end());
  ASSERT_EQ(std::adjacent_find(met.begin(), met.end()), met.end()) << "a point met twice";
  const uint64_t limit = static_cast<uint64_t>(c.radius) * c.radius;
  for (uint16_t id : points.Ids) {
    if (PointDistanceSquared(wrap, x, y, points.X[id], points.Y[id]) > limit) continue;
    ASSERT_TRUE(std::binary_search(met.begin(), met.end(), id))
        << "point " << id << " at " << points.X[id] << "," << points.Y[id] << " near " << x << "," << y;
  }
}

// A position to visit around: a point's own, one next to a point at about
// the radius (across a seam too), or any position the grid covers.
void DrawPosition(Random& random, const GridCase& c, const Points& points, int32_t& x, int32_t& y) {
  const GridBounds& b = c.bounds;
  const uint16_t near = points.Ids[static_cast<std::size_t>(random.Below(static_cast<int32_t>(points.Ids.size())))];
  switch (random.Below(3)) {
    case 0: x = points.X[near], y = points.Y[near]; return;
    case 1:
      x = points.X[near] + (random.Below(2) == 0 ? 1 : -1) * random.Below(c.radius + 2);
      y = points.Y[near] + (random.Below(2) == 0 ? 1 : -1) * random.Below(c.radius + 2);
      break;
    default:
      x = Between(random, b.X1 - c.radius - 5, b.X2 + c.radius + 5);
      y = Between(random, b.Y1 - c.radius - 5, b.Y2 + c.radius + 5);
  }
  if (c.wrap) {  // a wrapping grid is visited within one period of the box
    x = std::clamp(x, b.X1, b.X2 + c.periodChange);
    y = std::clamp(y, b.Y1, b.Y2 + c.periodChange);
  }
}

TEST(PlanetGridModel, VisitsMeetEveryPointWithinTheRadius) {
  Random random;
  random.Seed(5150);
  for (const GridCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << "wrap " << c.wrap << " x2 " << c.bounds.X2 << " radius " << c.radius);
    const GridBounds& b = c.bounds;
    const WrapPeriods wrap{c.wrap, b.X2 - b.X1 + c.periodChange, b.Y2 - b.Y1 + c.periodChange};
    PlanetGrid grid;
    ASSERT_TRUE(grid.Start(wrap, b, c.radius));
    Points points;
    for (int32_t k = 0; k < c.points; ++k) {
      const auto id = static_cast<uint16_t>(k + 1 + (k % 3 == 0 ? 0 : 500 - c.points));
      if (std::find(points.Ids.begin(), points.Ids.end(), id) != points.Ids.end()) continue;
      points.Ids.push_back(id);
      points.X[id] = DrawInBox(random, b.X1, b.X2), points.Y[id] = DrawInBox(random, b.Y1, b.Y2);
      ASSERT_TRUE(grid.Holds(points.X[id], points.Y[id]));
      grid.Add(id, points.X[id], points.Y[id]);
    }
    grid.Seal();
    for (int round = 0; round < 400; ++round) {
      if (round % 4 == 3) {  // a point moves
        const uint16_t id = points.Ids[static_cast<std::size_t>(random.Below(static_cast<int32_t>(points.Ids.size())))];
        grid.Remove(id);
        points.X[id] = DrawInBox(random, b.X1, b.X2), points.Y[id] = DrawInBox(random, b.Y1, b.Y2);
        grid.Add(id, points.X[id], points.Y[id]);
      }
      int32_t x = 0, y = 0;
      DrawPosition(random, c, points, x, y);
      ASSERT_TRUE(grid.Covers(x, y));
      ExpectNearPointsVisited(grid, wrap, points, c, x, y);
    }
  }
}

TEST(PlanetGridModel, VisitsStopAtTheFirstAcceptedPoint) {
  PlanetGrid grid;
  ASSERT_TRUE(grid.Start({false, 0, 0}, {0, 0, 100, 100}, 10));
  for (uint16_t id = 1; id <= 5; ++id) grid.Add(id, 50, 50);
  grid.Seal();
  int calls = 0;
  EXPECT_TRUE(grid.AnyAround(50, 50, [&](uint16_t) { return ++calls == 2; }));
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(grid.AnyAround(500, 500, [](uint16_t) { return true; })) << "no cell lies within reach";
}

// Boxes the grid cannot hold: a wrap period smaller than the box, or no box.
TEST(PlanetGridModel, RefusesBoxesOutsideOnePeriod) {
  PlanetGrid grid;
  EXPECT_FALSE(grid.Start({true, 1999, 2000}, {1000, 1000, 3000, 3000}, 10));
  EXPECT_FALSE(grid.Start({false, 0, 0}, {10, 0, 9, 5}, 10));
  EXPECT_FALSE(grid.Start({false, 0, 0}, {0, 0, 10, 10}, -1));
  ASSERT_TRUE(grid.Start({true, 2000, 2000}, {1000, 1000, 3000, 3000}, 10));
  EXPECT_TRUE(grid.Holds(3000, 1000));
  EXPECT_FALSE(grid.Holds(3001, 1000));
  EXPECT_FALSE(grid.Covers(999, 1500)) << "beyond one period the short way round is not the cells' way";
}

TEST(PlanetGridModel, RadiusOfSquaredIsTheSmallestCoveringRadius) {
  for (uint64_t squared : {0ull, 1ull, 2ull, 3ull, 4ull, 27224ull, 27225ull, 27226ull, 3999999ull, 1073676289ull}) {
    const int64_t r = RadiusOfSquared(squared);
    EXPECT_GE(static_cast<uint64_t>(r * r), squared) << squared;
    if (r > 0) {
      EXPECT_LT(static_cast<uint64_t>((r - 1) * (r - 1)), squared) << squared;
    }
  }
}

}  // namespace

}  // namespace zenomap
