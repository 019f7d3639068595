// The draw-driven player set-up steps against plain models of their rules:
// the base hops with their band, failures and binding, and the BioSupport
// temperature. The same seed must give the same lists or temperature and
// the same number of draws.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "players/home_planets.h"
#include "players/starbases_setup.h"
#include "random/ranmar.h"
#include "setup_fixture.h"
#include "support/fixture_numbers.h"

namespace zenomap {

namespace {

using Places = std::array<uint16_t, kMaxHomePlanets + 1>;

// Races 1 and 2 with homeworlds 1 and 21, each with twelve planets around
// it, 1000 light years from the other race; planets 3 and 4 (23 and 24) lie
// at the same distance from their homeworld, as do 7 and 8 (27 and 28).
class PlayerDrawsModel : public SetupFixture {
 protected:
  // Clears the default playing flags first, so that just the two races given homeworlds below take
  // part. Offset row k becomes planet base + 2 + k: race 1 gets 2..13 around (1500, 2000), race 2
  // gets 22..33 around (2500, 2000).
  void SetUp() override {
    SetupFixture::SetUp();
    SetOnlyPlaying({});
    // Squared distances tie on purpose: the first three rows all give 400 and rows five and six
    // give 3600, so the order in which equal planets are swapped shows in the compared lists.
    static constexpr int kOffsets[12][2] = {{20, 0},  {0, 20},    {-20, 0},  {35, 10},   {60, 0},    {0, -60},
                                            {75, 30}, {-90, -20}, {100, 99}, {-120, 40}, {130, -10}, {0, 150}};
    std::vector<PlacedPlanet> planets;
    for (uint16_t base : {0, 20}) {
      const int hx = base == 0 ? 1500 : 2500;
      planets.push_back({static_cast<uint16_t>(base + 1), static_cast<uint16_t>(hx), 2000});
      for (int k = 0; k < 12; ++k)
        planets.push_back({static_cast<uint16_t>(base + 2 + k), static_cast<uint16_t>(hx + kOffsets[k][0]),
                           static_cast<uint16_t>(2000 + kOffsets[k][1])});
    }
    BuildMap(planets);
    GiveHomeworld(1, 1);
    GiveHomeworld(2, 21);
  }

  // Squared light years, not light years; the band below compares squares and the move chance
  // takes the root.
  uint32_t D(uint16_t homeworld, uint16_t id) const { return universe.Distances[homeworld][id]; }

  // The second pass for one race, on its lists after the first pass.
  void ModelMoveBases(Random& model, uint16_t h, int P, int B, Places& home, Places& bases) {
    // Reads the base places as they stand at the call, so a hop already made counts for the next
    // one.
    auto isBase = [&](uint16_t id) {
      for (int i = 1; i <= B - 1; ++i)
        if (bases[i] == id) return true;
      return false;
    };
    uint64_t dmax = 0;
    for (int k = 1; k <= P - 1; ++k) dmax = std::max<uint64_t>(dmax, D(h, home[k]));
    const uint64_t lo = settings.BaseHopsLimit[0], hi = settings.BaseHopsLimit[1];
    // The limits are percentages of the farthest distance, squared because the distances are, and
    // rounded down. With limits 30 and 70 and a dmax of 22500 the band is 2025..11025, both ends
    // included.
    const uint64_t hiLimit = hi * hi * dmax / 10000, loLimit = lo * lo * dmax / 10000;
    std::array<bool, kMaxHomePlanets + 1> eligible{};
    for (int k = 1; k <= P - 1; ++k) eligible[k] = loLimit <= D(h, home[k]) && D(h, home[k]) <= hiLimit;
    for (int hop = 0; hop < settings.BaseHopsNumber - 1; ++hop) {
      const int b = 1 + model.Below(B - 1);
      int failures = 0, taken = 0;
      while (taken == 0 && failures < 500) {
        const int c = 1 + model.Below(P - 1);
        const int before = failures;
        // A planet that is both outside the band and already a base counts as two failures, so 500
        // failures can come after as few as 250 draws. Merging the two tests would change the
        // number of draws.
        if (!eligible[c]) ++failures;
        if (isBase(home[c])) ++failures;
        if (failures == before) taken = c;
      }
      // A hop that finds no candidate ends without the move draw.
      if (taken == 0) continue;
      // The distance runs from the base's present planet, not from the homeworld. At 20 light
      // years and factor 20, x is about 3678.8, so draws 0..3678 move the base.
      const double distance = std::sqrt(static_cast<double>(universe.Distances[bases[b]][home[taken]]));
      const double x = std::exp(-distance / settings.BaseHopsFactor) * 10000;
      const int32_t r = model.Below(10000);
      if (x > r) bases[b] = home[taken];
    }
    if (!settings.BindPlanetsToBases) return;
    // Plain exchange sorting with a strict comparison. It is not stable, so a library sort could
    // leave planets at equal distance in another order and fail the comparison.
    for (int i = 1; i <= B - 2; ++i)
      for (int j = i + 1; j <= B - 1; ++j)
        if (D(h, bases[j]) < D(h, bases[i])) std::swap(bases[i], bases[j]);
    // Brings base i to home place i. Homes 2, 3, 4, 5 with bases 3, 5 become 3, 5, 4, 2; the loops
    // below then sort the tail by distance.
    for (int i = 1; i <= B - 1; ++i)
      for (int j = i + 1; j <= P - 1; ++j)
        if (home[j] == bases[i]) std::swap(home[i], home[j]);
    std::array<bool, kMaxHomePlanets + 1> marked{};
    // After the swaps the base planets fill places 1..B-1, so the marked places are the tail and
    // the inner loop needs no check of its own.
    for (int i = 1; i <= P - 1; ++i) marked[i] = !isBase(home[i]);
    for (int i = 1; i <= P - 1; ++i) {
      if (!marked[i]) continue;
      for (int j = i + 1; j <= P - 1; ++j)
        if (D(h, home[j]) < D(h, home[i])) std::swap(home[i], home[j]);
    }
  }
};

TEST_F(PlayerDrawsModel, BaseHopsAndBindingFollowThePlainRules) {
  FixtureNumbers numbers{0x2545F4914F6CDD1Dull};
  // {50, 50} asks for exactly a quarter of the largest squared distance: 22500 gives 5625, which
  // no offset has, so hops run into the failure limit.
  const std::array<int32_t, 2> limits[] = {{0, 100}, {30, 70}, {50, 50}, {100, 100}, {0, 40}, {60, 100}};
  const int32_t factors[] = {1, 20, 100, 32767};
  int moved = 0, bound = 0;
  for (int round = 0; round < 200; ++round) {
    for (int p = 1; p <= 2; ++p) {
      settings.OwnedPlanets[p] = static_cast<int32_t>(3 + numbers.Below(11));  // 3..13
      // Gives 2..planets - 1 bases: at least one base beside the homeworld's to hop, and at least
      // one home planet free to receive it.
      settings.OwnedBases[p] = static_cast<int32_t>(2 + numbers.Below(settings.OwnedPlanets[p] - 2));
    }
    settings.BaseHopsNumber = static_cast<int32_t>(numbers.Below(40));
    settings.BaseHopsLimit = limits[numbers.Below(6)];
    settings.BaseHopsFactor = factors[numbers.Below(4)];
    settings.BindPlanetsToBases = numbers.Below(2) == 0;
    const int32_t seed = static_cast<int32_t>(1 + numbers.Below(30000));
    SCOPED_TRACE(testing::Message() << "round " << round << ", seed " << seed << ", planets "
                                    << settings.OwnedPlanets[1] << "/" << settings.OwnedPlanets[2] << ", bases "
                                    << settings.OwnedBases[1] << "/" << settings.OwnedBases[2] << ", hops "
                                    << settings.BaseHopsNumber << ", limit " << settings.BaseHopsLimit[0] << ","
                                    << settings.BaseHopsLimit[1] << ", factor " << settings.BaseHopsFactor);
    players = PlayerPlanets{};
    AssignHomes();
    std::array<Places, 3> home{}, bases{}, first{};
    for (int p = 1; p <= 2; ++p) {
      home[p] = first[p] = players.Home[p];
      for (int k = 1; k < settings.OwnedBases[p]; ++k) bases[p][k] = home[p][k];
    }

    Random model;
    model.Seed(seed);
    // Both races draw from one stream in race order, so a draw too many for race 1 also shifts all
    // of race 2's hops.
    for (int p = 1; p <= 2; ++p)
      ModelMoveBases(model, universe.ChosenHomeworld[p], settings.OwnedPlanets[p], settings.OwnedBases[p], home[p],
                     bases[p]);
    random.Seed(seed);
    ChooseBases();
    ASSERT_EQ(NextDraw(), model.Below(1000000)) << "number of draws";
    for (int p = 1; p <= 2; ++p) {
      for (int k = 1; k <= kMaxHomePlanets; ++k) {
        ASSERT_EQ(players.Bases[p][k], bases[p][k]) << "race " << p << ", base place " << k;
        ASSERT_EQ(players.Home[p][k], home[p][k]) << "race " << p << ", home place " << k;
      }
      // Counts bases that ended outside the race's starting base planets; std::find returning the
      // end of that range adds 1.
      for (int k = 1; k < settings.OwnedBases[p]; ++k)
        moved += std::find(first[p].begin() + 1, first[p].begin() + settings.OwnedBases[p], bases[p][k]) ==
                 first[p].begin() + settings.OwnedBases[p];
    }
    bound += settings.BindPlanetsToBases;
  }
  // Without moved bases the comparison would prove little.
  EXPECT_GT(moved, 20);
  EXPECT_GT(bound, 20);
}

// t = lo + Below(hi - lo + 1), r = Below(101); accepted unless
// r > sin((t - lo) x 3.14159 / (hi - lo)) x L + (100 - L).
uint16_t ModelTemperature(Random& random, const GeneratorSettings& settings) {
  const int32_t lo = settings.OwnedPlanetsTempRange[0], hi = settings.OwnedPlanetsTempRange[1];
  const double level = settings.BioSupportLevel;
  for (;;) {
    const int32_t t = lo + random.Below(hi - lo + 1);
    const int32_t r = random.Below(101);
    // At level 100 the lowest temperature has f = 0 and passes only with r = 0; at level 0, f is
    // 100 and each draw passes. With lo equal to hi the division gives NaN, the comparison is
    // false, and the first pair of draws is accepted.
    const double f = std::sin((t - lo) * 3.14159 / (hi - lo)) * level + (100 - level);
    if (r > f) continue;
    return static_cast<uint16_t>(t);
  }
}

TEST_F(PlayerDrawsModel, BioSupportTemperatureFollowsTheRejectionRule) {
  struct Case {
    int32_t lo, hi, level;
  };
  // 40..41 at level 100 has f near 0 at both temperatures, so about one pair in 101 passes and
  // long runs of rejections are compared too.
  for (Case c : {Case{15, 84, 50}, Case{15, 84, 100}, Case{0, 100, 100}, Case{40, 41, 100}, Case{10, 12, 99},
                 Case{50, 50, 100}, Case{0, 100, 0}}) {
    SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi << ", level " << c.level);
    settings.OwnedPlanetsTempRange = {c.lo, c.hi};
    settings.BioSupportLevel = c.level;
    for (int32_t seed = 1; seed <= 40; ++seed) {
      Random model;
      model.Seed(seed);
      std::vector<uint16_t> expected;
      for (int i = 0; i < 25; ++i) expected.push_back(ModelTemperature(model, settings));
      random.Seed(seed);
      for (int i = 0; i < 25; ++i)
        ASSERT_EQ(DrawHomePlanetTemperature(random, settings), expected[i]) << "seed " << seed << ", " << i;
      ASSERT_EQ(NextDraw(), model.Below(1000000)) << "seed " << seed;
    }
  }
}

}  // namespace

}  // namespace zenomap
