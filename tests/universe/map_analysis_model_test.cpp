// The map analysis's fast forms against the plain ones on random maps: the
// dense distance rows against PointDistanceSquared, the distance table
// against PlanetDistanceSquared of every present pair, and the neighbour
// lists against a plain sort of each row, on full and partial maps, with
// and without wrap-around.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "gamedata/hostconfig.h"
#include "gamedata/wrap_geometry.h"
#include "random/ranmar.h"
#include "search_fixture.h"
#include "universe/distance_rows.h"
#include "universe/distances.h"

namespace zenomap {

namespace {

struct Geometry {
  bool wrap;
  int32_t border;
  SettingsRectangle rectangle;
};

const Geometry
    kGeometries[] =
        {
            {false, 0, {1000, 1000, 3000, 3000}},
            {true, 0, {1000, 1000, 3000, 3000}},
            {true, 17, {1000, 1000, 3000, 3000}},
            {true, 1000, {0, 0, 200, 30000}},
            {true, 0, {0, 0, 32767, 32767}},  // differences and the period at the end of 16 bits
            {false, 0, {0, 0, 32767, 32767}},
            {true, 1000, {0, 0, 32767, 1000}},    // a period beyond 16 bits: measured pair by pair
            {false, 0, {30000, 0, 40000, 2000}},  // coordinates beyond 16 bits: the table pair by pair
};

// The settings of the geometry, and the wrap periods the run derives from
// them.
WrapPeriods SetGeometry(GeneratorSettings& settings, const Geometry& g) {
  settings = GeneratorSettings{};
  settings.AllowWraparoundMap = g.wrap;
  settings.BorderWidth = g.border;
  settings.WraparoundRectangle = g.rectangle;
  return WrapPeriodsOf(settings);
}

int32_t Between(Random& random, int32_t low, int32_t high) { return low + random.Below(high - low + 1); }

// A coordinate within [low, high], often on a grid of 3 (so that equal
// distances occur) and often on or next to an edge.
int32_t DrawCoordinate(Random& random, int32_t low, int32_t high) {
  switch (random.Below(4)) {
    case 0: return random.Below(2) == 0 ? low + random.Below(3) : high - random.Below(3);
    case 1: return std::min(high, low + 3 * random.Below((high - low) / 3 + 1));
    default: return Between(random, low, high);
  }
}

using DistanceRowModel = HandUniverse;

TEST_F(DistanceRowModel, RowsGivePointDistanceSquaredOfEveryPlanet) {
  random.Seed(4711);
  for (const Geometry& g : kGeometries) {
    const WrapPeriods wrap = SetGeometry(settings, g);
    const auto& r = settings.WraparoundRectangle;
    if (r[2] > INT16_MAX) continue;  // dense rows hold 16-bit coordinates only
    for (int32_t count : {1, 7, 8, 9, 333, 500}) {
      SCOPED_TRACE(testing::Message() << "wrap " << g.wrap << " border " << g.border << " x2 " << r[2] << " count "
                                      << count);
      DensePlanets planets;
      for (int32_t k = 0; k < count; ++k)
        AddDensePlanet(planets, static_cast<uint16_t>(k + 1), static_cast<uint16_t>(DrawCoordinate(random, r[0], r[2])),
                       static_cast<uint16_t>(DrawCoordinate(random, r[1], r[3])));
      for (int32_t from : {0, count / 2, count - 1}) {
        alignas(16) uint32_t fast[kDenseCapacity], plain[kDenseCapacity];
        SquaredDistanceRow(wrap, planets, from, fast);
        SquaredDistanceRowPlain(wrap, planets, from, plain);
        for (int32_t k = 0; k < count; ++k) {
          const uint32_t expected =
              PointDistanceSquared(wrap, planets.X[from], planets.Y[from], planets.X[k], planets.Y[k]);
          ASSERT_EQ(fast[k], expected) << from << " " << k;
          ASSERT_EQ(plain[k], expected) << from << " " << k;
        }
      }
    }
  }
}

class MapAnalysisModel : public HandUniverse {
 protected:
  static constexpr uint32_t kUntouched = 0xDEADBEEF;

  // A random map on the generator's rectangle: with `full` every planet is
  // present, else about one in five lies off it. Planets on the rectangle's
  // far edges are present for the map analysis but outside the store's
  // half-open wrap-around rectangle, so they fail PlanetExists.
  void PlaceRandomMap(bool full) {
    const auto& r = settings.WraparoundRectangle;
    for (int p = 1; p <= kPlanetCount; ++p) {
      if (!full && random.Below(5) == 0) {
        Place(p, r[2] + 1 + random.Below(50), r[3] + 1);
        continue;
      }
      Place(p, DrawCoordinate(random, r[0], r[2]), DrawCoordinate(random, r[1], r[3]));
    }
    data->Host.AllowWraparoundMap = 1;
    data->Host.WraparoundRectangle = {static_cast<uint16_t>(r[0]), static_cast<uint16_t>(r[1]),
                                      static_cast<uint16_t>(std::min<int32_t>(r[2], INT16_MAX)),
                                      static_cast<uint16_t>(std::min<int32_t>(r[3], INT16_MAX))};
    PrintMessagesAndStopOnFailure(LoadWrapGeometry(data->Wrap, data->Host));
    InitPlanets(*data);
    MarkPresentPlanets(universe, data->StarMap, settings);
  }
};

TEST_F(MapAnalysisModel, TableHoldsPlanetDistanceSquaredOfEveryPresentPair) {
  random.Seed(1812);
  for (const Geometry& g : kGeometries) {
    for (bool full : {true, false}) {
      SCOPED_TRACE(testing::Message() << "wrap " << g.wrap << " border " << g.border << " full " << full);
      universe.Wrap = SetGeometry(settings, g);
      PlaceRandomMap(full);
      for (int i = 0; i <= kPlanetCount; ++i) universe.Distances[i].fill(kUntouched);
      FillDistanceTable(universe, *data);
      int missing = 0;
      for (int i = 1; i <= kPlanetCount; ++i) {
        missing += universe.Present[i] && !PlanetExists(*data, static_cast<uint16_t>(i));
        for (int j = 1; j <= kPlanetCount; ++j) {
          uint32_t expected = kUntouched;
          if (universe.Present[i] && universe.Present[j])
            expected = i == j ? 0 : PlanetDistanceSquared(*data, universe.Wrap, static_cast<uint16_t>(i), j);
          ASSERT_EQ(universe.Distances[i][j], expected) << i << " " << j;
        }
      }
      if (g.rectangle[2] == 3000) {
        EXPECT_GT(missing, 0) << "no planet on the store's edge";
      }
    }
  }
}

// The plain list: every other present planet within reach, by distance,
// then by id.
std::vector<std::pair<uint32_t, uint16_t>> PlainList(const UniverseUnderConstruction& universe, int p, uint32_t reach) {
  std::vector<std::pair<uint32_t, uint16_t>> list;
  for (int j = 1; j <= kPlanetCount; ++j)
    if (j != p && universe.Present[j] && universe.Distances[p][j] <= reach)
      list.push_back({universe.Distances[p][j], static_cast<uint16_t>(j)});
  std::sort(list.begin(), list.end());
  return list;
}

// The lists come from a grid of cells where it can hold the map (reaches
// below the distance of a planet not in use) and from every pair of the
// table elsewhere; both must give the rows' lists.
TEST_F(MapAnalysisModel, NeighbourListsAreEachRowWithinReachInDistanceOrder) {
  random.Seed(2718);
  for (const Geometry& g : kGeometries) {
    for (bool full : {true, false}) {
      universe.Wrap = SetGeometry(settings, g);
      PlaceRandomMap(full);
      FillDistanceTable(universe, *data);
      // Short lists, lists around the length where the sort changes, and
      // lists of every planet.
      for (uint32_t reach : {0u, 84u * 84u, 165u * 165u, 400u * 400u, 1999u * 1999u, 3000u * 3000u}) {
        SCOPED_TRACE(testing::Message() << "wrap " << g.wrap << " border " << g.border << " x2 " << g.rectangle[2]
                                        << " full " << full << " reach " << reach);
        universe.Neighbours.Build(universe.Distances, reach, settings);
        for (int p = 1; p <= kPlanetCount; ++p) {
          const std::vector<std::pair<uint32_t, uint16_t>> plain =
              universe.Present[p] ? PlainList(universe, p, reach) : std::vector<std::pair<uint32_t, uint16_t>>{};
          const auto list = universe.Neighbours.Within(p, reach);
          ASSERT_EQ(list.size(), plain.size()) << p;
          for (std::size_t k = 0; k < plain.size(); ++k) {
            ASSERT_EQ(list[k].Id, plain[k].second) << p << " " << k;
            ASSERT_EQ(list[k].DistanceSquared, plain[k].first) << p << " " << k;
          }
        }
      }
    }
  }
}

}  // namespace

}  // namespace zenomap
