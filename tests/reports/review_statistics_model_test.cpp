// The universe statistics and the homeworld check statistics of generated
// universes compared with plain models of their rules, which read every
// pair of planets from universe.Distances: which planets count around a
// homeworld and around an ordinary planet, the divisors, the natives,
// climate and core averages, and each check counted on its own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "random/ranmar.h"
#include "reports/homeworld_check_statistics.h"
#include "reports/universe_statistics.h"
#include "universe/search_fixture.h"

namespace zenomap {

namespace {

// The ids placed are 1 up to planets, so planets must stay at or above 150, the highest homeworld
// id that Build assigns.
struct Layout {
  const char* name;
  bool wraparound;
  int planets;
  int32_t nearRadius, farRadius, cashRadius, mineRadius;
};

class StatisticsModelTest : public HandUniverse {
 protected:
  // Planets 1..count at drawn positions inside the rectangle, natives on
  // most of them, five races with homeworlds, a sixth that plays without
  // one and a seventh that does not play.
  void Build(const Layout& layout, uint32_t seed) {
    // The wraparound flag and the radii must be set before Analyse, which prepares the map's
    // distances from them.
    settings.AllowWraparoundMap = layout.wraparound;
    settings.NearSearchRadius = layout.nearRadius;
    settings.FarSearchRadius = layout.farRadius;
    settings.NativeCashSearchRadius = layout.cashRadius;
    settings.MineSearchRadius = layout.mineRadius;
    settings.NativesOnPlanetFrequency = 80;
    random.Seed(static_cast<int32_t>(seed));
    for (int k = 1; k <= layout.planets; ++k)
      Place(k, 1001 + static_cast<int>(random.Below(1999)), 1001 + static_cast<int>(random.Below(1999)));
    Analyse();
    EXPECT_TRUE(GeneratePlanets(universe, *data, random, settings).Ok());
    for (int race = 1; race <= kPlayerCount; ++race) {
      // Race 6 plays but owns no planets, and races from 7 up do not play, so both conditions in
      // IsHomeworld are exercised.
      settings.RaceIsPlaying[race] = race <= 6;
      settings.OwnedPlanets[race] = race == 6 ? 0 : 3;
    }
    // Index 0 is a filler, so that homes[race] can be read with race numbers starting at 1: race 1
    // gets planet 7 and race 5 gets planet 150.
    const uint16_t homes[] = {0, 7, 40, 41, 99, 150};
    for (int race = 1; race <= 5; ++race) universe.ChosenHomeworld[race] = homes[race];
  }

  // A fresh data store and default settings for the next case.
  void Restart() {
    // The framework has already called SetUp once and will call TearDown once at the end. Tearing
    // down first keeps the calls paired however many cases a test runs.
    TearDown();
    SetUp();
  }

  bool Present(int id) const { return universe.Present[id]; }
  bool Within(int a, int b, int32_t radius) const {
    // Distances holds squared distances, so the radius is squared instead of taking a root. The
    // limit itself is inside: with radius 84, a stored value of 7056 counts and 7057 does not. The
    // product is formed in 64 bits so that a large radius cannot overflow.
    return static_cast<int64_t>(universe.Distances[a][b]) <= static_cast<int64_t>(radius) * radius;
  }
  bool IsHomeworld(int id) const {
    for (int race = 1; race <= kPlayerCount; ++race)
      if (settings.RaceIsPlaying[race] && settings.OwnedPlanets[race] != 0 && universe.ChosenHomeworld[race] == id)
        return true;
    return false;
  }

  // The pair averages: around each homeworld over the other present
  // planets, around each ordinary planet over the ordinary ones (itself
  // included).
  template <typename Value>
  void Pair(UniverseStatistics& s, int index, int32_t radius, Value value) const {
    double home = 0, ordinary = 0;
    int homeworlds = 0;
    for (int h = 1; h <= kPlanetCount; ++h) {
      if (!IsHomeworld(h)) continue;
      ++homeworlds;
      // Only h itself is left out. Another homeworld within the radius still adds its value here,
      // while the ordinary loop below skips homeworlds on both sides.
      for (int x = 1; x <= kPlanetCount; ++x)
        if (Present(x) && x != h && Within(h, x, radius)) home += value(x);
    }
    for (int a = 1; a <= kPlanetCount; ++a) {
      if (!Present(a) || IsHomeworld(a)) continue;
      // b also takes the value a, whose distance to itself is 0, so an ordinary planet always
      // contributes its own value.
      for (int b = 1; b <= kPlanetCount; ++b)
        if (Present(b) && !IsHomeworld(b) && Within(a, b, radius)) ordinary += value(b);
    }
    // The subtraction relies on every homeworld being on the map, which Build ensures. With 500
    // planets and five homeworlds the ordinary sum is divided by 495. Homeworlds are counted by
    // planet id, so one shared by two races would be subtracted once.
    const int ordinaryCount = universe.PlanetsNumber - homeworlds;
    s[index] = homeworlds > 0 ? home / homeworlds : 0;
    s[index + 1] = ordinaryCount > 0 ? ordinary / ordinaryCount : 0;
  }

  UniverseStatistics Model() const {
    UniverseStatistics s{};
    // A value of 1 for every planet turns the pair average into an average number of neighbours.
    const auto one = [](int) { return 1.0; };
    Pair(s, 0, settings.NearSearchRadius, one);
    Pair(s, 2, settings.FarSearchRadius, one);
    const uint16_t turns = static_cast<uint16_t>(settings.MaxMineTurns);
    Pair(s, 4, settings.NativeCashSearchRadius, [&](int x) { return double(PlanetNativeCash(data->Planets.At(x))); });
    Pair(s, 6, settings.MineSearchRadius, [&](int x) { return double(PlanetMinable(data->Planets.At(x), 1, turns)); });
    Pair(s, 8, settings.MineSearchRadius, [&](int x) { return double(PlanetMinable(data->Planets.At(x), 2, turns)); });
    Pair(s, 10, settings.MineSearchRadius, [&](int x) { return double(PlanetMinable(data->Planets.At(x), 3, turns)); });
    double sum = 0;
    for (int id = 1; id <= kPlanetCount; ++id) {
      if (!Present(id)) continue;
      for (uint32_t m = 0; m < 4; ++m) {
        // Core and density alternate from index 12: m = 2 adds its core to s[16] and its density
        // to s[17].
        s[12 + 2 * m] += data->Planets.At(id).*kPlanetCoreFields[m];
        s[13 + 2 * m] += data->Planets.At(id).*kPlanetDensityFields[m];
      }
      const uint32_t race = data->Planets.At(id).NativeRace;
      if (race != 0) {
        s[20] += 1;
        // Races start at 1 and so fill from s[23]. Governments likewise fill from s[32]. Natives
        // with government 0 still count in s[20] and under their race, but under no government.
        s[22 + race] += 1;
        const uint32_t government = data->Planets.At(id).NativeGovernment;
        if (government != 0) s[31 + government] += 1;
      }
      const int t = TemperatureOf(data->Planets.At(id));
      sum += t;
      // Classes run from hottest to coldest, each bound belonging to the warmer class: 86 goes to
      // s[41], 85 and 65 to s[42], 64 to s[43] and 14 to s[45].
      s[41 + (t >= 86 ? 0 : t >= 65 ? 1 : t >= 40 ? 2 : t >= 15 ? 3 : 4)] += 1;
    }
    // Only the core and density sums become averages per planet. The native and climate entries
    // stay plain counts.
    for (int k = 12; k < 20; ++k) s[k] /= universe.PlanetsNumber;
    for (int k = 0; k < 9; ++k) {
      s[21] += settings.NativeTypeFrequencies[k];
      s[22] += settings.NativeGovFrequencies[k];
    }
    s[46] = sum / universe.PlanetsNumber;
    // The deviation needs the finished mean, hence a second pass over the planets. It divides by
    // the full number of planets, not by one less.
    double squares = 0;
    for (int id = 1; id <= kPlanetCount; ++id)
      if (Present(id))
        squares += (TemperatureOf(data->Planets.At(id)) - s[46]) * (TemperatureOf(data->Planets.At(id)) - s[46]);
    s[47] = std::sqrt(squares / universe.PlanetsNumber);
    return s;
  }

  int Neighbours(int p, int32_t radius) const {
    int count = 0;
    // Unlike the ordinary average in Pair, this leaves out p itself and counts homeworlds like any
    // other planet.
    for (int x = 1; x <= kPlanetCount; ++x) count += Present(x) && x != p && Within(p, x, radius) ? 1 : 0;
    return count;
  }
  int64_t SumAround(int p, int32_t radius, const PlanetValues& values) const {
    int64_t sum = 0;
    for (int x = 1; x <= kPlanetCount; ++x)
      if (Present(x) && x != p && Within(p, x, radius)) sum += values[x];
    return sum;
  }
  template <typename Pair>
  static bool In(int64_t value, const Pair& range) {
    // Both ends belong to the range: with {1, 4}, the values 1 and 4 pass while 0 and 5 fail.
    return range[0] <= value && value <= range[1];
  }

  // Takes each present planet in turn as a candidate homeworld. The first five entries count the
  // planets that pass one check, the last those that pass all of them.
  CheckStatistics CheckModel() const {
    CheckStatistics v{};
    const auto& s = settings;
    for (int p = 1; p <= kPlanetCount; ++p) {
      if (!Present(p)) continue;
      const bool near = In(Neighbours(p, s.NearSearchRadius), s.NearPlanetsNo);
      const bool far = In(Neighbours(p, s.FarSearchRadius), s.FarPlanetsNo);
      const int x = data->StarMap.At(p).X, y = data->StarMap.At(p).Y;
      const auto& r = s.HomeworldsRange;
      // The range is ordered as lowest x, lowest y, highest x, highest y, so {1300, 1250, 2700,
      // 2800} admits x from 1300 to 2700 and y from 1250 to 2800.
      const bool border = r[0] <= x && x <= r[2] && r[1] <= y && y <= r[3];
      const bool cash = In(SumAround(p, s.NativeCashSearchRadius, universe.NativeCashValue), s.NativeCash);
      const bool mine = In(SumAround(p, s.MineSearchRadius, universe.MinableT), s.MineTritanium) &&
                        In(SumAround(p, s.MineSearchRadius, universe.MinableD), s.MineDuranium) &&
                        In(SumAround(p, s.MineSearchRadius, universe.MinableM), s.MineMolybdenium);
      // A check that is off, or the border on a wrapped map, passes for every planet, so its entry
      // equals the number of planets.
      v[0] += s.AllowWraparoundMap || border;
      v[1] += !s.NearFarPlanetCheck || near;
      v[2] += !s.NearFarPlanetCheck || far;
      v[3] += !s.NativeCashCheck || cash;
      v[4] += !s.MineCheck || mine;
      // This count cannot be derived from the other five, because different planets may fail
      // different checks. It has to be tested planet by planet.
      v[5] += (s.AllowWraparoundMap || border) && (!s.NearFarPlanetCheck || (near && far)) &&
              (!s.NativeCashCheck || cash) && (!s.MineCheck || mine);
    }
    return v;
  }
};

// The sparse layout leaves the ids above 260 absent, so loops over all ids must skip them. Its
// radii also differ from one another, which would expose a mixed-up radius.
constexpr Layout kLayouts[] = {
    {"wrapped, default radii", true, 500, 84, 165, 165, 165},
    {"bounded, default radii", false, 500, 84, 165, 165, 165},
    {"sparse, wide radii", true, 260, 150, 400, 300, 250},
};

TEST_F(StatisticsModelTest, UniverseStatisticsMatchThePlainModel) {
  for (const Layout& layout : kLayouts) {
    Restart();
    Build(layout, 4242);
    UniverseStatistics measured;
    SaidBy([&](MessageSink& out) { ComputeUniverseStatistics(measured, universe, *data, settings, options, out); });
    const UniverseStatistics expected = Model();
    // Without natives the native entries would compare zeros with zeros and prove little.
    EXPECT_GT(expected[20], 0) << layout.name;
    // The tolerance is absolute near 0 and relative for large values, about 2e-6 for an expected
    // 2000, because sums taken in another order may round differently.
    for (int k = 0; k < kUniverseStatisticsCount; ++k)
      EXPECT_NEAR(measured[k], expected[k], 1e-9 * (1 + std::fabs(expected[k]))) << layout.name << " value " << k;
  }
}

TEST_F(StatisticsModelTest, CheckStatisticsMatchThePlainModel) {
  struct Checks {
    bool nearFar, cash, mine;
  };
  for (const Layout& layout : kLayouts) {
    for (const Checks checks : {Checks{true, true, true}, Checks{true, false, false}, Checks{false, true, true}}) {
      Restart();
      // These ranges must follow Restart, which puts the default settings back.
      settings.NearPlanetsNo = {1, 4};
      settings.FarPlanetsNo = {6, 14};
      settings.NativeCash = {500, 6000};
      settings.HomeworldsRange = {1300, 1250, 2700, 2800};
      Build(layout, 77);
      // The switches are set before planets are generated again, because that step fills the cash
      // and mineral values CheckModel sums. For a check that is off the model still forms a sum,
      // but the result is ignored.
      settings.NearFarPlanetCheck = checks.nearFar;
      settings.NativeCashCheck = checks.cash;
      settings.MineCheck = checks.mine;
      Analyse();
      EXPECT_TRUE(
          GeneratePlanets(universe, *data, random, settings).Ok());  // the check values of the checks that are on
      const CheckStatistics expected = CheckModel();
      // At least one planet must fail, or code that passes every planet would match the model too.
      EXPECT_LT(expected[5], universe.PlanetsNumber) << layout.name;
      EXPECT_EQ(HomeworldCheckStatistics(universe, *data, settings), expected)
          << layout.name << " near/far " << checks.nearFar;
    }
  }
}

}  // namespace

}  // namespace zenomap
