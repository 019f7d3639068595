// The neighbour-list counts and sums against the plain formulation over all
// pairs of present planets, on random universes with and without
// wrap-around.
#include <array>
#include <cstdint>

#include "random/ranmar.h"
#include "search_fixture.h"
#include "universe/distances.h"

namespace zenomap {

namespace {

// Arrays have 501 entries so that planet ids 1 to 500 index them directly; entry 0 stays unused.
// SumOverAllPairs fills the counts and sums, and ApplyPlainChecks then derives the flags from
// them. The sums are added to, so each trial needs a new, zeroed object.
struct PlainResults {
  std::array<uint32_t, 501> Near{}, Far{}, CashSum{}, T{}, D{}, M{};
  std::array<bool, 501> Map{}, Cash{}, Planet{};
  int32_t MapCount = 0, CashCount = 0, PlanetCount = 0;
};

// Both bounds belong to the range. They are signed and the value is unsigned, so the comparison is
// made in 64 bits: in 32 bits a negative bound would turn into a huge positive one.
bool Within(uint32_t value, const SettingsPair& bounds) {
  return static_cast<int64_t>(bounds[0]) <= value && value <= static_cast<int64_t>(bounds[1]);
}

// Squares are compared with squares, so no root and no rounding enters the test at a radius.
// Multiplying as unsigned keeps the product defined; the largest radius drawn here, 240, gives
// 57600.
uint32_t Squared(int32_t radius) { return static_cast<uint32_t>(radius) * static_cast<uint32_t>(radius); }

// Visits every ordered pair of present planets, so no neighbour list is involved and the result
// can serve as the reference. A planet exactly at a radius counts as inside.
void SumOverAllPairs(const UniverseUnderConstruction& universe, const GameData& data, const GeneratorSettings& s,
                     PlainResults& r) {
  for (int p = 1; p <= 500; ++p) {
    if (!universe.Present[p]) continue;
    for (int j = 1; j <= 500; ++j) {
      // The planet itself is left out by its id and not by distance 0, so another planet at the
      // same position still counts as a neighbour.
      if (j == p || !universe.Present[j]) continue;
      uint32_t d = PlanetDistanceSquared(data, universe.Wrap, p, j);
      if (d <= Squared(s.NearSearchRadius)) ++r.Near[p];
      if (d <= Squared(s.FarSearchRadius)) ++r.Far[p];
      if (d <= Squared(s.NativeCashSearchRadius)) r.CashSum[p] += universe.NativeCashValue[j];
      if (d <= Squared(s.MineSearchRadius)) {
        r.T[p] += universe.MinableT[j];
        r.D[p] += universe.MinableD[j];
        r.M[p] += universe.MinableM[j];
      }
    }
  }
}

bool InsideRange(const StarMapTable& map, const GeneratorSettings& settings, int p) {
  // The range is stored as lowest x, lowest y, highest x, highest y, and its edges belong to it.
  const auto& h = settings.HomeworldsRange;
  int x = map.At(p).X, y = map.At(p).Y;
  return h[0] <= x && x <= h[2] && h[1] <= y && y <= h[3];
}

void ApplyPlainChecks(const UniverseUnderConstruction& universe, const StarMapTable& positions,
                      const GeneratorSettings& s, PlainResults& r) {
  for (int p = 1; p <= 500; ++p) {
    if (!universe.Present[p]) continue;
    // The homeworlds range matters only on a map without wrap-around. The cash flag below builds
    // on this one, and Planet needs both cash and minerals, so each stage can only remove
    // candidates.
    bool map = (s.AllowWraparoundMap || InsideRange(positions, s, p)) &&
               (!s.NearFarPlanetCheck || (Within(r.Near[p], s.NearPlanetsNo) && Within(r.Far[p], s.FarPlanetsNo)));
    bool cash = map && (!s.NativeCashCheck || Within(r.CashSum[p], s.NativeCash));
    bool mine = !s.MineCheck || (Within(r.T[p], s.MineTritanium) && Within(r.D[p], s.MineDuranium) &&
                                 Within(r.M[p], s.MineMolybdenium));
    r.Map[p] = map;
    r.Cash[p] = cash;
    r.Planet[p] = cash && mine;
    r.MapCount += map;
    r.CashCount += cash;
    r.PlanetCount += cash && mine;
  }
}

// Both ends can be drawn. Below(n) gives 0 to n - 1, hence the + 1: Between(random, 2, 8) is 2 +
// Below(7).
int32_t Between(Random& random, int32_t low, int32_t high) { return low + random.Below(high - low + 1); }

// Planets on a grid of 3 light years, so that coincident planets and
// neighbours exactly at a radius (a multiple of 3) occur; about one in ten
// planets lies off the rectangle. Many lie near the edges to show the seam.
void PlaceRandomPlanets(HandUniverse& hand, Random& random, const GeneratorSettings& settings) {
  const auto& r = settings.WraparoundRectangle;
  for (int p = 1; p <= 500; ++p) {
    if (random.Below(10) == 0) {
      hand.Place(p, r[0] / 2, r[1] / 2);
      continue;
    }
    // A third of the planets gets an x within 3 x 39 = 117 of the low edge, and y is handled the
    // same way at the high edge. The others stay at least one grid step away from the edges.
    int32_t x =
        random.Below(3) == 0 ? r[0] + 3 * random.Below(40) : r[0] + 3 * Between(random, 1, (r[2] - r[0]) / 3 - 1);
    int32_t y =
        random.Below(3) == 0 ? r[3] - 3 * random.Below(40) : r[1] + 3 * Between(random, 1, (r[3] - r[1]) / 3 - 1);
    hand.Place(p, x, y);
  }
}

void DrawCheckValues(Random& random, UniverseUnderConstruction& universe) {
  for (int p = 1; p <= 500; ++p) {
    universe.NativeCashValue[p] = random.Below(10) < 6 ? static_cast<uint16_t>(random.Below(1500)) : 0;
    universe.MinableT[p] = static_cast<uint16_t>(random.Below(300));
    universe.MinableD[p] = static_cast<uint16_t>(random.Below(300));
    universe.MinableM[p] = static_cast<uint16_t>(random.Below(300));
  }
}

// Each pair is drawn from two ranges that meet in one value, such as 0 to 2 and 2 to 8, so the
// lower bound never exceeds the upper. Draws inside braces run from left to right, so the seed
// fixes the settings.
void DrawCheckSettings(Random& random, GeneratorSettings& s) {
  s.NearSearchRadius = 3 * Between(random, 0, 40);
  s.FarSearchRadius = 3 * Between(random, 20, 70);
  s.NativeCashSearchRadius = 3 * Between(random, 10, 80);
  s.MineSearchRadius = 3 * Between(random, 10, 80);
  s.NearPlanetsNo = {Between(random, 0, 2), Between(random, 2, 8)};
  s.FarPlanetsNo = {Between(random, 0, 6), Between(random, 6, 30)};
  s.NativeCash = {Between(random, 0, 3000), Between(random, 3000, 15000)};
  s.MineTritanium = {Between(random, 0, 1500), Between(random, 1500, 6000)};
  s.MineDuranium = {Between(random, 0, 1500), Between(random, 1500, 6000)};
  s.MineMolybdenium = {Between(random, 0, 1500), Between(random, 1500, 6000)};
  s.HomeworldsRange = {Between(random, 1000, 1400), Between(random, 1000, 1400), Between(random, 2600, 3000),
                       Between(random, 2600, 3000)};
}

using RandomUniverse = HandUniverse;

TEST_F(RandomUniverse, ListsGiveTheAllPairsCountsSumsAndCandidates) {
  // Seeded once for all 16 universes. Adding or removing a draw therefore changes every trial
  // after it.
  random.Seed(20261218);
  struct Geometry {
    bool wrap;
    int32_t border;
  };
  for (Geometry g : {Geometry{false, 0}, Geometry{true, 0}, Geometry{true, 10}, Geometry{true, 333}}) {
    for (int trial = 0; trial < 4; ++trial) {
      SCOPED_TRACE(testing::Message() << "wrap " << g.wrap << " border " << g.border << " trial " << trial);
      settings = GeneratorSettings{};
      settings.AllowWraparoundMap = g.wrap;
      settings.BorderWidth = g.border;
      DrawCheckSettings(random, settings);
      // Trial 1 runs without the cash check and trial 2 without the mine check; trials 0 and 3
      // have both.
      settings.NativeCashCheck = trial != 1;
      settings.MineCheck = trial != 2;
      PlaceRandomPlanets(*this, random, settings);
      Analyse();
      DrawCheckValues(random, universe);

      PlainResults plain;
      SumOverAllPairs(universe, *data, settings, plain);
      ApplyPlainChecks(universe, data->StarMap, settings, plain);

      for (int p = 1; p <= 500; ++p) {
        if (!universe.Present[p]) continue;
        ASSERT_EQ(universe.NearCount[p], plain.Near[p]) << p;
        ASSERT_EQ(universe.FarCount[p], plain.Far[p]) << p;
        ASSERT_EQ(NativeCashSum(universe, settings, p), plain.CashSum[p]) << p;
        MineralSums sums = MineSums(universe, settings, p);
        ASSERT_EQ(sums.T, plain.T[p]) << p;
        ASSERT_EQ(sums.D, plain.D[p]) << p;
        ASSERT_EQ(sums.M, plain.M[p]) << p;
      }
      SetAllMapCandidates(universe);
      EXPECT_EQ(CheckMapCandidates(universe, *data, settings), plain.MapCount);
      // There are at most 500 planets, so a threshold of 501 cannot be reached and the mine check
      // is not run. The call with 0 further down goes on to it.
      EXPECT_EQ(CheckPlanetCandidates(universe, settings, 501), plain.CashCount);  // stops after the cash check
      // Covers the absent planets too: their plain flag is never set, so they must not be
      // candidates.
      for (int p = 1; p <= 500; ++p) ASSERT_EQ(universe.HomeworldCandidate[p], plain.Cash[p]) << p;
      EXPECT_EQ(CheckPlanetCandidates(universe, settings, 0), plain.PlanetCount);
      for (int p = 1; p <= 500; ++p) {
        if (!universe.Present[p]) continue;
        // Compared after both calls of CheckPlanetCandidates, so these must leave the map
        // candidates as they were.
        ASSERT_EQ(universe.MapCandidate[p], plain.Map[p]) << p;
        ASSERT_EQ(universe.HomeworldCandidate[p], plain.Planet[p]) << p;
      }
    }
  }
}

}  // namespace

}  // namespace zenomap
