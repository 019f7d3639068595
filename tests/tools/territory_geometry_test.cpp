// The territories drawn on the map against the generator's own distances:
// every point lies in the region of its nearest homeworld, as
// PointDistanceSquared measures (across the seam on a map that wraps
// around), and in no other region except on a border.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "tools/zenoview/territory_geometry.h"
#include "universe/distances.h"

namespace zenomap {

namespace {

struct GeometryCase {
  const char* what;
  bool wraps;
  int border;  // BorderWidth
  int homeworlds;
};

void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.what; }

constexpr int kX1 = 1000, kY1 = 1000, kX2 = 3000, kY2 = 3000;

TerritoryMap Map(bool wraps, int border) {
  TerritoryMap map{kX1, kY1, kX2, kY2, wraps, 0, 0};
  if (wraps) map.PeriodX = map.PeriodY = kX2 - kX1 + border;
  return map;
}

// The races at the smallest distance from the point, as the generator
// measures it.
std::vector<std::size_t> NearestSites(const std::vector<MapPoint>& sites, const WrapPeriods& wrap, int x, int y) {
  std::vector<std::size_t> nearest;
  uint32_t best = UINT32_MAX;
  for (std::size_t k = 0; k < sites.size(); ++k) {
    const uint32_t d = PointDistanceSquared(wrap, x, y, int32_t(sites[k].X), int32_t(sites[k].Y));
    if (d < best) nearest.clear();
    if (d <= best) {
      best = d;
      nearest.push_back(k);
    }
  }
  return nearest;
}

bool InRegion(const std::vector<RegionPiece>& region, const MapPoint& p, double tolerance) {
  for (const RegionPiece& piece : region) {
    if (PieceContains(piece, p, tolerance)) return true;
  }
  return false;
}

class TerritoryGeometryTest : public testing::TestWithParam<GeometryCase> {};

TEST_P(TerritoryGeometryTest, EveryPointLiesInTheRegionOfItsNearestHomeworld) {
  const GeometryCase& c = GetParam();
  std::mt19937 random(20270103u + unsigned(c.homeworlds) + unsigned(c.border));
  std::uniform_int_distribution<int> coordinate(kX1, kX2);
  std::vector<MapPoint> sites;
  for (int k = 0; k < c.homeworlds; ++k) sites.push_back({double(coordinate(random)), double(coordinate(random))});
  const TerritoryMap map = Map(c.wraps, c.border);
  const WrapPeriods wrap{c.wraps, int32_t(map.PeriodX), int32_t(map.PeriodY)};
  const auto regions = ComputeTerritories(sites, map);
  ASSERT_EQ(regions.size(), sites.size());
  for (int n = 0; n < 3000; ++n) {
    const int x = coordinate(random), y = coordinate(random);
    const std::vector<std::size_t> nearest = NearestSites(sites, wrap, x, y);
    const MapPoint p{double(x), double(y)};
    bool inNearest = false;
    for (std::size_t k : nearest) inNearest = inNearest || InRegion(regions[k], p, 1e-6);
    EXPECT_TRUE(inNearest) << "(" << x << ", " << y << ") is nearest homeworld " << nearest.front();
    // Farther homeworlds hold the point only on a border, within a light year.
    for (std::size_t k = 0; k < sites.size(); ++k) {
      if (std::find(nearest.begin(), nearest.end(), k) != nearest.end()) continue;
      if (InRegion(regions[k], p, -1.0)) ADD_FAILURE() << "(" << x << ", " << y << ") inside region " << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, TerritoryGeometryTest,
                         testing::Values(GeometryCase{"plain_two", false, 0, 2},
                                         GeometryCase{"plain_eleven", false, 0, 11},
                                         GeometryCase{"wrapping_eleven", true, 0, 11},
                                         GeometryCase{"wrapping_with_border", true, 37, 11},
                                         GeometryCase{"wrapping_three", true, 10, 3}),
                         [](const testing::TestParamInfo<GeometryCase>& info) { return std::string(info.param.what); });

// Two homeworlds near the left and right edges of a map that wraps around:
// the strip between the right one and the right edge is nearer the left one
// across the seam, and belongs to its region; without wrap-around it does not.
TEST(TerritoryGeometry, TheSeamJoinsTheRegionsAcrossTheEdge) {
  const std::vector<MapPoint> sites = {{1100, 2000}, {2500, 2000}};
  const MapPoint beyond{2950, 2000};  // 450 from the right homeworld, 160 + 50 + 10 across the seam
  const auto wrapping = ComputeTerritories(sites, Map(true, 10));
  EXPECT_TRUE(InRegion(wrapping[0], beyond, 1e-6));
  EXPECT_FALSE(InRegion(wrapping[1], beyond, 1e-6));
  // The border between them on that side runs halfway across the seam:
  // midway between 2500 and 1100 + 2010 = 3110, at x = 2805.
  EXPECT_TRUE(InRegion(wrapping[1], {2804, 2000}, 1e-6));
  EXPECT_TRUE(InRegion(wrapping[0], {2806, 2000}, 1e-6));
  bool border = false;
  for (const RegionPiece& piece : wrapping[1]) {
    for (std::size_t k = 0; k < piece.Corners.size(); ++k) {
      const MapPoint& a = piece.Corners[(k + piece.Corners.size() - 1) % piece.Corners.size()];
      const MapPoint& b = piece.Corners[k];
      border = border || (piece.EdgeSite[k] == 0 && std::abs(a.X - 2805) < 1e-6 && std::abs(b.X - 2805) < 1e-6);
    }
  }
  EXPECT_TRUE(border) << "no border of region 1 at x = 2805 against region 0";
  const auto plain = ComputeTerritories(sites, Map(false, 0));
  EXPECT_TRUE(InRegion(plain[1], beyond, 1e-6));
  EXPECT_FALSE(InRegion(plain[0], beyond, 1e-6));
  // The left homeworld's region wraps: one piece on each side of the map.
  EXPECT_EQ(wrapping[0].size(), 2u);
  EXPECT_EQ(plain[0].size(), 1u);
}

}  // namespace

}  // namespace zenomap
